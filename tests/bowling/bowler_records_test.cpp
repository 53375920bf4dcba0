// The bowler's records part: the bowler of a new over from the bowling side's squad and
// the over's starting figures, where each style starts his run-up, and the left-armer's
// mirror; and, in the real match scene, the two run-up marks.
#include "bowling/bowler_script.h"

#include "app/ingame_scene.h"
#include "framework/shared_instance.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// The marks differ in both x and z, with z 33 units apart, so a position that matches one within
// the tolerance of near() can never match the other.
const glm::vec3 kPaceMark{1.2f, 0, -84.5f};
const glm::vec3 kSpinMark{0.8f, 0, -51.5f};

// Compares each axis on its own against an absolute tolerance of 1e-4; one axis out of range is
// enough to fail.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Gives each player figures that show where a result came from: BowlerRuns is ten times the index,
// so player 6 has 60, and goodBallsThrown starts at 4 so that a reset to 0 is visible.
std::vector<Player_Details> squad(const std::string& team) {
    std::vector<Player_Details> players(11);
    for (int i = 0; i < 11; ++i) {
        players[i].PlayerId = i;
        players[i].Name = team + " " + std::to_string(i);
        players[i].BowlerRuns = 10 * i;
        players[i].goodBallsThrown = 4;
    }
    return players;
}

// A small match world: the game manager, the two run-up marks, the bowler and, made last
// like the scene's, the match controller.
class BowlerRecordsTest : public shell_test::GameManagerFixture {
  protected:
    BowlerRecordsTest() : GameManagerFixture(1) {}

    void SetUp() override {
        // Counts the set-ups within this process, while the process id keeps apart test programs
        // running at the same time, so no two tests share a data folder.
        static int run = 0;
        root_ = fs::temp_directory_path() /
                ("boundary_bowler_" + std::to_string(getpid()) + "_" + std::to_string(run++));
        startEngine(BOUNDARY_TEST_ASSETS, root_ / "data");
        match = &engine_->world.createObject("InGamecontroller").addComponent<InGamecontroller>();

        GameManager& m = manager();
        m.isFunMode = false;
        m.PlayerTeam = squad("Player");
        m.OpponentTeam = squad("Opponent");
        // Index 6 is a left-arm spinner in one squad and a fast bowler in the other, whose arm is
        // left at its default. Taking the bowler from the wrong side therefore shows in both style
        // and hand.
        m.OpponentTeam[6].BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
        m.OpponentTeam[6].BowlerHandType = BOWLER_HAND_TYPE::LH_BOWLER;
        m.PlayerTeam[6].BowlerBowlingType = BOWLER_TYPE::FAST_BOWLER;
        m.BowlerIndex = 6;
        m.OverChange = true;
    }
    void TearDown() override {
        // The engine was started on a data folder under root_, so it has to stop before that
        // folder is deleted.
        stopEngine();
        fs::remove_all(root_);
    }

    void setUpWorld() override {
        engine::World& w = engine_->world;
        addManagerObject(w);
        w.createObject("FastBowlerPos").transform().setPosition(kPaceMark);
        w.createObject("SpinBowlerPos").transform().setPosition(kSpinMark);
        bowler = &w.createObject("Bowler").addComponent<BowlerScript>();
    }

    engine::Transform& body() { return bowler->transform(); }

    fs::path root_;
    // Neither pointer owns anything: both components belong to objects in the engine's world and
    // must not be used after stopEngine().
    BowlerScript* bowler = nullptr;
    InGamecontroller* match = nullptr;
};

TEST_F(BowlerRecordsTest, NewOverTakesTheBowlingSidesBowlerAndTheOversStartingFigures) {
    struct Case {
        bool playerBats;
        // A pointer to member, so the squad is looked up in the live manager when the case runs
        // and the record's address can be compared, not just its contents.
        std::vector<Player_Details> GameManager::*bowlingSide;
        BOWLER_TYPE style;
        BOWLER_HAND_TYPE hand;
    };
    const Case cases[] = {
        {true, &GameManager::OpponentTeam, BOWLER_TYPE::SPIN_BOWLER, BOWLER_HAND_TYPE::LH_BOWLER},
        {false, &GameManager::PlayerTeam, BOWLER_TYPE::FAST_BOWLER, BOWLER_HAND_TYPE::RH_BOWLER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerBats ? "player bats" : "player bowls");
        GameManager& m = manager();
        match->isPlayerBatting = c.playerBats;
        // The first case already leaves 57 in RunsAtStartOfOver and clears OverChange, so every
        // case has to set its starting values again or the second would pass on leftovers.
        match->CurrentMatchRuns = 57;
        match->RunsAtStartOfOver = 0;
        m.OverChange = true;

        bowler->SetBowlerDetailsObject();
        Player_Details& expected = (m.*(c.bowlingSide))[6];
        // Compares addresses: BowlerObject must point into the squad's own vector, so a copy fails
        // here. It also means that resizing the squad afterwards would leave the pointer dangling.
        ASSERT_EQ(bowler->BowlerObject, &expected);
        EXPECT_EQ(bowler->bowlerType, c.style);
        EXPECT_EQ(bowler->bowlerHandType, c.hand);
        EXPECT_EQ(match->RunsAtStartOfOver, 57);
        // 10 * 6 from squad(): the runs on the bowler's record before this over.
        EXPECT_EQ(bowler->bowlerRunsAtStartOfOver, 60);
        EXPECT_EQ(expected.goodBallsThrown, 0);
        EXPECT_FALSE(m.OverChange);
    }
}

TEST_F(BowlerRecordsTest, NewOverRestartsTheCountersOfTheSideThePlayerIsOn) {
    InGamecontroller& c = *match;
    // Puts every counter and flag at a value the restart would change, with 41 runs and 3 wickets
    // as the source for the start-of-over figures. A field still holding its dirty value
    // afterwards was not touched.
    auto dirty = [&] {
        c.fourHitCount_serialHitter = c.fourHitCount_BoundaryBlaster = 3;
        c.sixHitCount_POWER_HITTER = c.sixHitCount_ThunderBlade = 2;
        c.Achievement_RunsAtStartOfOver_20 = c.Achievement_RunsAtStartOfOver_30 = 0;
        c.InitialMatchRuns = c.WicketsAtStartOfOver = 0;
        c.Check_BALL_BLASTER = c.Check_GOLDEN_OVER_BAT = false;
        c.THE_DESOLATOR_overWicketCount = c.THE_WRECKING_BALL_overWicketCount = 2;
        c.Check_BATSMEN_DILEMMA = c.Check_BATSMEN_NIGHTMARE = false;
        c.CurrentMatchRuns = 41;
        c.WicketCount = 3;
    };

    dirty();
    c.isPlayerBatting = true;
    // 17 lies outside the ten layouts 0 to 9, so the range check below passes only if a new index
    // was written.
    c.FieldingIndex = 17;
    bowler->SetBowlerDetailsObject();
    EXPECT_EQ(c.fourHitCount_serialHitter + c.fourHitCount_BoundaryBlaster, 0);
    EXPECT_EQ(c.sixHitCount_POWER_HITTER + c.sixHitCount_ThunderBlade, 0);
    EXPECT_EQ(c.Achievement_RunsAtStartOfOver_20, 41);
    EXPECT_EQ(c.Achievement_RunsAtStartOfOver_30, 41);
    EXPECT_EQ(c.InitialMatchRuns, 41);
    EXPECT_EQ(c.WicketsAtStartOfOver, 3);
    EXPECT_TRUE(c.Check_BALL_BLASTER && c.Check_GOLDEN_OVER_BAT);
    EXPECT_EQ(c.THE_DESOLATOR_overWicketCount, 2); // the bowling ones are left alone
    EXPECT_FALSE(c.Check_BATSMEN_DILEMMA);
    EXPECT_GE(c.FieldingIndex, 0); // the computer sets a new field
    EXPECT_LT(c.FieldingIndex, 10);

    // Needed again because the first half set InitialMatchRuns to 41; back at 0, it proves below
    // that the batting side's figures stay alone when the player bowls.
    dirty();
    c.isPlayerBatting = false;
    c.FieldingIndex = 17; // the player's own field stays
    bowler->SetBowlerDetailsObject();
    EXPECT_EQ(c.THE_DESOLATOR_overWicketCount + c.THE_WRECKING_BALL_overWicketCount, 0);
    EXPECT_TRUE(c.Check_BATSMEN_DILEMMA && c.Check_BATSMEN_NIGHTMARE);
    EXPECT_EQ(c.fourHitCount_serialHitter, 3);
    EXPECT_EQ(c.InitialMatchRuns, 0);
    EXPECT_EQ(c.FieldingIndex, 17);
}

TEST_F(BowlerRecordsTest, FieldsOverTheOversCoverSeveralLayouts) {
    match->isPlayerBatting = true;
    std::set<int> layouts;
    // The first call clears OverChange and nothing here sets it again, so the test relies on a
    // field being drawn at every call, not only at a flagged change of over.
    for (int over = 0; over < 60; ++over) {
        bowler->SetBowlerDetailsObject();
        layouts.insert(match->FieldingIndex);
    }
    // At least four different layouts in 60 draws. The set is ordered, so its first and last
    // elements are the lowest and highest index drawn.
    EXPECT_GT(layouts.size(), 3u);
    EXPECT_GE(*layouts.begin(), 0);
    EXPECT_LE(*layouts.rbegin(), 9);
}

TEST_F(BowlerRecordsTest, FunModeBowlsSpinFromTheSpinMarkToTheFirstLayout) {
    manager().isFunMode = true;
    match->isPlayerBatting = true;
    manager().BowlerIndex = 2; // a pace bowler by his record
    // Fast on record, so a spin result can only come from the mode; likewise layout 5 is set
    // beforehand so that 0 has to be written.
    manager().OpponentTeam[2].BowlerBowlingType = BOWLER_TYPE::FAST_BOWLER;
    match->FieldingIndex = 5;
    bowler->SetBowlerDetailsObject();
    EXPECT_EQ(bowler->bowlerType, BOWLER_TYPE::SPIN_BOWLER);
    EXPECT_TRUE(near(body().position(), kSpinMark));
    EXPECT_EQ(match->FieldingIndex, 0);
}

TEST_F(BowlerRecordsTest, EachStyleStartsFromItsMark) {
    struct Case {
        BOWLER_TYPE style;
        glm::vec3 at;
    };
    // Matches neither mark, so staying put can be told from moving to one.
    const glm::vec3 before{3, 0, -60};
    const Case cases[] = {
        {BOWLER_TYPE::FAST_BOWLER, kPaceMark},
        {BOWLER_TYPE::MEDIUM_FAST_BOWLER, kPaceMark},
        {BOWLER_TYPE::SPIN_BOWLER, kSpinMark},
        {BOWLER_TYPE::ALL_ROUNDER, before}, // where the last bowler started
        {BOWLER_TYPE::NONE, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // Each style may move him, so every case starts again from the same spot.
        body().setPosition(before);
        bowler->SetBowlerType(c.style);
        EXPECT_EQ(bowler->bowlerType, c.style);
        EXPECT_TRUE(near(body().position(), c.at));
    }
}

TEST_F(BowlerRecordsTest, LeftArmerIsTheMirrorFacingTheStriker) {
    // Both face the striker (+z); the left-armer's right side is the world's left.
    struct Case {
        BOWLER_HAND_TYPE hand;
        float rightSideX;
    };
    for (const Case& c :
         {Case{BOWLER_HAND_TYPE::LH_BOWLER, -1}, Case{BOWLER_HAND_TYPE::RH_BOWLER, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.hand));
        bowler->setBowlerHandType(c.hand);
        EXPECT_EQ(bowler->bowlerHandType, c.hand);
        const glm::vec3 at = body().position();
        // Taking the position away leaves the pure direction, scale included. For the left-armer,
        // a half-turn about y with a z scale of -1 fits both checks: (0,0,1) flips twice and stays
        // +z, while (1,0,0) flips once and becomes -x.
        EXPECT_TRUE(near(body().transformPoint({0, 0, 1}) - at, {0, 0, 1}));
        EXPECT_TRUE(near(body().transformPoint({1, 0, 0}) - at, {c.rightSideX, 0, 0}));
    }
    // Another value changes nothing.
    bowler->setBowlerHandType(BOWLER_HAND_TYPE::LH_BOWLER);
    // The left arm is set first because its z scale of -1 differs from the right-armer's 1, so a
    // fall-back to the right arm would show.
    bowler->setBowlerHandType(static_cast<BOWLER_HAND_TYPE>(5));
    EXPECT_FLOAT_EQ(body().localScale().z, -1);
}

TEST_F(BowlerRecordsTest, StartBowlerGoesBackToHisMarkIdle) {
    bowler->SetBowlerType(BOWLER_TYPE::SPIN_BOWLER);
    bowler->setCurrentStateTo(BOWLER_STATES::THROWBALL);
    // Moved only after SetBowlerType, which itself puts him on the spin mark; without this step
    // the last check would hold even if StartBowler moved nothing.
    body().setPosition({2.5f, 0, -24.6f}); // where the follow-through ends
    bowler->StartBowler();
    EXPECT_EQ(bowler->currentState, BOWLER_STATES::IDLE);
    EXPECT_TRUE(near(body().position(), kSpinMark));
}

// The real match scene gives the bowler both marks, the spinner's nearer the stumps.
TEST(BowlerMarks, TheMatchSceneHasBothRunUpMarks) {
    engine::EngineConfig config;
    config.headless = true;
    config.window = false;
    config.assetRoot = BOUNDARY_TEST_ASSETS;
    auto eng = std::make_unique<engine::Engine>(config);
    eng->world.registerScene("InGame", app::buildInGameScene);
    eng->world.loadSceneNow("InGame");
    GameObject* figure = eng->world.find("Bowler");
    ASSERT_NE(figure, nullptr);
    // Added only when the scene's figure has none, so that he never carries two.
    if (!figure->getComponent<BowlerScript>()) figure->addComponent<BowlerScript>();
    eng->frame();

    BowlerScript* bowler = BowlerScript::SharedInstance();
    ASSERT_NE(bowler, nullptr);
    ASSERT_NE(bowler->FastBowlerPos, nullptr);
    ASSERT_NE(bowler->SpinBowlerPos, nullptr);
    const glm::vec3 pace = bowler->FastBowlerPos->transform().position();
    const glm::vec3 spin = bowler->SpinBowlerPos->transform().position();
    // He bowls towards +z, so a smaller z is further back. With the spin mark below -29.46 and the
    // pace mark below that, checking the spin mark against the stumps covers both.
    EXPECT_LT(pace.z, spin.z); // both behind the bowler's stumps, the pace mark further back
    EXPECT_LT(spin.z, -29.46f);
    bowler->SetBowlerType(BOWLER_TYPE::MEDIUM_FAST_BOWLER);
    EXPECT_TRUE(near(bowler->transform().position(), pace));
}

} // namespace
