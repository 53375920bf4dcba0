// The three screens that stop a match to choose who comes next: the opening pair before
// an innings, the incoming batsman after a wicket and the bowler of the next over. The
// player chooses for his own side by tapping a row; for the computer's side the screen
// chooses itself on its first pass and carries on after a short pause, unless next is
// pressed first. The rules of who may be chosen live in player_selection.cpp.
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "shell/game_manager.h"
#include "shell/player_selection.h"

#include <algorithm>
#include <string>

namespace {

const glm::vec4 kWhite{1.0f};
// Eleven rows of the longest list fit inside the panel's frame.
constexpr int kRowStep = 35;
constexpr float kRowHeight = 33.0f;
constexpr int kRowTextSize = 16;
constexpr int kOpenersTop = 141;      // the opening pair's first row
constexpr int kIncomingTop = 155;     // the incoming batsman's first row, under RUNS and BALLS
constexpr float kOpenersDelay = 1.2f; // the computer's openers walk out quickly
constexpr float kChoiceDelay = 4.0f;  // time to read the computer's other choices

// The team index is an offset from the first flag. The clamp turns -1 into the first team and an
// index past the end into the last one, so no image outside the flags is asked for.
IMAGE_TYPE flagOf(int teamIndex) {
    return imageTypeAfter(IMAGE_TYPE::RZ_FLAGS_CHENNAI, std::clamp(teamIndex, 0, kTeamCount - 1));
}

void rowText(float x, float y, float w, const std::string& text, int size = kRowTextSize) {
    gui::Label(x, y, w, 45, text, size, kWhite, engine::TextAnchor::UpperLeft);
}

// A list row, inside the panel's frame on both sides.
void rowStrip(float y) {
    gui::DrawTexture(34, y, 892, kRowHeight, IMAGE_TYPE::RZ_TEX_PLAYER_DETAILS_OUTER_STRIP);
    gui::DrawTexture(36, y, 888, kRowHeight, IMAGE_TYPE::RZ_TEX_PLAYER_DETAILS_INNER_STRIP);
}

// The background, the panel, the listed team's flag and the rule under its name.
void drawFrame(int teamIndex) {
    gui::isBackKeyPressed = false; // the back key does nothing during the choice
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(15, 40, 930, 532, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::DrawTexture(38, 58, 80, 55, flagOf(teamIndex)); // inside the frame's corner
    gui::DrawTexture(32, 125, 900, 3, IMAGE_TYPE::RZ_TEX_MM_THINLINE_NORMAL);
}

// Hands the pair at the crease (BatsManIndex, RunnerIndex) to the batsman controller.
void giveBatsmanController() {
    // Without a match controller or a batsman instance nothing is handed over, and the indexes
    // simply stay in GameManager.
    if (!GameManager::matchControllerExists()) return;
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance())
        batsman->setBatsManDetailsObject();
}

// Hands BowlerIndex to the bowler controller.
void giveBowlerController() {
    if (!GameManager::matchControllerExists()) return;
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();
}

// The match's own state when a selection screen hands play back.
void setInMatchStateEnteringGround() {
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
        match->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_ENTERING_GROUND);
}
void setInMatchStateShowPitch() {
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
        match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

// The cast drops the fraction instead of rounding, so an OverCount of 3.4 is shown as 3.
std::string whole(float value) {
    return std::to_string(static_cast<int>(value));
}

} // namespace

// ---- The opening pair.

void GameManager::StartBatsmanSelectScreen() {
    const bool playerBats = settingsKeys().getInt("isPlayerBatting") == 1;
    const std::vector<Player_Details>& team = playerBats ? PlayerTeam : OpponentTeam;
    const int teamIndex = playerBats ? playerTeamIndex : opponentTeamIndex;

    drawFrame(teamIndex);
    gui::Label(128, 64, 260, 40, TempTeamName[std::clamp(teamIndex, 0, kTeamCount - 1)], 22, kWhite,
               engine::TextAnchor::MiddleLeft);

    if (selectBatsman) {
        // A new innings: the first two of the order open, and nobody has bowled yet.
        BatsManIndex = 0;
        RunnerIndex = 1;
        selectOpener = true;
        lastOverBowler = -1;
        BatsMan_Selected_plate_y = kOpenersTop + 2;
        Runner_Selected_plate_y = kOpenersTop + 2 + kRowStep;
        selectBatsman = false;
        if (!playerBats) {
            giveBatsmanController();
            setGameStateAfter(GAME_STATE::INGAME, kOpenersDelay);
        }
    }

    if (playerBats) {
        // Right-aligned clear of the frame.
        gui::Label(500, 64, 400, 40, selectOpener ? "SELECT STRIKER" : "SELECT NON-STRIKER", 20,
                   kWhite, engine::TextAnchor::MiddleRight);
    }

    for (int i = 0; i < static_cast<int>(team.size()); ++i) {
        const float rowY = kOpenersTop + kRowStep * i;
        rowStrip(rowY);
        if (playerBats && canComeInToBat(team[i]) && InvisibleButton(34, rowY, 725, kRowHeight)) {
            const OpeningPair pair = tapOpener({BatsManIndex, RunnerIndex, selectOpener}, i);
            if (pair.changed) {
                // The marker of the end just chosen moves to the tapped row.
                if (selectOpener)
                    BatsMan_Selected_plate_y = static_cast<int>(rowY) + 2;
                else
                    Runner_Selected_plate_y = static_cast<int>(rowY) + 2;
                BatsManIndex = pair.striker;
                RunnerIndex = pair.runner;
                selectOpener = pair.selectOpener;
            }
        }
        rowText(66, rowY + 6, 300, team[i].Name);
        rowText(702, rowY + 6, 300,
                team[i].BatsmanTypeLabel == "RH" ? "Right Hand Batsman" : "Left Hand Batsman");
    }
    gui::Label(385, BatsMan_Selected_plate_y - 2, 170, kRowHeight, "STRIKER", 18, kWhite,
               engine::TextAnchor::MiddleCenter);
    gui::Label(385, Runner_Selected_plate_y - 2, 170, kRowHeight, "NON STRIKER", 18, kWhite,
               engine::TextAnchor::MiddleCenter);

    engine::StateLog& log = engine().stateLog;
    log.publish("BatsManIndex", BatsManIndex);
    log.publish("RunnerIndex", RunnerIndex);

    const bool hotArea = InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 590, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    if (!(hotArea || face)) return;
    selectBatsman = true;
    if (playerBats) giveBatsmanController();
    stopAllCoroutine = false;
    stopAllRoutines(); // the computer's pending switch goes too
    setInMatchStateEnteringGround();
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
}

// ---- The incoming batsman.

void GameManager::BatsmanSelectScreen() {
    const bool playerBats = settingsKeys().getInt("isPlayerBatting") == 1;
    const std::vector<Player_Details>& team = playerBats ? PlayerTeam : OpponentTeam;
    const int teamIndex = playerBats ? playerTeamIndex : opponentTeamIndex;

    drawFrame(teamIndex);
    gui::Label(128, 64, 260, 40, TempTeamName[std::clamp(teamIndex, 0, kTeamCount - 1)], 22, kWhite,
               engine::TextAnchor::MiddleLeft);
    gui::Label(720, 132, 216, 45, "RUNS", 18, newGameFontColor, engine::TextAnchor::UpperLeft);
    gui::Label(820, 132, 216, 45, "BALLS", 18, newGameFontColor, engine::TextAnchor::UpperLeft);

    const GAME_STATE after = OverChange ? GAME_STATE::BOWLER_SELECT_SCREEN : GAME_STATE::INGAME;
    if (selectBatsman) {
        Player_Available = availableBatsmen(team);
        // The player gets the next in the order; the computer sends anyone still waiting.
        const int chosen = playerBats ? (Player_Available.empty() ? -1 : Player_Available.front())
                                      : pickAtRandom(Player_Available, engine().random);
        Player_Available.clear();
        if (chosen >= 0) {
            BatsManIndex = chosen;
            BatsMan_Selected_plate_y = y + kRowStep * chosen;
        }
        selectBatsman = false;
        if (!playerBats) {
            giveBatsmanController();
            setGameStateAfter(after, kChoiceDelay);
        }
    }

    const int notOutSize = playerBats ? 18 + G : 14;
    for (int i = 0; i < static_cast<int>(team.size()); ++i) {
        const Player_Details& player = team[i];
        const float rowY = kIncomingTop + kRowStep * i;
        rowStrip(rowY);
        // The chosen batsman's row is lit, over its strip.
        if (playerBats && BatsMan_Selected_plate_y == y + kRowStep * i)
            gui::DrawTexture(36, rowY + 1, 888, kRowHeight - 2,
                             IMAGE_TYPE::RZ_TEX_SCOREBOARD_PLAYER_SELECTED);
        const float textY = rowY + 6;
        if (playerBats && canComeInToBat(player) && InvisibleButton(34, rowY, 892, kRowHeight)) {
            BatsManIndex = i;
            BatsMan_Selected_plate_y = y + kRowStep * i;
        }
        rowText(48, textY, 300, player.Name);
        if (player.isOut)
            rowText(445, textY, 200, player.outStatus);
        else if (!player.isAvailable)
            rowText(445, textY, 200, "Not out", notOutSize);
        rowText(735, textY, 250, std::to_string(player.BatsmanRuns));
        rowText(840, textY, 250, std::to_string(player.BallsPlayed));
    }

    engine().stateLog.publish("BatsManIndex", BatsManIndex);

    const bool hotArea = InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    if (!(hotArea || face)) return;
    selectBatsman = true;
    if (playerBats) giveBatsmanController();
    stopAllCoroutine = false;
    stopAllRoutines();
    setInMatchStateShowPitch();
    GameStates::SetCurrent_State_TO(after);
}

// ---- The next bowler.

void GameManager::BowlerSelectScreen() {
    const bool playerBowls = settingsKeys().getInt("isPlayerBatting") != 1;
    const std::vector<Player_Details>& team = playerBowls ? PlayerTeam : OpponentTeam;
    const int teamIndex = playerBowls ? playerTeamIndex : opponentTeamIndex;

    drawFrame(teamIndex);
    gui::Label(128, 64, 260, 40, TempTeamName[std::clamp(teamIndex, 0, kTeamCount - 1)], 22, kWhite,
               engine::TextAnchor::MiddleLeft);
    const std::pair<float, const char*> heads[] = {
        {490.0f, "Overs"}, {595.0f, "Maidens"}, {710.0f, "Runs"}, {802.0f, "Wickets"}};
    for (const auto& [x, text] : heads)
        gui::Label(x, 132, 150, 40, text, 18, newGameFontColor, engine::TextAnchor::UpperLeft);

    const std::vector<int> rows = listedBowlers(team);
    auto rowOf = [&rows](int slot) {
        return static_cast<int>(std::find(rows.begin(), rows.end(), slot) - rows.begin());
    };
    if (selectBowler) {
        // Who may bowl is fixed for this visit; the chosen one is then the bowler who
        // just bowled when the screen next comes round.
        Player_Available = availableBowlers(team, OverLimit, lastOverBowler);
        const int chosen = playerBowls ? (Player_Available.empty() ? -1 : Player_Available.front())
                                       : pickAtRandom(Player_Available, engine().random);
        if (chosen >= 0) {
            BowlerIndex = chosen;
            lastOverBowler = chosen;
            Bowler_Selected_plate_y = y + kRowStep * rowOf(chosen);
        }
        selectBowler = false;
        if (!playerBowls) {
            giveBowlerController();
            setGameStateAfter(GAME_STATE::INGAME, kChoiceDelay);
        }
    }

    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const int slot = rows[static_cast<std::size_t>(k)];
        const Player_Details& bowler = team[static_cast<std::size_t>(slot)];
        const float rowY = static_cast<float>(y + kRowStep * k);
        const bool available = std::find(Player_Available.begin(), Player_Available.end(), slot) !=
                               Player_Available.end();
        rowStrip(rowY + 12);
        if (playerBowls && InvisibleButton(34, rowY + 12, 892, kRowHeight) && available) {
            BowlerIndex = slot;
            lastOverBowler = slot;
            Bowler_Selected_plate_y = static_cast<int>(rowY);
            giveBowlerController();
        }
        rowText(48, rowY + 18, 170, bowler.Name);
        rowText(218, rowY + 18, 80, bowlingStyleLabel(bowler));
        if (!available)
            gui::Label(300, rowY + 12, 180, kRowHeight, "NOT AVAILABLE", playerBowls ? 12 : 16,
                       kWhite, engine::TextAnchor::MiddleCenter);
        rowText(508, rowY + 18, 80, whole(bowler.OverCount));
        rowText(622, rowY + 18, 80, std::to_string(bowler.Maidens));
        rowText(725, rowY + 18, 80, std::to_string(bowler.BowlerRuns));
        rowText(830, rowY + 18, 80, std::to_string(bowler.Wickets));
    }
    if (!rows.empty())
        gui::Label(300, Bowler_Selected_plate_y + 12, 180, kRowHeight, "Selected", 16, kWhite,
                   engine::TextAnchor::MiddleCenter);

    engine().stateLog.publish("BowlerIndex", BowlerIndex);

    const bool hotArea = InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 590, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    if (!(hotArea || face)) return;
    selectBowler = true;
    Player_Available.clear();
    if (playerBowls) giveBowlerController();
    stopAllCoroutine = false;
    stopAllRoutines();
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    setInMatchStateShowPitch();
}
