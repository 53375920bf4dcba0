// The match set-up screen, driven through the real dispatcher with mouse taps on a
// 960 x 640 screen (canvas units are pixels here): team cycling, the option arrows, the
// hand-over at next in both variants, and the way back.
#include "shell/game_manager.h"
#include "tests/framework/framework_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// GoogleTest finds PrintTo through the namespace of the argument's type, so this overload stays at
// global scope beside GAME_STATE and outside the unnamed namespace. Being static, it does not
// clash at link time with the same helper in the settings tests.
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace shell_test;

// Centres of the screen's controls.
constexpr glm::vec2 kPlayerLeft{81, 276}, kPlayerRight{226, 276};
constexpr glm::vec2 kOpponentLeft{687, 274}, kOpponentRight{832, 274};
constexpr glm::vec2 kGroundLeft{40, 414}, kGroundRight{323, 414};
constexpr glm::vec2 kOversLeft{388, 429}, kOversRight{588, 429};
constexpr glm::vec2 kDifficultyLeft{653, 428}, kDifficultyRight{853, 428};
constexpr glm::vec2 kModeLeft{388, 529}, kModeRight{588, 529};
constexpr glm::vec2 kControlLeft{638, 528}, kControlRight{873, 528};
constexpr glm::vec2 kNext{929, 610}, kBack{30, 605};

// Each test gets its own engine and data directory, while the pictures are written once per suite
// and shared through root_. Tests enter the screen through openQuickMatch or openTournament, then
// tap controls and read the manager's fields, the stored prefs and the last repaint.
class SelectTeamTest : public GameManagerFixture {
  protected:
    SelectTeamTest() : GameManagerFixture(2) {}

    // The process id in the path keeps test processes that run side by side apart.
    // SelectTeamWithoutMatchScene inherits this function and its teardown, so the directory is
    // written again for that suite.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("boundary_select_team_" + std::to_string(getpid()));
        // A team's flag is found by stepping its index from the Chennai flag: team 0 is Chennai
        // itself, team 1 Delhi and team 7 Hyderabad. Each picture needs a file of its own so that
        // drawn() can tell the flags apart by texture.
        for (int team = 0; team < kTeamCount; ++team)
            framework_test::writePng(root_ / "TEXTURES" /
                                         (std::string(imageTypeName(
                                              imageTypeAfter(IMAGE_TYPE::RZ_FLAGS_CHENNAI, team))) +
                                          ".png"),
                                     8, 8);
        // GroundIndex counts from 0 and the picture names from 1, so index 2 shows
        // TOV_TEX_GROUND_3.
        for (const char* name : {"TOV_TEX_GROUND_1", "TOV_TEX_GROUND_2", "TOV_TEX_GROUND_3"})
            framework_test::writePng(root_ / "TEXTURES" / (std::string(name) + ".png"), 8, 8);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Counting run_ up gives each test an empty data directory. The hasKey checks rely on that: a
    // key stored by an earlier test would otherwise still be found.
    void SetUp() override {
        startEngine(root_, root_ / ("data_" + std::to_string(++run_)));
        ASSERT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    }
    void setUpWorld() override {
        matchLoads_ = std::make_shared<int>(0);
        engine_->world.registerScene("MainMenu", [](engine::World&) {});
        // Without this registration the engine knows no "InGame" scene, the situation
        // SelectTeamWithoutMatchScene sets up by overriding the hook.
        if (withMatchScene())
            engine_->world.registerScene("InGame",
                                         [count = matchLoads_](engine::World&) { ++*count; });
        manager_ = &addManagerObject(engine_->world);
    }
    virtual bool withMatchScene() const { return true; }

    // The quick match as the player opens it: the main menu's button.
    void openQuickMatch() {
        tap(kMenuQuickMatch);
        ASSERT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
        ASSERT_EQ(manager_->DataPrefix, "Q");
    }
    // A tournament match in `round`, with the pairing the fixture gave.
    void openTournament(int round, int player, int opponent, int ground) {
        // The fixture is written straight into the manager's tournament fields, so no earlier
        // tournament screen has to be played through. The quick-match fields such as
        // playerTeamIndex are left alone on purpose, because the tests check when they change.
        manager_->isPlayingTournament = true;
        manager_->DataPrefix = "T";
        manager_->playerTournamentRoundIndex = round;
        manager_->TournamentplayerTeamIndex = player;
        manager_->TournamentOppenentTeamIndex = opponent;
        manager_->TourGroundIndex = ground;
        // Passing through the points table makes it the state that was left for this screen, also
        // when a test calls the helper again with the selection screen already open.
        GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
        frames();
    }
    // Looks for the image's texture among the draw commands of the last repaint, so a test that
    // sets fields by hand must run frames() first. The null check stops a command without a
    // texture from matching an image that has none; such an image counts as not drawn.
    bool drawn(IMAGE_TYPE image) {
        const engine::TexturePtr texture = Images::getTexture(image);
        for (const auto& command : engine_->gui().lastRepaint())
            if (texture && command.texture == texture.get()) return true;
        return false;
    }

    static fs::path root_;
    static int run_;
    std::shared_ptr<int> matchLoads_;
    GameManager* manager_ = nullptr;
};

fs::path SelectTeamTest::root_;
int SelectTeamTest::run_ = 0;

// The rows cover a plain step, a wrap, a skip and a wrap that lands on the other side. From 6 with
// 7 taken, next passes 7 and wraps to 0; from 0 with 7 taken, previous wraps to 7, which is taken,
// and goes on to 6.
TEST(SelectTeamCycling, TeamStepsSkipTheOtherSideAndWrapAround) {
    struct Case {
        int index, other, previous, next;
    };
    for (const Case& c : std::vector<Case>{{6, 7, 5, 0},
                                           {1, 0, 7, 2},
                                           {0, 7, 6, 1},
                                           {7, 0, 6, 1},
                                           {0, 1, 7, 2},
                                           {3, 4, 2, 5},
                                           {5, 4, 3, 6},
                                           {7, 6, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " other " << c.other);
        EXPECT_EQ(GameManager::PreviousTeamIndex(c.index, c.other), c.previous);
        EXPECT_EQ(GameManager::NextTeamIndex(c.index, c.other), c.next);
    }
}

TEST(SelectTeamCycling, SevenStepsEitherWayVisitEveryOtherTeamOnceAndComeBack) {
    for (int other = 0; other < kTeamCount; ++other) {
        for (int start = 0; start < kTeamCount; ++start) {
            if (start == other) continue;
            // Both functions are static members with the same signature, so plain function
            // pointers let one loop body check the two directions.
            for (auto step : {&GameManager::NextTeamIndex, &GameManager::PreviousTeamIndex}) {
                std::set<int> seen;
                int index = start;
                // With one of the eight teams taken, seven remain, the start among them. From 6
                // with 7 taken, next gives 0, 1, 2, 3, 4, 5 and 6: seven different teams, ending
                // where it began.
                for (int i = 0; i < kTeamCount - 1; ++i) {
                    index = step(index, other);
                    ASSERT_GE(index, 0);
                    ASSERT_LT(index, kTeamCount);
                    // This is checked at each step, because a pass through the taken team would
                    // put both sides on the same team even if the round still ended at the start.
                    ASSERT_NE(index, other) << "start " << start;
                    seen.insert(index);
                }
                EXPECT_EQ(index, start);
                EXPECT_EQ(seen.size(), std::size_t(kTeamCount - 1));
            }
        }
    }
}

// A quick match opens with the player on team 0 and the opponent on team 1. The taps then bring
// each side up against the other's team, so both the wrap and the skip are seen through the real
// buttons.
TEST_F(SelectTeamTest, TeamArrowsChangeTheTeamsAndTheirFlagsButNeverMatchThem) {
    openQuickMatch();
    EXPECT_TRUE(drawn(IMAGE_TYPE::RZ_FLAGS_CHENNAI));
    EXPECT_TRUE(drawn(IMAGE_TYPE::RZ_FLAGS_DELHI));
    EXPECT_TRUE(drewText(manager_->TempTeamName[0]));

    // Opponent 1: the player's left arrow from 0 wraps to 7.
    tap(kPlayerLeft);
    EXPECT_EQ(manager_->playerTeamIndex, 7);
    EXPECT_TRUE(drawn(IMAGE_TYPE::RZ_FLAGS_HYDERABAD));
    EXPECT_FALSE(drawn(IMAGE_TYPE::RZ_FLAGS_CHENNAI));
    // The opponent's right arrow from 1 onwards: 2 ... 6, then past the player to 0.
    for (int i = 0; i < 5; ++i)
        tap(kOpponentRight);
    EXPECT_EQ(manager_->opponentTeamIndex, 6);
    tap(kOpponentRight);
    // The player holds 7, so the step from 6 skips it and wraps to 0. The left arrow then undoes
    // this, wrapping from 0 to 7 and skipping on to 6.
    EXPECT_EQ(manager_->opponentTeamIndex, 0);
    tap(kOpponentLeft);
    EXPECT_EQ(manager_->opponentTeamIndex, 6);
    tap(kPlayerRight);
    EXPECT_EQ(manager_->playerTeamIndex, 0);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
}

// Each row's accessor returns a reference to the manager's field, which lets one loop both reset
// and read options that live in different members.
TEST_F(SelectTeamTest, OptionArrowsWrapAtBothEndsAndShowTheChoice) {
    struct Case {
        const char* option;
        glm::vec2 left, right;
        int count;
        std::function<int&(GameManager&)> field;
    };
    const std::vector<Case> cases{
        {"ground", kGroundLeft, kGroundRight, 3,
         [](GameManager& m) -> int& { return m.GroundIndex; }},
        {"overs", kOversLeft, kOversRight, 4, [](GameManager& m) -> int& { return m.OverIndex; }},
        {"difficulty", kDifficultyLeft, kDifficultyRight, 3,
         [](GameManager& m) -> int& { return m.DifficultyIndex; }},
        {"mode", kModeLeft, kModeRight, 3, [](GameManager& m) -> int& { return m.TempMode; }},
        {"control", kControlLeft, kControlRight, 3,
         [](GameManager& m) -> int& { return m.controlCount; }},
    };
    openQuickMatch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        int& value = c.field(*manager_);
        // Starting from 0 makes the run independent of the option's default. With three choices
        // the value goes 0, left to 2, right to 0, then 1, 2 and back to 0.
        value = 0;
        tap(c.left);
        EXPECT_EQ(value, c.count - 1);
        tap(c.right);
        EXPECT_EQ(value, 0);
        for (int i = 1; i < c.count; ++i)
            tap(c.right);
        EXPECT_EQ(value, c.count - 1);
        tap(c.right);
        EXPECT_EQ(value, 0);
    }
    // The values are set directly and differ from the zeros the loop left behind, so the picture
    // and texts found below must come from a repaint that read the new indices.
    manager_->GroundIndex = 2;
    manager_->OverIndex = 3;
    manager_->DifficultyIndex = 1;
    manager_->TempMode = 2;
    manager_->controlCount = 1;
    frames();
    EXPECT_TRUE(drawn(IMAGE_TYPE::TOV_TEX_GROUND_3));
    for (const std::string& text :
         {manager_->TempGroundName[2], std::string("20"), std::string("MEDIUM"),
          std::string("Bat-Ball"), std::string("Tap Control")})
        EXPECT_TRUE(drewText(text)) << text;
    // The joystick from the settings shows as such, and an arrow there and back keeps it.
    manager_->controlCount = 2;
    frames();
    EXPECT_TRUE(drewText("Joystick Control"));
    tap(kControlRight);
    EXPECT_EQ(manager_->controlCount, 0);
    tap(kControlLeft);
    EXPECT_EQ(manager_->controlCount, 2);
    // A damaged value shows and steps from the nearer end.
    manager_->controlCount = 9;
    frames();
    EXPECT_TRUE(drewText("Joystick Control"));
    // The 9 is first taken as the last choice, 2, and the step right from there wraps to 0.
    tap(kControlRight);
    EXPECT_EQ(manager_->controlCount, 0);
}

// Next has to store the choices under the "Q" prefix, set the control flags, fill both squads and
// load the match scene. The three rows pair each mode with a different control so both mappings
// are covered in one pass.
TEST_F(SelectTeamTest, QuickMatchNextHandsOverEveryChoiceForEachMode) {
    struct Case {
        int mode;
        int battingOnly, bowlingOnly, battingBowling, playerBatting;
        int control; // swipe, tap, joystick
        bool buttonMode, joystickMode;
    };
    // -5 stands for "left as it was": bat and ball leaves the batting side to the toss.
    for (const Case& c : std::vector<Case>{{0, 1, 0, 0, 1, 0, false, false},
                                           {1, 0, 1, 0, 0, 1, true, false},
                                           {2, 0, 0, 1, -5, 2, false, true}}) {
        SCOPED_TRACE(c.mode);
        // The previous round ended in INGAME, and openQuickMatch taps a main menu button, so the
        // menu has to be up again first.
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        frames();
        openQuickMatch();
        prefs().setInt("QisPlayerBatting", -5);
        manager_->playerTeamIndex = 5;
        manager_->opponentTeamIndex = 2;
        manager_->GroundIndex = 1;
        manager_->OverIndex = 3;
        manager_->DifficultyIndex = 2;
        manager_->TempMode = c.mode;
        manager_->controlCount = c.control;
        // Both flags start as the opposite of what is expected, so they can only match if next
        // really wrote them.
        manager_->isButtonMode = !c.buttonMode;
        manager_->isJoyStickMode = !c.joystickMode;
        const int loadsBefore = *matchLoads_;
        tap(kNext);

        EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
        EXPECT_EQ(*matchLoads_, loadsBefore + 1);
        EXPECT_EQ(prefs().getInt("QplayerTeamIndex", -1), 5);
        EXPECT_EQ(prefs().getInt("QopponentTeamIndex", -1), 2);
        EXPECT_EQ(prefs().getInt("QGroundIndex", -1), 1);
        // Over choice 3 is stored as 20 overs and sets OverLimit to 4. In the tournament test
        // below, choice 0 gives 3 overs and a limit of 1.
        EXPECT_EQ(prefs().getInt("QTotalOversToPlay", -1), 20);
        EXPECT_EQ(manager_->OverLimit, 4);
        EXPECT_EQ(prefs().getInt("DifficultyIndex", -1), 2);
        // Difficulty is stored without the match prefix, so quick matches and tournaments share
        // one key.
        EXPECT_FALSE(prefs().hasKey("QDifficultyIndex"));
        EXPECT_EQ(prefs().getInt("QisBattingOnly", -1), c.battingOnly);
        EXPECT_EQ(prefs().getInt("QisBowlingOnly", -1), c.bowlingOnly);
        EXPECT_EQ(prefs().getInt("QisBattingBowling", -1), c.battingBowling);
        EXPECT_EQ(prefs().getInt("QisPlayerBatting", -1), c.playerBatting);
        EXPECT_EQ(manager_->isButtonMode, c.buttonMode);
        EXPECT_EQ(manager_->isJoyStickMode, c.joystickMode);
        // The sizes are asserted before members are read, since indexing an empty squad would be
        // undefined behaviour.
        ASSERT_EQ(manager_->PlayerTeam.size(), std::size_t(kSquadSize));
        ASSERT_EQ(manager_->OpponentTeam.size(), std::size_t(kSquadSize));
        EXPECT_EQ(manager_->PlayerTeam[0].Name, manager_->GetTeamInfo(5)[0].Name);
        EXPECT_EQ(manager_->OpponentTeam[10].Name, manager_->GetTeamInfo(2)[10].Name);
    }
}

// The screen must show the pairing from the tournament fields and ignore the arrows that would
// change it. Round indices start at 0, so round 1 reads "GROUP MATCH 2".
TEST_F(SelectTeamTest, TournamentShowsTheFixtureAndFixesMatchLengthAfterTheFirstRound) {
    openTournament(/*round*/ 1, /*player*/ 4, /*opponent*/ 6, /*ground*/ 2);
    EXPECT_TRUE(drawn(IMAGE_TYPE::RZ_FLAGS_KOLKATTA));
    EXPECT_TRUE(drawn(IMAGE_TYPE::RZ_FLAGS_BANGALORE));
    EXPECT_TRUE(drawn(IMAGE_TYPE::TOV_TEX_GROUND_3));
    EXPECT_FALSE(drewText("Mode "));
    EXPECT_TRUE(drewText("GROUP MATCH 2"));
    // Overs and difficulty sit at a middle choice, where a live arrow would have room to move
    // either way.
    manager_->OverIndex = 1;
    manager_->DifficultyIndex = 1;
    manager_->TempMode = 0;
    for (glm::vec2 at :
         {kPlayerLeft, kPlayerRight, kOpponentLeft, kOpponentRight, kGroundLeft, kGroundRight,
          kOversLeft, kOversRight, kDifficultyLeft, kDifficultyRight, kModeLeft, kModeRight})
        tap(at);
    // The flags of 4 and 6 are on the screen, yet the quick-match fields keep their opening values
    // 0, 1 and 0. Showing a fixture does not copy it; next does.
    EXPECT_EQ(manager_->playerTeamIndex, 0);
    EXPECT_EQ(manager_->opponentTeamIndex, 1);
    EXPECT_EQ(manager_->GroundIndex, 0);
    EXPECT_EQ(manager_->OverIndex, 1);
    EXPECT_EQ(manager_->DifficultyIndex, 1);
    EXPECT_EQ(manager_->TempMode, 0);
    // The controls stay open in every round.
    manager_->controlCount = 0;
    tap(kControlRight);
    EXPECT_EQ(manager_->controlCount, 1);

    // In the first round the overs and difficulty can still be chosen.
    openTournament(0, 4, 6, 2);
    tap(kOversRight);
    tap(kDifficultyLeft);
    EXPECT_EQ(manager_->OverIndex, 2);
    EXPECT_EQ(manager_->DifficultyIndex, 0);

    // The knock-out matches say which they are; a quick match says nothing of a round.
    openTournament(3, 4, 1, 0);
    EXPECT_TRUE(drewText("SEMI-FINAL"));
    openTournament(4, 4, 2, 1);
    EXPECT_TRUE(drewText("FINAL"));
    // "SEMI-FINAL" contains "FINAL", so its absence is what tells the final's caption from the one
    // before.
    EXPECT_FALSE(drewText("SEMI-FINAL"));
    manager_->isPlayingTournament = false;
    frames();
    EXPECT_FALSE(drewText("FINAL"));
}

// Next in a tournament forces bat and ball whatever TempMode holds, and copies the fixture's teams
// into playerTeamIndex and opponentTeamIndex, from which the squads follow.
TEST_F(SelectTeamTest, TournamentNextPlaysBatAndBallWithTheFixturePairing) {
    openTournament(0, 4, 6, 2);
    manager_->OverIndex = 0;
    manager_->DifficultyIndex = 1;
    manager_->TempMode = 0; // a quick match's bat-only choice must not leak in
    manager_->Tournament_PopUp_Flag = false;
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
    EXPECT_EQ(*matchLoads_, 1);
    EXPECT_EQ(prefs().getInt("TisBattingOnly", -1), 0);
    EXPECT_EQ(prefs().getInt("TisBowlingOnly", -1), 0);
    EXPECT_EQ(prefs().getInt("TisBattingBowling", -1), 1);
    // The batting side, the teams and the ground get no "T" keys here, unlike their "Q"
    // counterparts in a quick match. Code that reads them back must not expect them after this
    // step.
    EXPECT_FALSE(prefs().hasKey("TisPlayerBatting"));
    EXPECT_FALSE(prefs().hasKey("TplayerTeamIndex"));
    EXPECT_FALSE(prefs().hasKey("TGroundIndex"));
    EXPECT_EQ(prefs().getInt("TTotalOversToPlay", -1), 3);
    EXPECT_EQ(manager_->OverLimit, 1);
    EXPECT_EQ(prefs().getInt("DifficultyIndex", -1), 1);
    EXPECT_EQ(manager_->playerTeamIndex, 4);
    EXPECT_EQ(manager_->opponentTeamIndex, 6);
    EXPECT_TRUE(manager_->Tournament_PopUp_Flag);
    ASSERT_EQ(manager_->OpponentTeam.size(), std::size_t(kSquadSize));
    EXPECT_EQ(manager_->OpponentTeam[0].Name, manager_->GetTeamInfo(6)[0].Name);
}

// The same button leads to different places depending on isPlayingTournament, and neither way may
// load the match scene.
TEST_F(SelectTeamTest, BackLeadsToTheMenuFromAQuickMatchAndToTheWarningFromATournament) {
    openQuickMatch();
    tap(kBack);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);

    openTournament(1, 0, 3, 0);
    tap(kBack);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::WARN_POP_UP);
    EXPECT_EQ(*matchLoads_, 0);
}

class SelectTeamWithoutMatchScene : public SelectTeamTest {
    bool withMatchScene() const override { return false; }
};

// With no scene to load, next must give up before it changes anything: the state stays, isLoading
// is false, no overs are stored and the squad remains empty. A partial hand-over would leave
// stored match data for a match that never began.
TEST_F(SelectTeamWithoutMatchScene, NextStaysOnTheScreenAndHandsNothingOver) {
    openQuickMatch();
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
    EXPECT_FALSE(manager_->isLoading);
    EXPECT_FALSE(prefs().hasKey("QTotalOversToPlay"));
    EXPECT_TRUE(manager_->PlayerTeam.empty());
}

} // namespace
