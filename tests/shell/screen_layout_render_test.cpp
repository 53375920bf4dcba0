// The menu and match screens as drawn with the game's own pictures and font at 960 x 640:
// every caption and list row lies inside the frame of the panel it is drawn on, with a
// little air and clear of the team flags, and each screen matches its committed picture. Rendered
// in-process, so the screens that need a match are reached by setting the score the match would
// leave.
#include "framework/game_states.h"
#include "framework/images.h"
#include "platform/gui/gui.h"
#include "tests/shell/game_manager_fixture.h"
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::GuiDrawCommand;

// The inside of a framed panel picture, as fractions of the picture: the generator draws
// the frame a few pixels in from the edges, with the drop shadow below.
struct FrameInsets {
    IMAGE_TYPE picture;
    float left, top, right, bottom;
};
constexpr FrameInsets kPanels[] = {
    {IMAGE_TYPE::RZ_TEX_TRANSPERANCY, 14.0f / 730, 12.0f / 332, 14.0f / 730, 18.0f / 332},
    {IMAGE_TYPE::TOV_TEX_SETTINGS_BG, 15.0f / 692, 13.0f / 350, 15.0f / 692, 19.0f / 350},
};
constexpr float kAir = 2.0f; // text closer than this to a frame touches it

struct Box {
    float x0, y0, x1, y1;
    bool contains(const Box& b, float air) const {
        return b.x0 >= x0 + air && b.y0 >= y0 + air && b.x1 <= x1 - air && b.y1 <= y1 - air;
    }
    bool containsPoint(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool overlaps(const Box& b) const { return b.x0 < x1 && b.x1 > x0 && b.y0 < y1 && b.y1 > y0; }
    float area() const { return (x1 - x0) * (y1 - y0); }
};

Box boxOf(const engine::Rect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

std::string describe(const Box& b) {
    return "(" + std::to_string(int(b.x0)) + ", " + std::to_string(int(b.y0)) + ") - (" +
           std::to_string(int(b.x1)) + ", " + std::to_string(int(b.y1)) + ")";
}

class ScreenLayout : public shell_test::GameManagerFixture {
  protected:
    ScreenLayout() : GameManagerFixture(10) {}

    void SetUp() override {
        startEngine(BOUNDARY_TEST_ASSETS, dir_ / "data", /*drawn=*/true);
        GameManager& gm = manager();
        gm.DataPrefix = "Q";
        // KOLKATTA, the longest name, against MUMBAI over five overs.
        gm.playerTeamIndex = 4;
        gm.opponentTeamIndex = 3;
        gm.PlayerTeam = gm.GetTeamInfo(4);
        gm.OpponentTeam = gm.GetTeamInfo(3);
        prefs().setInt("QTotalOversToPlay", 5);
    }
    void setUpWorld() override {
        engine_->world.registerScene("MainMenu", [](engine::World& world) {
            world.createObject("Main Camera").addComponent<engine::AudioSource>();
            addManagerObject(world);
        });
        engine_->world.loadSceneNow("MainMenu");
    }

    void show(GAME_STATE state) {
        GameStates::SetCurrent_State_TO(state);
        frames(10);
    }

    // Every framed panel of the last repaint with the inside of its frame, the largest
    // first (boxes drawn with the panel picture inside a bigger one are content).
    std::vector<std::pair<Box, Box>> panels() const {
        std::vector<std::pair<Box, Box>> found;
        for (const FrameInsets& p : kPanels) {
            const engine::TexturePtr texture = Images::getTexture(p.picture);
            for (const GuiDrawCommand& c : engine_->gui().lastRepaint()) {
                if (!texture || c.texture != texture.get()) continue;
                const Box outer = boxOf(c.screenRect);
                const float w = outer.x1 - outer.x0, h = outer.y1 - outer.y0;
                found.push_back({outer,
                                 {outer.x0 + w * p.left, outer.y0 + h * p.top,
                                  outer.x1 - w * p.right, outer.y1 - h * p.bottom}});
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.first.area() > b.first.area(); });
        return found;
    }

    // Each text and list row whose middle lies on the screen's main panel lies inside its
    // frame. Returns how many were checked, so a screen that drew nothing fails.
    int expectInsideTheFrame() const {
        const auto found = panels();
        EXPECT_FALSE(found.empty()) << "no framed panel drawn";
        if (found.empty()) return 0;
        const auto [outer, inner] = found.front();
        const engine::TexturePtr strip =
            Images::getTexture(IMAGE_TYPE::RZ_TEX_PLAYER_DETAILS_OUTER_STRIP);
        // The team flags, which no caption may sit under.
        std::vector<Box> flags;
        for (int team = 0; team < kTeamCount; ++team) {
            const engine::TexturePtr flag =
                Images::getTexture(imageTypeAfter(IMAGE_TYPE::RZ_FLAGS_CHENNAI, team));
            for (const GuiDrawCommand& c : engine_->gui().lastRepaint())
                if (flag && c.texture == flag.get()) flags.push_back(boxOf(c.screenRect));
        }
        int checked = 0;
        for (const GuiDrawCommand& c : engine_->gui().lastRepaint()) {
            if (c.kind == GuiDrawCommand::Kind::Text) {
                for (const Box& flag : flags)
                    EXPECT_FALSE(flag.overlaps(boxOf(c.screenRect)))
                        << "\"" << c.text << "\" at " << describe(boxOf(c.screenRect))
                        << " lies under the flag at " << describe(flag);
            }
            const bool text = c.kind == GuiDrawCommand::Kind::Text;
            const bool row = strip && c.texture == strip.get();
            if (!text && !row) continue;
            const Box b = boxOf(c.screenRect);
            if (!outer.containsPoint((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2)) continue;
            ++checked;
            EXPECT_TRUE(inner.contains(b, text ? kAir : 0.0f))
                << (text ? "\"" + c.text + "\"" : std::string("a list row")) << " at "
                << describe(b) << " crosses the frame " << describe(inner);
        }
        return checked;
    }

    void expectMatchesReference(const char* name) {
        const fs::path shot = dir_ / (std::string(name) + ".png");
        ASSERT_TRUE(engine_->saveScreenshot(shot));
        EXPECT_TRUE(testing_support::matchesReference(shot, name));
    }

    testing_support::TempDir dir_;
};

// The result has no panel: its picture fills the middle and the margin sits under it,
// clear of the next control.
TEST_F(ScreenLayout, TheResultShowsTheMarginUnderItsPicture) {
    GameManager& gm = manager();
    gm.isPlayerBatting = true;
    gm.isPlayerTeamWin = false;
    gm.TargetRuns = 150;
    gm.CurrentMatchRuns = 130;
    gm.WicketCount = 10;
    show(GAME_STATE::GAME_DECISION);
    bool found = false;
    for (const GuiDrawCommand& c : engine_->gui().lastRepaint()) {
        if (c.kind != GuiDrawCommand::Kind::Text || c.text != "BY 19 RUNS") continue;
        found = true;
        const Box b = boxOf(c.screenRect);
        EXPECT_GE(b.y0, 473.0f) << "under the result picture";
        EXPECT_LE(b.x1, 860.0f) << "clear of the next control";
        EXPECT_NEAR((b.x0 + b.x1) / 2, 480.0f, 2.0f) << "centred";
    }
    EXPECT_TRUE(found);
    const auto pictures = drawsOf(IMAGE_TYPE::TOV_TEX_DECISION_LOSE);
    ASSERT_EQ(pictures.size(), 1u);
    const Box picture = boxOf(pictures.front().screenRect);
    EXPECT_NEAR((picture.x0 + picture.x1) / 2, 480.0f, 2.0f) << "the picture is centred too";
    expectMatchesReference("result_lost");
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

// A screen: how to reach it, and its committed picture.
struct LayoutCase {
    const char* name;
    void (*prepare)(GameManager&, engine::Prefs&);
    GAME_STATE state;
};

class ScreenLayoutOf : public ScreenLayout, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScreenLayoutOf, KeepsItsTextInsideThePanel) {
    const LayoutCase& c = GetParam();
    c.prepare(manager(), prefs());
    show(c.state);
    EXPECT_GT(expectInsideTheFrame(), 0);
    expectMatchesReference(c.name);
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

void playerBats(GameManager&, engine::Prefs& store) {
    store.setInt("QisPlayerBatting", 1);
}
void playerBowls(GameManager&, engine::Prefs& store) {
    store.setInt("QisPlayerBatting", 0);
}
// The tenth wicket's batsman is to come: ten of the eleven are out or at the crease.
void tenDown(GameManager& gm, engine::Prefs& store) {
    store.setInt("QisPlayerBatting", 1);
    for (int i = 0; i < 10; ++i) {
        Player_Details& p = gm.PlayerTeam[static_cast<std::size_t>(i)];
        p.BatsmanRuns = 3 * i + 1;
        p.BallsPlayed = 2 * i + 3;
        if (i == 9) {
            p.isAvailable = false;
            continue;
        }
        p.isOut = true;
        p.outStatus = "c Pilgrove b Orlani";
    }
}
void inningsBreak(GameManager& gm, engine::Prefs& store) {
    store.setInt("QisPlayerBatting", 1);
    gm.CurrentMatchRuns = 148;
    gm.WicketCount = 6;
    gm.PlayerTeam[0].BatsmanRuns = 64;
    gm.PlayerTeam[0].BallsPlayed = 38;
}
void standings(GameManager& gm, engine::Prefs&) {
    gm.isPlayerInGroupA = true;
}
void resumedTournament(GameManager& gm, engine::Prefs&) {
    gm.isPlayerInGroupA = true;
    gm.Tournament_PopUp_Flag = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}
void quickMatch(GameManager& gm, engine::Prefs&) {
    gm.isPlayingTournament = false;
}

// The questions over the main menu, which has no panel of its own.
void returnQuestion(GameManager&, engine::Prefs&) {
    GUIManager::SharedInstance()->mainMenuPopupShowing = true;
    GUIManager::SharedInstance()->mainMenuPopupState = GAME_STATE::MAIN_MENU;
}
void exitQuestion(GameManager& gm, engine::Prefs&) {
    gm.store_popup_exit = true;
}
// A quick match left in its fourth over: the resume question with its score.
void savedQuickMatch(GameManager& gm, engine::Prefs& store) {
    gm.DataPrefix = "Q";
    store.setInt("QCurrentMatchRunsSET", 148);
    store.setInt("QWicketCountSET", 6);
    store.setInt("QNoOfOversDoneSET", 17);
    store.setInt("QgoodBallCnt", 4);
}
void tournamentUnderWay(GameManager& gm, engine::Prefs&) {
    gm.isPlayingTournament = true;
}
void notQualified(GameManager& gm, engine::Prefs&) {
    gm.isPlayingTournament = true;
    gm.TournamentLoseFlag = true;
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ScreenLayoutOf,
    ::testing::Values(LayoutCase{"return_popup", returnQuestion, GAME_STATE::MAIN_MENU},
                      LayoutCase{"exit_question", exitQuestion, GAME_STATE::MAIN_MENU},
                      LayoutCase{"warning_popup", tournamentUnderWay, GAME_STATE::WARN_POP_UP},
                      LayoutCase{"pause_return_popup", tournamentUnderWay,
                                 GAME_STATE::PAUSE_TO_MAIN_MENU},
                      LayoutCase{"not_qualified_popup", notQualified, GAME_STATE::GAME_DECISION},
                      LayoutCase{"resume_prompt", savedQuickMatch, GAME_STATE::GAMEDATASAVE_POPUP}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Shell, ScreenLayoutOf,
    ::testing::Values(
        LayoutCase{"opening_pair_choice", playerBats, GAME_STATE::START_BATSMAN_SELECT_SCREEN},
        LayoutCase{"incoming_batsman", tenDown, GAME_STATE::BATSMAN_SELECT_SCREEN},
        LayoutCase{"bowler_choice", playerBowls, GAME_STATE::BOWLER_SELECT_SCREEN},
        LayoutCase{"innings_break", inningsBreak, GAME_STATE::INNINGS_END},
        LayoutCase{"scorecard", playerBats, GAME_STATE::SCORE_BOARD},
        LayoutCase{"points_table", standings, GAME_STATE::GROUP_POINTS_TABLE},
        LayoutCase{"tournament_popup", resumedTournament, GAME_STATE::GROUP_POINTS_TABLE},
        LayoutCase{"match_setup", quickMatch, GAME_STATE::SELECT_TEAM},
        LayoutCase{"leaderboard", quickMatch, GAME_STATE::TOV_COMMINGSOON},
        LayoutCase{"pause_menu", quickMatch, GAME_STATE::PAUSE_MENU}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
