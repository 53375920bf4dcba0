// The match HUD, the loft charge, the power-up bar, the store's ownership and the coin
// counter. A bare world: the game manager (its screen dispatcher switched off), a match
// controller and the actors, all left idle, and one screen that runs the controller's
// HUD in every GUI pass the way the match's GUI pass does (coins first, then the HUD).
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "economy/store.h"
#include "framework/gui_manager.h"
#include "match/in_game_coin.h"
#include "match/ingame_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "shell/game_data.h"
#include "shell/player_details.h"
#include "tests/framework/framework_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace shell_test;
using framework_test::writePng;

const glm::vec4 kBlack{0, 0, 0, 1};
const glm::vec4 kWhite{1.0f};

// The toggles' spot right of the pitch, and the power-up bar's first two buttons.
constexpr glm::vec2 kToggle{893, 323};
constexpr glm::vec2 kPowerButton0{927, 123};

// Every component the fixture adds sits idle: its own start and update never run, so
// only what a test drives happens.
template <class T> T& addIdle(engine::World& world, const char* name) {
    T& component = world.createObject(name).addComponent<T>();
    component.setEnabled(false);
    return component;
}

class HudTest : public GameManagerFixture {
  protected:
    HudTest() : GameManagerFixture(2) {}

    // Records the actors point at: they outlive the engine, whose teardown saves the match
    // through them.
    Player_Details striker_, nonStriker_, bowler_;

    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("boundary_hud_" + std::to_string(getpid()));
        std::vector<std::string> names{
            "RZ_TEX_INGAME_HUD_STRIP",
            "RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP",
            "RZ_TEX_INGAME_HUD_BLACK_TRAPEZOID_STRIP",
            "RZ_TEX_INGAME_HUD_ONSTRIKE_INDICATOR",
            "RZ_BTN_INGAME_HUD_LOFT_NORMAL",
            "RZ_BTN_INGAME_HUD_LOFT_ACTIVE",
            "RZ_BTN_INGAME_HUD_RIGHTSIDE_NORMAL",
            "RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL",
        };
        for (int image = 262; image <= 275; ++image)
            names.emplace_back(imageTypeName(static_cast<IMAGE_TYPE>(image)));
        for (const std::string& name : names)
            writePng(root_ / "TEXTURES" / (name + ".png"), 8, 8);
        for (int d = 0; d < 10; ++d)
            writePng(root_ / "TEXTURES" / "InGameCoin" / (std::to_string(d) + ".png"), 4, 4);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override { startEngine(root_, root_ / ("data_" + std::to_string(++run_))); }

    void setUpWorld() override {
        GameManager& manager = addManagerObject(engine_->world);
        // Only the HUD draws: the menu screens stay out of the repaint records.
        manager.gameObject().getComponent<GUIManager>()->setEnabled(false);

        engine::GameObject& controllerObject = engine_->world.createObject("InGamecontroller");
        controllerObject.addComponent<engine::AudioSource>();
        controller_ = &controllerObject.addComponent<InGamecontroller>();
        controller_->setEnabled(false);
        store_ = &addIdle<Store>(engine_->world, "Store");

        auto& screen = engine_->world.createObject("HUD").addComponent<framework_test::Screen>();
        screen.draw = [this] {
            if (!drawHud) return;
            controller_->DisplayCoins();
            controller_->DisplayHUD();
        };
    }

    InGamecontroller& c() { return *controller_; }

    // The last repaint's label with exactly this text.
    std::optional<engine::GuiDrawCommand> label(const std::string& text) {
        for (const auto& command : engine_->gui().lastRepaint())
            if (command.kind == engine::GuiDrawCommand::Kind::Text && command.text == text)
                return command;
        return std::nullopt;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> found;
        for (const auto& command : engine_->gui().lastRepaint())
            if (command.kind == engine::GuiDrawCommand::Kind::Text) found.push_back(command.text);
        return found;
    }

    // A player bowling in the second innings of a bat-and-ball match.
    void chaseAsBowler() {
        c().isPlayerBatting = false;
        c().isBattingBowling = true;
        c().inningChange = true;
    }

    static fs::path root_;
    static int run_;
    InGamecontroller* controller_ = nullptr;
    Store* store_ = nullptr;
    bool drawHud = true;
};

fs::path HudTest::root_;
int HudTest::run_ = 0;

// ---- The score strip.

using HudStrip = HudTest;

TEST_F(HudStrip, DrawsTeamsScoreOversPairAndBowlerWhereTheyBelong) {
    manager().playerTeamIndex = 2;   // "PT"
    manager().opponentTeamIndex = 5; // "RT"
    c().isPlayerBatting = true;
    c().isBattingBowling = true;
    c().CurrentMatchRuns = 45;
    c().WicketCount = 3;
    // Four legal balls and two extras into the fourth over.
    c().NoOfOversDone = 3;
    c().goodBallCnt = 4;
    c().NoOfBallsThrown = 6;
    c().OverExtras = 2;

    Player_Details &striker = striker_, &nonStriker = nonStriker_, &bowler = bowler_;
    striker.Name = "A. Striker";
    striker.BatsmanRuns = 27;
    striker.BallsPlayed = 19;
    nonStriker.Name = "B. Partner";
    nonStriker.BatsmanRuns = 8;
    nonStriker.BallsPlayed = 11;
    bowler.Name = "C. Bowler";
    auto& batsman = addIdle<BatsmanScript>(engine_->world, "Batsman - Player");
    batsman.BatsmanObject = &striker;
    batsman.RunnerObject = &nonStriker;
    addIdle<BowlerScript>(engine_->world, "Bowler").BowlerObject = &bowler;
    frames();

    struct Expected {
        std::string text;
        float x, y; // upper left: the text's corner; centred: the rectangle's centre
        int size;
        glm::vec4 colour;
        bool centred;
    };
    const std::vector<Expected> expected{
        {"RT", 28, 578, 24, kBlack, false}, // the bowling side first
        {"Vs", 126, 580, 20, kBlack, false},         {"PT", 200, 578, 24, kBlack, false},
        {"  45-3", 320, 592.5f, 24, kWhite, true},   {" 3.4", 325, 626.5f, 20, kBlack, true},
        {"A. Striker", 452, 580, 20, kBlack, false}, {"27", 634, 580, 20, kWhite, false},
        {"19", 704, 585, 17, kWhite, false},         {"B. Partner", 452, 612, 20, kBlack, false},
        {"8", 634, 612, 20, kWhite, false},          {"11", 704, 615, 17, kWhite, false},
        {"C. Bowler", 762, 578, 24, kBlack, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        const auto drawn = label(e.text);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->fontSize, e.size);
        EXPECT_EQ(drawn->color, e.colour);
        const engine::Rect& r = drawn->screenRect;
        if (e.centred) {
            EXPECT_EQ(drawn->anchor, engine::TextAnchor::MiddleCenter);
            EXPECT_NEAR(r.x + r.width / 2, e.x, 1.0f);
            EXPECT_NEAR(r.y + r.height / 2, e.y, 1.0f);
        } else {
            EXPECT_EQ(drawn->anchor, engine::TextAnchor::UpperLeft);
            EXPECT_NEAR(r.x, e.x, 1.0f);
            EXPECT_NEAR(r.y, e.y, 1.0f);
        }
    }
    // The first innings of a bat-and-ball match has no chase line.
    for (const std::string& text : texts())
        EXPECT_EQ(text.rfind("Need ", 0), std::string::npos) << text;

    const auto strip = drawsOf(IMAGE_TYPE::RZ_TEX_INGAME_HUD_STRIP);
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_EQ(strip[0].screenRect, engine::Rect(0, 575, 960, 64));
    const auto marker = drawsOf(IMAGE_TYPE::RZ_TEX_INGAME_HUD_ONSTRIKE_INDICATOR);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].screenRect, engine::Rect(410, 580, 18, 21));
    EXPECT_EQ(drawsOf(IMAGE_TYPE::RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP).size(), 2u);
}

TEST_F(HudStrip, WithoutThePairOrTheBowlerDrawsTheStripWithoutNames) {
    c().CurrentMatchRuns = 12;
    addIdle<BatsmanScript>(engine_->world, "Batsman - Player"); // no records yet
    frames();
    EXPECT_TRUE(drew(IMAGE_TYPE::RZ_TEX_INGAME_HUD_STRIP));
    EXPECT_TRUE(label("  12-0"));
    // Teams, "Vs", score and overs only.
    EXPECT_EQ(texts().size(), 5u);
}

TEST_F(HudStrip, ChaseLineCountsTheLegalBallsLeftInEveryChasingMatchFromThePlayersSide) {
    // 43 of a target of 50: the batting player needs 7; the bowling player defends 6, as
    // 49 would tie.
    struct Case {
        const char* match;
        bool batOnly, bowlOnly, secondInnings, playerBats;
        int oversDone, goodBalls, runs;
        const char* line; // none: no chase line
    };
    const std::vector<Case> cases{
        {"bat-and-ball, last ball", false, false, true, true, 4, 5, 43, "Need 7 from 1 ball"},
        {"bat-and-ball, two left", false, false, true, true, 4, 4, 43, "Need 7 from 2 balls"},
        {"bat-and-ball, a full over", false, false, true, true, 4, 0, 43, "Need 7 from 6 balls"},
        {"bat only, first innings", true, false, false, true, 2, 3, 43, "Need 7 from 15 balls"},
        {"bowl only, first innings", false, true, false, false, 0, 0, 43, "Defend 6 in 30 balls"},
        {"bowl only, last ball", false, true, false, false, 4, 5, 43, "Defend 6 in 1 ball"},
        {"bowl only, scores level", false, true, false, false, 4, 3, 49, "Defend 0 in 3 balls"},
        {"bat-and-ball, bowling second", false, false, true, false, 1, 0, 43,
         "Defend 6 in 24 balls"},
        {"bat-and-ball, first innings", false, false, false, true, 2, 3, 43, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.match);
        c().isBattingOnly = k.batOnly;
        c().isBowlingOnly = k.bowlOnly;
        c().isBattingBowling = !k.batOnly && !k.bowlOnly;
        c().inningChange = k.secondInnings;
        c().isPlayerBatting = k.playerBats;
        c().TotalOversToPlay = 5;
        c().NoOfOversDone = k.oversDone;
        c().goodBallCnt = k.goodBalls;
        c().TargetRuns = 50;
        c().CurrentMatchRuns = k.runs;
        c().ballsRemaining = -1;
        frames();
        if (k.line) {
            const auto drawn = label(k.line);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(drawn->fontSize, 18);
            EXPECT_NEAR(drawn->screenRect.x, 20, 1.0f);
            EXPECT_NEAR(drawn->screenRect.y, 615, 1.0f);
        } else {
            EXPECT_EQ(c().ballsRemaining, -1); // left alone outside a chase
        }
        // Only ever the one line, from the one side.
        const bool batting = k.line && k.playerBats;
        const bool bowling = k.line && !k.playerBats;
        for (const std::string& text : texts()) {
            if (!batting) {
                EXPECT_NE(text.rfind("Need ", 0), 0u) << text;
            }
            if (!bowling) {
                EXPECT_NE(text.rfind("Defend ", 0), 0u) << text;
            }
        }
    }
}

// ---- Hit and score.

TEST_F(HudTest, HitAndScoreShowsOnlyTheScoreLinesAndTheBestOnceOneExists) {
    manager().isFunMode = true;
    c().no_FunBallsPlayed = 6;
    c().CurrentMatchRuns = 14;
    struct Case {
        int bestBalls, bestRuns;
        bool bestShown;
    };
    for (const Case& k :
         {Case{0, 0, false}, Case{4, 0, false}, Case{0, 9, false}, Case{4, 9, true}}) {
        SCOPED_TRACE(std::to_string(k.bestBalls) + "/" + std::to_string(k.bestRuns));
        c().no_oldFunBallPlayed = k.bestBalls;
        c().no_oldMatchRuns = k.bestRuns;
        frames();
        const auto current = label("CURRENT : 6/14");
        ASSERT_TRUE(current);
        EXPECT_EQ(current->fontSize, 20);
        EXPECT_NEAR(current->screenRect.y, 45, 1.0f);
        const auto best =
            label("YOUR BEST :  " + std::to_string(k.bestBalls) + "/" + std::to_string(k.bestRuns));
        EXPECT_EQ(best.has_value(), k.bestShown);
        if (best) {
            EXPECT_NEAR(best->screenRect.y, 20, 1.0f);
        }
        EXPECT_EQ(texts().size(), k.bestShown ? 2u : 1u);
        EXPECT_FALSE(drew(IMAGE_TYPE::RZ_TEX_INGAME_HUD_STRIP));
    }
}

// ---- The toggles.

using HudToggles = HudTest;

// Each frame runs two GUI passes (layout, repaint), each counting once; the repaint shows
// the toggle when its own pass is the first one past the delay.
TEST_F(HudToggles, LoftAppearsOnThe41stPassAndSideOnThe11th) {
    struct Case {
        const char* toggle;
        bool playerBats;
        int countBefore;
        bool shown;
    };
    const std::vector<Case> cases{
        {"loft, repaint is pass 40", true, 38, false},
        {"loft, repaint is pass 41", true, 39, true},
        {"side, repaint is pass 10", false, 8, false},
        {"side, repaint is pass 11", false, 9, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.toggle);
        c().isPlayerBatting = k.playerBats;
        c().showLaftButton = k.playerBats;
        c().showSideSelectionBtn = !k.playerBats;
        c().showStrokeButton = false;
        c().waitforsometime = k.playerBats ? k.countBefore : 0;
        c().waittoChangeSide = k.playerBats ? 0 : k.countBefore;
        frames();
        if (k.playerBats) {
            EXPECT_EQ(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LOFT_NORMAL), k.shown);
            EXPECT_EQ(c().showStrokeButton, k.shown);
            EXPECT_EQ(c().waittoChangeSide, 0);
        } else {
            // Left-side bowling is the start: the left face shows.
            EXPECT_EQ(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL), k.shown);
            EXPECT_EQ(c().waitforsometime, 0);
        }
    }
}

TEST_F(HudToggles, SideToggleWaitsWhileTheSettingsPanelIsOut) {
    c().isPlayerBatting = false;
    c().showSideSelectionBtn = true;
    manager().moveOut = 1; // the panel slides in and stays
    frames(10);
    EXPECT_EQ(c().waittoChangeSide, 0);
    EXPECT_FALSE(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL));
    manager().moveOut = -1;
    frames(6);
    EXPECT_TRUE(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL));

    tap(kToggle);
    EXPECT_FALSE(c().isLeftSideBowler);
    EXPECT_TRUE(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_RIGHTSIDE_NORMAL));
}

TEST_F(HudToggles, JoystickControlsOfferTheStrokeButtonButNoLoftToggle) {
    manager().isJoyStickMode = true;
    c().isPlayerBatting = true;
    c().showLaftButton = true;
    c().playSoundOnce = true;
    frames(25);
    EXPECT_TRUE(c().showStrokeButton);
    EXPECT_FALSE(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LOFT_NORMAL));
    EXPECT_TRUE(c().playSoundOnce); // kept while the loft button is offered

    c().showLaftButton = false;
    frames();
    EXPECT_FALSE(c().playSoundOnce);
}

// ---- The loft charge.

TEST_F(HudTest, LoftCostsHundredCoinsOncePerDeliveryHoweverOftenItIsToggled) {
    manager().Total_Coins = 2000;
    c().isPlayerBatting = true;
    c().showLaftButton = true;
    frames(25); // the toggle is up
    ASSERT_TRUE(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LOFT_NORMAL));
    EXPECT_EQ(manager().Total_Coins, 2000); // offering it costs nothing

    tap(kToggle);
    ASSERT_TRUE(c().isLaftShot);
    EXPECT_TRUE(drew(IMAGE_TYPE::RZ_BTN_INGAME_HUD_LOFT_ACTIVE));
    EXPECT_EQ(manager().Total_Coins, 1900);
    EXPECT_EQ(prefs().getInt("Initial_coin"), 1900);

    tap(kToggle); // off
    EXPECT_FALSE(c().isLaftShot);
    tap(kToggle); // and on again
    EXPECT_TRUE(c().isLaftShot);
    EXPECT_EQ(manager().Total_Coins, 1900);

    // The next delivery's set-up clears both flags; its loft costs again.
    c().isLaftShot = false;
    c().isLaftButtonClicked = false;
    frames();
    EXPECT_EQ(manager().Total_Coins, 1900);
    tap(kToggle);
    EXPECT_EQ(manager().Total_Coins, 1800);
    EXPECT_EQ(prefs().getInt("Initial_coin"), 1800);
}

// ---- Power-ups.

using PowerUps = HudTest;

TEST_F(PowerUps, BarShowsTheSideThePlayerIsOnRightToLeft) {
    store_->StoreBattingUnLockList = {STORE::SPRING_BAT, STORE::BAT_MAD_UMPIRE};
    store_->StoreBowlingUnLockList = {STORE::SPEED_BALL};

    c().isPlayerBatting = true;
    frames();
    const auto spring = drawsOf(IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL);
    const auto umpire = drawsOf(IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_BAT_MAD_UMPIRE_NORMAL);
    ASSERT_EQ(spring.size(), 1u);
    ASSERT_EQ(umpire.size(), 1u);
    EXPECT_EQ(spring[0].screenRect, engine::Rect(900, 96, 55, 55));
    EXPECT_EQ(umpire[0].screenRect, engine::Rect(845, 96, 55, 55));
    EXPECT_FALSE(drew(IMAGE_TYPE::TOV_TEX_STORE_BOWLING_BTN_SPEED_BALL_NORMAL));

    c().isPlayerBatting = false;
    frames();
    const auto speed = drawsOf(IMAGE_TYPE::TOV_TEX_STORE_BOWLING_BTN_SPEED_BALL_NORMAL);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0].screenRect, engine::Rect(900, 96, 55, 55));
    EXPECT_FALSE(drew(IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL));

    // Hit and score has no bar.
    manager().isFunMode = true;
    frames();
    EXPECT_FALSE(drew(IMAGE_TYPE::TOV_TEX_STORE_BOWLING_BTN_SPEED_BALL_NORMAL));
}

TEST_F(PowerUps, APressArmsOnlyDuringTheRunUpAndSpendsThePowerUp) {
    prefs().setInt("SPRING BAT", 1);
    prefs().setInt("BAT MAD UMPIRE", 1);
    store_->StoreBattingUnLockList = {STORE::SPRING_BAT, STORE::BAT_MAD_UMPIRE};
    c().isPlayerBatting = true;
    frames();

    // Before the run-up: nothing happens.
    tap(kPowerButton0);
    EXPECT_FALSE(c().use_Power_SpringBat);
    EXPECT_EQ(prefs().getInt("SPRING BAT"), 1);
    EXPECT_EQ(store_->StoreBattingUnLockList.size(), 2u);

    c().isSelectPowerUp = true; // the bowler has begun his run-up
    tap(kPowerButton0);
    EXPECT_TRUE(c().use_Power_SpringBat);
    EXPECT_FALSE(c().isSelectPowerUp); // one power-up per delivery
    EXPECT_EQ(prefs().getInt("SPRING BAT"), 0);
    EXPECT_EQ(store_->StoreBattingUnLockList, std::vector<STORE>{STORE::BAT_MAD_UMPIRE});
    // The one left moves up to the first place.
    const auto umpire = drawsOf(IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_BAT_MAD_UMPIRE_NORMAL);
    ASSERT_EQ(umpire.size(), 1u);
    EXPECT_EQ(umpire[0].screenRect, engine::Rect(900, 96, 55, 55));
    EXPECT_FALSE(drew(IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL));

    // A second press in the same run-up is ignored.
    tap(kPowerButton0);
    EXPECT_FALSE(c().use_Power_BatMadUmpire);
    EXPECT_EQ(prefs().getInt("BAT MAD UMPIRE"), 1);
}

TEST_F(PowerUps, ArmingSetsTheMatchingFlagOnlyWhileOwnedAndAlwaysSpends) {
    using Flag = bool InGamecontroller::*;
    struct Case {
        STORE id;
        Flag flag; // none: arming sets no flag
    };
    const std::vector<Case> cases{
        {STORE::SPRING_BAT, &InGamecontroller::use_Power_SpringBat},
        {STORE::VAMPIRE_BATSMAN, &InGamecontroller::use_Power_VampireBatsMan},
        {STORE::BAT_MAD_UMPIRE, &InGamecontroller::use_Power_BatMadUmpire},
        {STORE::JUMP_TO_SEMIFINAL, nullptr},
        {STORE::FIRE_BALL, &InGamecontroller::use_Power_FireBall},
        {STORE::SPEED_BALL, &InGamecontroller::use_Power_SpeedBall},
        {STORE::BALL_MAD_UMPIRE, &InGamecontroller::use_Power_BallMadUmpire},
    };
    const std::vector<Flag> allFlags{
        &InGamecontroller::use_Power_SpringBat,    &InGamecontroller::use_Power_VampireBatsMan,
        &InGamecontroller::use_Power_BatMadUmpire, &InGamecontroller::use_Power_JumpToSemiFinal,
        &InGamecontroller::use_Power_FireBall,     &InGamecontroller::use_Power_SpeedBall,
        &InGamecontroller::use_Power_BallMadUmpire};
    for (const Case& k : cases) {
        SCOPED_TRACE(Store::productKey(k.id));
        for (bool owned : {true, false}) {
            for (Flag f : allFlags)
                c().*f = false;
            prefs().setInt(Store::productKey(k.id), owned ? 1 : 0);
            c().enableStorePower(k.id);
            for (Flag f : allFlags)
                EXPECT_EQ(c().*f, owned && f == k.flag);
            EXPECT_EQ(prefs().getInt(Store::productKey(k.id)), 0);
            EXPECT_TRUE(prefs().hasKey(Store::productKey(k.id)));
        }
    }
}

TEST_F(PowerUps, ResetClearsEveryMatchPowerButTheSemiFinalJump) {
    for (bool* flag :
         {&c().use_Power_SpringBat, &c().use_Power_VampireBatsMan, &c().use_Power_BatMadUmpire,
          &c().use_Power_JumpToSemiFinal, &c().use_Power_FireBall, &c().use_Power_SpeedBall,
          &c().use_Power_BallMadUmpire})
        *flag = true;
    c().resetPowerUps();
    EXPECT_FALSE(c().use_Power_SpringBat || c().use_Power_VampireBatsMan ||
                 c().use_Power_BatMadUmpire || c().use_Power_FireBall || c().use_Power_SpeedBall ||
                 c().use_Power_BallMadUmpire);
    EXPECT_TRUE(c().use_Power_JumpToSemiFinal);
}

// ---- The store's ownership.

TEST_F(HudTest, StoreStartListsOwnedPowerUpsInProductOrderWithoutTheSemiFinalJump) {
    // Keys are the game data's product names, in STORE order.
    const GameData data;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Store::productKey(static_cast<STORE>(i)), data.StoreProducts[i]);

    prefs().setInt("BALL MAD UMPIRE", 1);
    prefs().setInt("FIRE BALL", 1);
    prefs().setInt("JUMP TO SEMIFINAL", 1);
    prefs().setInt("BAT MAD UMPIRE", 1);
    prefs().setInt("SPRING BAT", 1);
    prefs().setInt("VAMPIRE BATSMAN", 0);                      // spent
    prefs().setInt("SPEED BALL", 2);                           // only 1 means owned
    store_->StoreBattingUnLockList = {STORE::VAMPIRE_BATSMAN}; // a previous match's list
    store_->start();
    EXPECT_EQ(store_->StoreBattingUnLockList,
              (std::vector<STORE>{STORE::SPRING_BAT, STORE::BAT_MAD_UMPIRE}));
    EXPECT_EQ(store_->StoreBowlingUnLockList,
              (std::vector<STORE>{STORE::FIRE_BALL, STORE::BALL_MAD_UMPIRE}));
}

// ---- The coin counter.

TEST_F(HudTest, CoinCounterShowsSevenDigitsOfTheCoinBalanceAndRefreshesEveryOneAndAHalfSeconds) {
    drawHud = false;
    prefs().setInt("Initial_coin", 12345);
    auto& counter = engine_->world.createObject("InGameCoin").addComponent<InGameCoin>();
    auto shown = [&counter] {
        std::string digits; // highest first, as read
        for (int i = InGameCoin::kDigitsShown - 1; i >= 0; --i)
            digits += counter.NumOfCoins[i];
        return digits;
    };
    auto shows = [&counter](int i, int digit) {
        const auto* renderer = counter.NumFonts[i]->getComponent<engine::MeshRenderer>();
        return renderer->material->texture == counter.numbers[digit];
    };
    for (int d = 0; d < 10; ++d)
        ASSERT_TRUE(counter.numbers[d]) << d;

    frames(6); // 0.1 s: not yet
    EXPECT_EQ(shown(), "0000000");
    frames(12); // 0.3 s: the first refresh has run
    EXPECT_EQ(shown(), "0012345");
    EXPECT_TRUE(shows(0, 5));
    EXPECT_TRUE(shows(4, 1));
    EXPECT_TRUE(shows(6, 0));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(counter.NumFonts[i]->activeSelf(), i < InGameCoin::kDigitsShown) << i;
    // The world is left-handed: seen by a camera looking along +z, the higher digits
    // (lower x) read to the left of the lower ones.
    for (int i = 1; i < InGameCoin::kDigitsShown; ++i)
        EXPECT_LT(counter.NumFonts[i]->transform().localPosition().x,
                  counter.NumFonts[i - 1]->transform().localPosition().x);

    prefs().setInt("Initial_coin", 987654321); // more than seven digits: the last seven
    frames(60);                                // 1.3 s: before the next refresh
    EXPECT_EQ(shown(), "0012345");
    frames(30); // 1.8 s
    EXPECT_EQ(shown(), "7654321");
    EXPECT_TRUE(shows(6, 7));

    prefs().setInt("Initial_coin", -40);
    frames(90);
    EXPECT_EQ(shown(), "0000000");
    EXPECT_TRUE(shows(0, 0));
}

} // namespace
