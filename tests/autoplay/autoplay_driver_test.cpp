// The autoplay driver against stand-in screens: each publishes what the real one does and
// answers the driver's touches the way the real one would.
#include "autoplay/autoplay_driver.h"
#include "content/ingame/ingame_values.h"
#include "framework/control_rects.h"
#include "platform/app/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using autoplay::AutoplayDriver;
using autoplay::Plan;

// A stand-in screen: publishes its values every frame and sees the driver's presses and
// releases (canvas points, top-left origin).
struct Screen : engine::Component {
    std::function<void(Screen&)> publish;
    std::function<void(glm::vec2)> onRelease;
    std::function<void(glm::vec2)> onHeld;
    std::vector<glm::vec2> releases;
    void update() override {
        const engine::Input& in = engine().input;
        const glm::vec2 p = in.mousePosition();
        const glm::vec2 at{p.x, static_cast<float>(engine().screenHeight()) - p.y};
        if (in.mouseButton(0) && onHeld) onHeld(at);
        if (in.mouseButtonUp(0)) {
            releases.push_back(at);
            if (onRelease) onRelease(at);
        }
        if (publish) publish(*this);
    }
    engine::StateLog& log() { return engine().stateLog; }
};

struct Game {
    engine::Engine engine{[] {
        engine::EngineConfig c;
        c.window = false;
        return c;
    }()};
    Screen& screen = engine.world.createObject("screen").addComponent<Screen>();

    Game(const std::string& setting, std::uint64_t seed) {
        std::string error;
        auto plan = autoplay::parsePlan(setting, error);
        EXPECT_TRUE(plan) << error;
        engine.addInputSource(std::make_unique<AutoplayDriver>(*plan, seed));
    }
    void run(int frames) {
        for (int i = 0; i < frames && !engine.quitRequested(); ++i)
            engine.frame();
    }
    std::string action() {
        const nlohmann::json* v = engine.stateLog.value("autoplay");
        return v ? v->get<std::string>() : "";
    }
};

TEST(AutoplayDriver, SetsUpTheMatchAsAskedThenQuitsAtTheMenuOnceItIsPlayed) {
    Game game("1,play=quick,overs=20", 1);
    // The menu, then the set-up with its overs arrow (stepping 3, 5, 10, 20), then the
    // menu again as after the result.
    std::string state = "MAIN_MENU";
    int overIndex = 0, nexts = 0;
    game.screen.publish = [&](Screen& s) {
        s.log().publish("state", state);
        s.log().publish("popup", "");
        s.log().publish("OverIndex", overIndex);
        s.log().publish("DifficultyIndex", 0);
        s.log().publish("TempMode", 2);
    };
    const engine::Rect overUp =
        controls::arrowArea(controls::kSetUpOvers.rightX, controls::kSetUpOvers.y);
    game.screen.onRelease = [&](glm::vec2 at) {
        if (state == "MAIN_MENU" && controls::kMenuQuickMatch.contains(at))
            state = "SELECT_TEAM";
        else if (state == "SELECT_TEAM" && overUp.contains(at))
            ++overIndex;
        else if (state == "SELECT_TEAM" && controls::kNextArea.contains(at)) {
            ++nexts;
            state = "MAIN_MENU";
        }
    };
    game.run(600);
    EXPECT_EQ(overIndex, 3) << "20 overs is the fourth choice";
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(game.engine.quitRequested());
    EXPECT_EQ(game.action(), "done");
    // Every touch landed on a control: the menu's button, the arrow, next.
    EXPECT_EQ(game.screen.releases.size(), 5u);
}

// A level-2 bowler stops the pace meter near his mark and never over the line (a no-ball
// below 0.14), whatever the meter's phase when it starts.
TEST(AutoplayDriver, AGoodBowlerStopsThePaceMeterClearOfTheNoBallLine) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Game game("2", seed);
        float meter = 0.0f, stoppedAt = -1.0f;
        const float phase = static_cast<float>(seed) * 0.37f;
        game.screen.publish = [&](Screen& s) {
            const float t = std::fmod(static_cast<float>(s.engine().time.time) + phase, 2.0f);
            meter = t <= 1.0f ? t : 2.0f - t; // the meter's swing, one second each way
            s.log().publish("state", "INGAME");
            s.log().publish("popup", "");
            s.log().publishForScene("ingame",
                                    stoppedAt < 0.0f ? "SET_BOWLING_SPEED" : "SET_SPIN_DIR");
            s.log().publishForScene("playerBatting", 0);
            s.log().publishForScene("paceMeter", meter);
        };
        game.screen.onRelease = [&](glm::vec2) {
            if (stoppedAt < 0.0f) stoppedAt = meter; // the stop lands on its release
        };
        game.run(400);
        ASSERT_GE(stoppedAt, 0.0f) << "seed " << seed << ": the meter was never stopped";
        EXPECT_GE(stoppedAt, 0.14f) << "seed " << seed;
        EXPECT_NEAR(stoppedAt, 0.22f, 0.12f) << "seed " << seed;
    }
}

// The cursor follows the finger as the real one does, by a scale the driver does not
// know; a good bowler lets it go on the mark he chose.
TEST(AutoplayDriver, DragsThePitchingCursorToTheMarkItChose) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Game game("2", seed);
        glm::vec2 cursor{1.5f, 20.0f}, pressedAt{0.0f}, cursorAtPress{0.0f};
        bool held = false, confirmed = false;
        game.screen.publish = [&](Screen& s) {
            s.log().publish("state", "INGAME");
            s.log().publish("popup", "");
            s.log().publishForScene("playerBatting", 0);
            s.log().publishForScene("ingame", !held && !confirmed ? "SHOW_PITCH"
                                              : confirmed         ? "SET_BOWLING_SPEED"
                                                                  : "SET_BALL_CURSOR");
            s.log().publishForScene("cursor", nlohmann::json::array({cursor.x, cursor.y}));
        };
        game.screen.onHeld = [&](glm::vec2 at) {
            if (!held) {
                held = true;
                pressedAt = at;
                cursorAtPress = cursor;
            }
            // A view other than the game's: screen right is the pitch's -x, and down the
            // screen is toward the batsman, at other scales.
            cursor = cursorAtPress + glm::vec2(-0.03f, 0.12f) * (at - pressedAt);
        };
        game.screen.onRelease = [&](glm::vec2 at) {
            if (held && controls::kCursorConfirmLower.contains(at)) confirmed = true;
        };
        game.run(300);
        ASSERT_TRUE(confirmed) << "seed " << seed;
        float aimedX = 0, aimedZ = 0, atX = 0, atZ = 0;
        ASSERT_EQ(std::sscanf(game.action().c_str(), "cursor %f %f aimed %f %f", &atX, &atZ,
                              &aimedX, &aimedZ),
                  4)
            << game.action();
        EXPECT_NEAR(cursor.x, aimedX, 0.15f) << "seed " << seed;
        EXPECT_NEAR(cursor.y, aimedZ, 0.35f) << "seed " << seed;
    }
}

// A good batsman taps a direction button as the ball reaches the perfect-timing marker,
// at a lively pace as at a gentle one.
TEST(AutoplayDriver, AGoodBatsmanTimesTheStrokeFromTheBallsPace) {
    namespace values = content::ingame;
    for (const float pace : {85.0f, 120.0f}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            Game game("2,control=tap", seed);
            float z = -27.0f, struckAt = 0.0f;
            bool struck = false;
            game.screen.publish = [&](Screen& s) {
                // The ball moves on the 0.02 s physics steps, not on every frame.
                const double t = s.engine().time.time;
                if (!struck && std::floor(t / 0.02) != std::floor((t - 1.0 / 60.0) / 0.02))
                    z += pace * 0.02f;
                s.log().publish("state", "INGAME");
                s.log().publish("popup", "");
                s.log().publishForScene("ingame", "READY_TO_PLAY");
                s.log().publishForScene("playerBatting", 1);
                s.log().publishForScene("controlCount", 1);
                s.log().publishForScene("ball", struck ? "bat" : "straight");
                s.log().publishForScene("ballAt", nlohmann::json::array({0.0f, 1.0f, z}));
                nlohmann::json buttons = nlohmann::json::array();
                for (int i = 0; i < 6; ++i)
                    buttons.push_back({100 + 130 * i, 200, 120, 110});
                s.log().publishForScene("strokeButtons", buttons);
            };
            game.screen.onRelease = [&](glm::vec2 at) {
                if (!struck && at.y > 200 && at.y < 310) {
                    struck = true;
                    struckAt = z;
                }
            };
            game.run(120);
            ASSERT_TRUE(struck) << "pace " << pace << " seed " << seed;
            // Within the good markers either side of perfect.
            EXPECT_NEAR(struckAt, values::kShotAccuracyZ[3], 2.6f)
                << "pace " << pace << " seed " << seed;
        }
    }
}

} // namespace

namespace {

// The run control after the stroke: a good batsman runs for a loose ball going away and
// calls the run off when it is picked up at once; he never sets off while a fielder holds
// it or it is coming back in. A poor one runs regardless.
TEST(AutoplayDriver, CallsTheRunsByWhereTheBallIsAndWhoHasIt) {
    struct Case {
        const char* name;
        const char* level;
        float speed;     // units a second, away from the striker (negative: back in)
        double heldFrom; // seconds after the stroke a fielder has the ball (-1 never)
        double heldFor;  // and for how long (a fumble lets it go again)
        bool runs, callsOff;
    };
    const Case cases[] = {
        {"loose, going away", "2", 40.0f, -1.0, 0.0, true, false},
        {"picked up just after the call, then fumbled", "2", 40.0f, 0.5, 0.3, true, true},
        {"held from the start", "2", 40.0f, 0.0, 9.0, false, false},
        {"coming back in", "2", -40.0f, -1.0, 0.0, false, false},
        {"held, a poor batsman", "0", 40.0f, 0.0, 9.0, true, false},
    };
    for (const Case& c : cases) {
        Game game(std::string(c.level) + ",control=tap", 1);
        double struckAt = -1.0;
        bool running = false;
        int runs = 0, callsOff = 0;
        game.screen.publish = [&](Screen& s) {
            const double t = s.engine().time.time;
            if (struckAt < 0.0) struckAt = t;
            const double since = t - struckAt;
            // From 50 units out, straight down the ground (or back toward the striker).
            const float out = 50.0f + c.speed * static_cast<float>(since);
            const bool held =
                c.heldFrom >= 0.0 && since >= c.heldFrom && since < c.heldFrom + c.heldFor;
            s.log().publish("state", "INGAME");
            s.log().publish("popup", "");
            s.log().publishForScene("ingame", "READY_TO_PLAY");
            s.log().publishForScene("playerBatting", 1);
            s.log().publishForScene("ball", "bat");
            s.log().publishForScene("ballAt", nlohmann::json::array({0.0f, 0.2f, 29.46f - out}));
            s.log().publishForScene("fielder", held ? "PICK_AND_THROW_TOWARD_WICKET_KEEPER"
                                                    : "MOVE_TOWARDS_BALL");
            s.log().publishForScene("runningRuns", 0);
            s.log().publishForScene("runControl", running ? "STOP" : "RUN");
        };
        game.screen.onRelease = [&](glm::vec2 at) {
            if (!controls::kRunControl.contains(at)) return;
            if (running)
                ++callsOff;
            else
                ++runs;
            running = !running;
        };
        game.run(90); // 1.5 s
        EXPECT_EQ(runs > 0, c.runs) << c.name;
        EXPECT_EQ(callsOff > 0, c.callsOff) << c.name;
        if (c.callsOff) {
            EXPECT_EQ(runs, 1) << c.name << ": set off again after calling it off";
        }
    }
}

} // namespace
