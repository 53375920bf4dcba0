// The delivery set-up in the real match scene: the computer's length, pace and spin when
// the player bats, the player's drag of the pitching cursor and its two confirm zones,
// the pace meter's no-ball line and the spin arrow when he bowls, and the marker sheet.
#include "tests/match/match_fixture.h"

#include "bowling/ball_cursor.h"
#include "bowling/ball_indicator_script.h"
#include "content/ingame/ingame_values.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}

namespace {

using namespace match_test;
using S = INGAME_STATES;
using L = BALL_LENGTH_TYPES;
namespace values = content::ingame;

// A quick match stopped after its opening, so each test drives the delivery itself. The
// top level is the match screen, so every frame's GUI passes run the current handler.
class DeliverySetUp : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch();
        ASSERT_NE(controller(), nullptr);
        match().stopControllerTimers();
        match().Init();
        indicator_ = BallIndicatorScript::SharedInstance();
        ASSERT_NE(indicator_, nullptr) << "the match scene has no delivery set-up";
        cursor_ = BallCursor::SharedInstance();
        ASSERT_NE(cursor_, nullptr) << "the pitching cursor has no drag handler";
        frames(90); // the game clock past its first second, as in any real delivery
    }

    BallIndicatorScript& setUp() { return *indicator_; }
    engine::Transform& cursor() { return cursor_->transform(); }
    void to(S state) { match().setCurrentInGameStateTo(state); }
    // One run of the current handler outside any GUI pass: no button can fire.
    void pass() {
        if (CurrentState handler = match()._currentState) handler();
    }
    void setClock(float seconds) { engine_->time.time = seconds; }

    // The player bowls, the pitch view is up as he sees it, and the match waits for his
    // cursor; the top-level match screen runs the handlers.
    void playerPlacesCursor() {
        match().isPlayerBatting = false;
        if (CameraManager* camera = CameraManager::SharedInstance())
            camera->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        to(S::SET_BALL_CURSOR);
        cursor().setPosition({0.0f, 0.0f, values::kLengthMarkerZ[2]});
        frames(30); // clear of the last tap
    }
    void pointerDown(glm::vec2 at) {
        pointer(engine::PointerEvent::Type::Down, at);
        frames();
    }
    void pointerMove(glm::vec2 at) {
        pointer(engine::PointerEvent::Type::Move, at);
        frames();
    }
    void pointerUp(glm::vec2 at) {
        pointer(engine::PointerEvent::Type::Up, at);
        frames();
    }
    // Press at `from`, drag in a few steps to `to`, lift there.
    void drag(glm::vec2 from, glm::vec2 to) {
        pointerDown(from);
        for (int i = 1; i <= 4; ++i)
            pointerMove(from + (to - from) * (static_cast<float>(i) / 4.0f));
        pointerUp(to);
    }

    // Where the main camera shows a point of the world, in canvas units from the top left
    // (the screen is the canvas's size).
    glm::vec2 onScreen(const glm::vec3& world) {
        const engine::Camera* camera = engine::Camera::main(engine_->world);
        EXPECT_NE(camera, nullptr);
        if (!camera) return glm::vec2(0.0f);
        const glm::vec3 p = camera->worldToScreenPoint(world);
        return {p.x, static_cast<float>(engine_->screenHeight()) - p.y};
    }
    glm::vec2 cursorOnScreen() { return onScreen(cursor().position()); }

    BallIndicatorScript* indicator_ = nullptr;
    BallCursor* cursor_ = nullptr;
};

// ---- The computer's choices (the player bats) ---------------------------------------------

TEST_F(DeliverySetUp, TheComputerBowlsNoBouncerUnderTapControlInFunModeOrWithASpinner) {
    struct Case {
        const char* name;
        bool tapControl, funMode;
        BOWLER_TYPE bowler;
        bool bouncersPossible;
    };
    const Case cases[] = {
        {"pace bowler, swipe", false, false, BOWLER_TYPE::FAST_BOWLER, true},
        {"tap control", true, false, BOWLER_TYPE::FAST_BOWLER, false},
        {"fun mode", false, true, BOWLER_TYPE::FAST_BOWLER, false},
        {"spin bowler", false, false, BOWLER_TYPE::SPIN_BOWLER, false},
    };
    BowlerScript* bowler = BowlerScript::SharedInstance();
    ASSERT_NE(bowler, nullptr);
    constexpr int kDraws = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().isButtonMode = c.tapControl;
        manager().isFunMode = c.funMode;
        bowler->bowlerType = c.bowler;
        int bouncers = 0;
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            setUp().initCursorPos();
            const int length = setUp().ballLenghtType;
            ASSERT_GE(length, 0);
            ASSERT_LE(length, 4);
            seen.insert(length);
            if (length == static_cast<int>(L::BOUNCER)) ++bouncers;
            // The cursor lands near its length's marker; a yorker has less room.
            const bool yorker = length == static_cast<int>(L::YORKER);
            const glm::vec3 at = cursor().position();
            ASSERT_LE(std::abs(at.x), yorker ? 2.0f : 3.0f);
            ASSERT_LE(std::abs(at.z - values::kLengthMarkerZ[length]), yorker ? 1.0f : 2.0f);
            ASSERT_EQ(at.y, 0.0f);
        }
        if (c.bouncersPossible) {
            // One ball in five of the 30 % that allow it: about 6 %.
            EXPECT_GT(bouncers, kDraws / 50);
            EXPECT_LT(bouncers, kDraws / 10);
            EXPECT_EQ(seen.size(), 5u);
        } else {
            EXPECT_EQ(bouncers, 0);
            EXPECT_EQ(*seen.rbegin(), static_cast<int>(L::GOOD_LENGTH));
        }
    }
    manager().isButtonMode = false;
    manager().isFunMode = false;
}

TEST_F(DeliverySetUp, TheComputersYorkerIsBowledStraightAndOtherLengthsTurnEitherWay) {
    match().isPlayerBatting = true;
    for (L length : {L::YORKER, L::GOOD_LENGTH}) {
        SCOPED_TRACE(static_cast<int>(length));
        std::set<int> spins;
        for (int i = 0; i < 200; ++i) {
            to(S::SET_SPIN_DIR);
            setUp().ballLenghtType = static_cast<int>(length);
            pass();
            ASSERT_EQ(ingameState(), S::START_BOWLING);
            spins.insert(setUp().getSpinDirection());
        }
        if (length == L::YORKER)
            EXPECT_EQ(spins, std::set<int>{0});
        else
            EXPECT_EQ(spins, (std::set<int>{-2, -1, 0, 1, 2}));
    }
}

TEST_F(DeliverySetUp, WhenThePlayerBatsTheComputersChoicesCarryTheDeliveryToTheRunUp) {
    match().isPlayerBatting = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    for (int delivery = 0; delivery < 20; ++delivery) {
        SCOPED_TRACE(delivery);
        to(S::SHOW_PITCH);
        frames(); // the pitch view clears the meter
        ASSERT_EQ(setUp().indicatorCurrentValue, 0.0f);
        to(S::SET_BALL_CURSOR);
        frames(3); // no tap anywhere: each step passes on by itself
        ASSERT_EQ(ingameState(), S::START_BOWLING);
        const float meter = setUp().indicatorCurrentValue;
        EXPECT_GE(meter, 0.4f);
        EXPECT_LE(meter, 0.92f);
        EXPECT_FALSE(setUp().isNoBall);
        const int speed = setUp().GetBowlingspeed();
        EXPECT_GE(speed, values::bowlingMinSpeed);
        EXPECT_LT(speed, values::bowlingMaxSpeed);
        EXPECT_GE(setUp().getSpinDirection(), -2);
        EXPECT_LE(setUp().getSpinDirection(), 2);
        // The length is the marker the cursor was put by.
        EXPECT_LE(std::abs(cursor().position().z - values::kLengthMarkerZ[setUp().ballLenghtType]),
                  2.0f);
        match().stopControllerTimers();
    }
}

// ---- The player bowls ----------------------------------------------------------------------

TEST_F(DeliverySetUp, ThePaceMetersFastest14PercentIsANoBall) {
    match().isPlayerBatting = false;
    struct Case {
        float clock; // the meter ping-pongs with the game clock, 0 -> 1 -> 0 in 2 s
        float meter;
        bool noBall;
    };
    const Case cases[] = {
        {0.13f, 0.13f, true}, {0.14f, 0.14f, false}, {1.0f, 1.0f, false},
        {1.5f, 0.5f, false},  {1.87f, 0.13f, true},  {0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        to(S::SET_BOWLING_SPEED);
        setClock(c.clock);
        pass();
        EXPECT_NEAR(setUp().indicatorCurrentValue, c.meter, 1e-5f);
        EXPECT_EQ(setUp().isNoBall, c.noBall);
        EXPECT_EQ(ingameState(), S::SET_BOWLING_SPEED) << "the meter waits for the tap";
    }
}

TEST_F(DeliverySetUp, TheSpinArrowStepsThroughItsFiveSettingsWithTheClock) {
    match().isPlayerBatting = false;
    const std::pair<float, int> cases[] = {{0.0f, -2}, {0.49f, -2}, {0.5f, -1}, {1.2f, 0},
                                           {2.4f, 2},  {2.6f, 2},   {4.6f, -2}};
    for (auto [clock, spin] : cases) {
        SCOPED_TRACE(clock);
        to(S::SET_SPIN_DIR);
        setClock(clock);
        pass();
        EXPECT_EQ(setUp().getSpinDirection(), spin);
        EXPECT_EQ(ingameState(), S::SET_SPIN_DIR);
    }
}

TEST_F(DeliverySetUp, TapsStopTheMeterAndTheArrowAndStartTheRunUp) {
    playerPlacesCursor();
    to(S::SET_BOWLING_SPEED);
    frames(10);
    ASSERT_EQ(ingameState(), S::SET_BOWLING_SPEED);
    tap({480, 450});
    ASSERT_EQ(ingameState(), S::SET_SPIN_DIR);
    const float stopped = setUp().indicatorCurrentValue;
    EXPECT_EQ(setUp().isNoBall, stopped < 0.14f);
    frames(20);
    EXPECT_EQ(setUp().indicatorCurrentValue, stopped) << "the meter moved on after its tap";
    tap({480, 100}); // anywhere stops the arrow
    EXPECT_EQ(ingameState(), S::START_BOWLING);
}

TEST_F(DeliverySetUp, TheDragMovesTheCursorFromWhereItWasAndKeepsItOnThePitch) {
    playerPlacesCursor();
    const glm::vec3 start = cursor().position();

    // The press alone does not jump the cursor to the finger.
    pointerDown({300, 560});
    EXPECT_NEAR(cursor().position().x, start.x, 1e-3f);
    EXPECT_NEAR(cursor().position().z, start.z, 1e-3f);
    // Up the screen is along the pitch, away from the bowler; sideways is across it.
    pointerMove({330, 520});
    const glm::vec3 moved = cursor().position();
    EXPECT_GT(moved.z, start.z);
    EXPECT_GT(moved.x, start.x);
    EXPECT_EQ(moved.y, 0.0f);
    pointerUp({330, 520});
    ASSERT_EQ(ingameState(), S::SET_BOWLING_SPEED) << "the lift in the lower zone confirms";

    struct Case {
        const char* name;
        glm::vec2 from, to;
        float x, z; // where the limits stop it
    };
    const Case cases[] = {
        {"far up and left", {480, 600}, {0, 0}, -values::xLimit, values::yLimit},
        {"far down and right", {480, 280}, {959, 639}, values::xLimit, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        to(S::SET_BALL_CURSOR);
        cursor().setPosition(start);
        frames(30);
        pointerDown(c.from);
        for (int i = 0; i < 4; ++i)
            pointerMove(c.to); // far beyond the strip: held at its edges
        EXPECT_FLOAT_EQ(cursor().position().x, c.x);
        EXPECT_FLOAT_EQ(cursor().position().z, c.z);
        pointerUp(c.to);
    }
}

TEST_F(DeliverySetUp, TheCursorStaysUnderTheFingerAsItIsDraggedOverThePitch) {
    playerPlacesCursor();
    const glm::vec2 start = cursorOnScreen();
    pointerDown(start);
    // Small steps: the strip is some 60 pixels wide on this view.
    for (const glm::vec2 step : {glm::vec2{8, -6}, glm::vec2{20, -12}, glm::vec2{-15, -24}}) {
        SCOPED_TRACE(testing::Message() << "moved by " << step.x << ", " << step.y);
        pointerMove(start + step);
        const glm::vec2 seen = cursorOnScreen();
        EXPECT_NEAR(seen.x, start.x + step.x, 1.5f);
        EXPECT_NEAR(seen.y, start.y + step.y, 1.5f);
    }
    pointerUp(start + glm::vec2{-15, -24});
}

TEST_F(DeliverySetUp, APressOnThePitchViewStartsTheSetUpAndItsDragPlacesTheCursorAtOnce) {
    struct Case {
        const char* name;
        glm::vec2 move; // from the press to the lift
        S after;        // a drag is confirmed where it ends; a tap only readies the cursor
    };
    const Case cases[] = {{"drag", {12, -15}, S::SET_BOWLING_SPEED},
                          {"tap", {0, 0}, S::SET_BALL_CURSOR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match().isPlayerBatting = false;
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        to(S::SHOW_PITCH);
        // The pitch view takes a press once its camera has flown in and a few passes later.
        ASSERT_TRUE(runUntil([this] { return match().waittoTap > 5; }, 600));
        cursor().setPosition({0.0f, 0.0f, values::kLengthMarkerZ[2]}); // clear of the limits
        const glm::vec3 before = cursor().position();
        const glm::vec2 press = cursorOnScreen();
        pointerDown(press);
        EXPECT_EQ(ingameState(), S::SET_BALL_CURSOR) << "the press starts the set-up";
        if (c.move != glm::vec2(0.0f)) {
            pointerMove(press + c.move);
            const glm::vec2 seen = cursorOnScreen();
            EXPECT_NEAR(seen.x, press.x + c.move.x, 1.5f) << "the first drag moves the cursor";
            EXPECT_NEAR(seen.y, press.y + c.move.y, 1.5f);
        }
        const glm::vec3 lifted = cursor().position();
        pointerUp(press + c.move);
        frames(2);
        EXPECT_EQ(ingameState(), c.after);
        if (c.move == glm::vec2(0.0f)) {
            EXPECT_EQ(lifted, before) << "a tap does not move the cursor";
        }
        EXPECT_EQ(cursor().position(), lifted);
        match().stopControllerTimers();
        frames(30); // clear of the last tap
    }
}

TEST_F(DeliverySetUp, TheCursorIsConfirmedOnlyByAPressAndLiftInTheSameZone) {
    struct Case {
        const char* name;
        glm::vec2 press, lift;
        bool confirmed;
    };
    const Case cases[] = {
        {"lower zone", {480, 500}, {520, 450}, true},
        {"upper zone", {400, 300}, {420, 320}, true},
        {"pressed above the zones", {480, 200}, {480, 500}, false},
        {"upper into lower", {400, 300}, {400, 500}, false},
        {"lower into upper", {400, 500}, {400, 300}, false},
        {"the side toggle's strip", {880, 320}, {880, 330}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerPlacesCursor();
        drag(c.press, c.lift);
        frames(2);
        EXPECT_EQ(ingameState(), c.confirmed ? S::SET_BOWLING_SPEED : S::SET_BALL_CURSOR);
        if (c.confirmed) {
            EXPECT_EQ(setUp().ballLenghtType, setUp().GetBallLengthType());
        }
    }
}

// ---- Length and the marker sheet -------------------------------------------------------------

TEST_F(DeliverySetUp, TheLengthIsTheNearestMarkerOrNoneWhenThereAreNoMarkers) {
    struct Case {
        const char* name;
        float z;
        int missing; // a marker taken away, -1 none
        int expected;
    };
    const float yorker = values::kLengthMarkerZ[0], full = values::kLengthMarkerZ[1];
    const Case cases[] = {
        {"on the yorker marker", yorker, -1, 0},
        {"nearer full than yorker", full + 0.4f * (yorker - full), -1, 1},
        {"halfway: the first wins", 0.5f * (yorker + full), -1, 0},
        {"short of the bouncer marker", 3.0f, -1, 4},
        {"nearest one missing", full, 1, 0},
    };
    const auto markers = setUp().BallLengthTypes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp().BallLengthTypes = markers;
        if (c.missing >= 0) setUp().BallLengthTypes[static_cast<std::size_t>(c.missing)] = nullptr;
        cursor().setPosition({1.0f, 0.0f, c.z});
        EXPECT_EQ(setUp().GetBallLengthType(), c.expected);
    }
    setUp().BallLengthTypes = {};
    EXPECT_EQ(setUp().GetBallLengthType(), -1);
    setUp().BallLengthTypes = markers;
}

TEST_F(DeliverySetUp, TheMarkerSheetStepsRowByRowFromTheTopOnlyWhileTheCursorIsPlaced) {
    engine::GameObject* marker = engine_->world.find("Ball_Cursor_Marker");
    ASSERT_NE(marker, nullptr);
    const auto* look = marker->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(look && look->material);
    playerPlacesCursor();
    auto* sheet = marker->getComponent<Ball_Cursor_Animate>();
    ASSERT_NE(sheet, nullptr);
    // Frame 6 of the 25 at 5 a second: the second cell of the second row.
    setClock(1.3f);
    sheet->update();
    EXPECT_NEAR(look->material->textureScale.x, 0.2f, 1e-5f);
    EXPECT_NEAR(look->material->textureScale.y, 0.2f, 1e-5f);
    EXPECT_NEAR(look->material->textureOffset.x, 0.2f, 1e-5f);
    EXPECT_NEAR(look->material->textureOffset.y, 0.6f, 1e-5f);
    to(S::SET_BOWLING_SPEED);
    const glm::vec2 held = look->material->textureOffset;
    frames(30);
    EXPECT_EQ(look->material->textureOffset, held);
}

} // namespace
