// The screens that show a match's score: the innings break, the result and the
// scorecard opened from the pause menu; and what a finished or abandoned match adds to
// the player's lifetime runs and coins.
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "platform/core/saturating.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr int kStarRuns = 5000; // a star for every lifetime total past this

// The flag is found by counting on from the first one, so the flag images must stand in team order
// in IMAGE_TYPE. Clamping keeps a stray index on a flag: -1 gives the first team's, and kTeamCount
// gives the last one's.
IMAGE_TYPE flagOf(int teamIndex) {
    return imageTypeAfter(IMAGE_TYPE::RZ_FLAGS_CHENNAI, std::clamp(teamIndex, 0, kTeamCount - 1));
}

// Guards the lookups in TEAMS and TempTeamName, which are indexed with no check of their own.
int teamSlot(int teamIndex) {
    return std::clamp(teamIndex, 0, kTeamCount - 1);
}

// One decimal, as the run rates show.
std::string oneDecimal(float value) {
    // snprintf gets the buffer's size, so an oversized value would be cut short rather than
    // written past the end.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A float as plain text: 1.3 stays "1.3", 2 is "2".
std::string plainFloat(float value) {
    // The g format drops trailing zeros, which std::to_string would keep: that would print 1.3 as
    // "1.300000".
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Runs per over of the match; no overs to play gives 0 rather than a division by zero.
float perOver(int runs, int overs) {
    // Both operands become floats before the division; as integers, 45 runs in 20 overs would give
    // 2 instead of 2.25.
    return overs > 0 ? static_cast<float>(runs) / static_cast<float>(overs) : 0.0f;
}

// The score as the screens show it: the live innings while the match scene is up, else
// the copies the match left in the manager.
struct Score {
    int runs = 0;
    int wickets = 0;
    int oversDone = 0;
    int ballsOfOver = 0;
    int oversToPlay = 0;
    int extras = 0;
    int byes = 0;
    int legByes = 0;
};

Score currentScore(const GameManager& gm, const SettingsKeys& store) {
    Score score;
    if (const InGamecontroller* match = InGamecontroller::SharedInstance()) {
        score.runs = match->CurrentMatchRuns;
        score.wickets = match->WicketCount;
        score.oversDone = match->NoOfOversDone;
        score.ballsOfOver = match->goodBallCnt;
        score.oversToPlay = match->TotalOversToPlay;
        score.extras = match->TotalGameExtras;
        score.byes = match->Byes;
        score.legByes = match->LegByes;
        return score;
    }
    score.runs = gm.CurrentMatchRuns;
    score.wickets = gm.WicketCount;
    score.oversToPlay = store.getInt("TotalOversToPlay");
    return score;
}

// The frame a screen was last drawn in. A screen that was not up in the previous frame
// has been left (or a new run started), so its lists are built afresh.
bool shownWithoutBreak(std::int64_t& lastFrame, std::int64_t frame) {
    // The same frame counts as unbroken because a screen may be handled more than once in a frame.
    // With 100 as the last frame, calls in 100 and 101 continue, while one in 103 reports a break.
    // The frame is recorded on each call, so a caller must make this call on every pass, ahead of
    // any test that could skip it.
    const bool continuing = frame == lastFrame || frame == lastFrame + 1;
    lastFrame = frame;
    return continuing;
}

// The scorecard: eleven rows and the footer under them fit inside the panel's frame.
constexpr float kCardTop = 118.0f;
constexpr float kCardStep = 35.0f;
constexpr float kFooterY = 509.0f;

// The start value must be below -1: with -1, a screen first shown in frame 0 would pass for one
// already up.
std::int64_t inningsBreakFrame = -2;
std::int64_t scoreBoardFrame = -2;

} // namespace

// ---- The innings break.

void GameManager::InningsEnd() {
    SettingsKeys store = settingsKeys();
    // The back key carries on like next; it is taken now so nothing else answers it.
    const bool backPressed = gui::isBackKeyPressed;
    gui::isBackKeyPressed = false;

    const bool playerBatted = store.getInt("isPlayerBatting") == 1;
    const std::vector<Player_Details>& battingSide = playerBatted ? PlayerTeam : OpponentTeam;
    const std::vector<Player_Details>& bowlingSide = playerBatted ? OpponentTeam : PlayerTeam;
    const int battingTeam = teamSlot(playerBatted ? playerTeamIndex : opponentTeamIndex);
    const int bowlingTeam = teamSlot(playerBatted ? opponentTeamIndex : playerTeamIndex);
    const Score score = currentScore(*this, store);

    if (!shownWithoutBreak(inningsBreakFrame, engine().time.frameCount) ||
        playerSortedBattingTeamList.empty()) {
        playerSortedBattingTeamList = battingSide;
        std::sort(playerSortedBattingTeamList.begin(), playerSortedBattingTeamList.end(),
                  scoredMoreRuns);
        playerSortedBowlingTeamList.clear();
        for (const Player_Details& player : bowlingSide)
            if (player.BowlerBowlingType != BOWLER_TYPE::NONE)
                playerSortedBowlingTeamList.push_back(player);
        std::sort(playerSortedBowlingTeamList.begin(), playerSortedBowlingTeamList.end(),
                  tookMoreWickets);
    }

    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(135, 83, 676, 462, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::DrawTexture(145, 150, 650, 3, IMAGE_TYPE::RZ_TEX_MM_THINLINE_NORMAL);

    // The header inside the frame: each flag at its own end and the team's name beside
    // it, never under it.
    gui::DrawTexture(158, 101, 66, 45, flagOf(playerTeamIndex));
    gui::Label(232, 101, 210, 45, TempTeamName[teamSlot(playerTeamIndex)], 18, kWhite,
               engine::TextAnchor::MiddleLeft);
    gui::Label(443, 101, 60, 45, "Vs", 30, kWhite, engine::TextAnchor::MiddleCenter);
    gui::Label(504, 101, 210, 45, TempTeamName[teamSlot(opponentTeamIndex)], 18, kWhite,
               engine::TextAnchor::MiddleRight);
    gui::DrawTexture(722, 101, 66, 45, flagOf(opponentTeamIndex));

    gui::Label(350, 175, 253, 112, "END OF INNINGS", 26, kWhite, engine::TextAnchor::UpperLeft);
    gui::DrawTexture(385, 207, 183, 7, IMAGE_TYPE::TOV_TEX_SETTINGS_TITLE_LINE);
    const int ground =
        std::clamp(isPlayingTournament ? TourGroundIndex : GroundIndex, 0, kGroundCount - 1);
    gui::Label(162, 220, 570, 74,
               std::to_string(score.oversToPlay) + "-over match at " + TempGroundName[ground], 19,
               kWhite, engine::TextAnchor::UpperLeft);
    gui::Label(162, 246, 630, 35,
               TEAMS[battingTeam] + "  " + std::to_string(score.runs) + "/" +
                   std::to_string(score.wickets) + " in " + std::to_string(score.oversDone) + "." +
                   std::to_string(score.ballsOfOver) + " overs",
               18, kWhite, engine::TextAnchor::UpperLeft);
    // The innings' rate over the overs of the match, bowled or not.
    gui::Label(165, 284, 190, 35, "R/R :  " + oneDecimal(perOver(score.runs, score.oversToPlay)),
               14, kWhite, engine::TextAnchor::UpperLeft);
    gui::Label(363, 284, 100, 35, "R(B)", 14, kWhite, engine::TextAnchor::UpperLeft);
    gui::Label(742, 284, 40, 35, "W", 14, kWhite, engine::TextAnchor::UpperLeft);

    gui::BeginGroup(153, 313, 750, 220);
    for (int k = 0; k < 3; ++k) {
        gui::DrawTexture(-56, static_cast<float>(k == 0 ? -2 : (k == 1 ? 32 : 67)), 344, 29,
                         IMAGE_TYPE::TOV_TEX_ENDINNGS_PLAYER_STRIP);
        gui::DrawTexture(338, static_cast<float>(k == 0 ? 0 : (k == 1 ? 34 : 69)), 300, 29,
                         IMAGE_TYPE::TOV_TEX_ENDINNGS_PLAYER_STRIP);
    }
    for (int k = 0; k < 3; ++k) {
        const float rowY = 5.0f + 33.0f * k;
        if (k < static_cast<int>(playerSortedBattingTeamList.size())) {
            const Player_Details& batsman = playerSortedBattingTeamList[k];
            gui::Label(18, rowY, 200, 35, batsman.Name, 16, kWhite, engine::TextAnchor::UpperLeft);
            gui::Label(210, rowY, 150, 35,
                       std::to_string(batsman.BatsmanRuns) + "(" +
                           std::to_string(batsman.BallsPlayed) + ")",
                       16, kWhite, engine::TextAnchor::UpperLeft);
        }
        if (k < static_cast<int>(playerSortedBowlingTeamList.size())) {
            const Player_Details& bowler = playerSortedBowlingTeamList[k];
            gui::Label(370, rowY, 200, 35, bowler.Name, 16, kWhite, engine::TextAnchor::UpperLeft);
            gui::Label(591, rowY, 150, 35, std::to_string(bowler.Wickets), 16, kWhite,
                       engine::TextAnchor::UpperLeft);
        }
    }
    gui::EndGroup();

    const int needed = score.runs + 1;
    gui::Label(162, 455, 600, 35,
               TEAMS[bowlingTeam] + " need " + std::to_string(needed) + " runs to win", 18, kWhite,
               engine::TextAnchor::UpperLeft);
    gui::Label(162, 486, 400, 35,
               "Required R/R : " + oneDecimal(perOver(needed, score.oversToPlay)), 16, kWhite,
               engine::TextAnchor::UpperLeft);

    const bool hotArea = InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    if (!(hotArea || face || backPressed)) return;
    gui::isBackKeyPressed = false;
    playerSortedBattingTeamList.clear();
    playerSortedBowlingTeamList.clear();
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
        match->SetInningEndVariables();
}

// ---- The result.

void GameManager::GameDecision() {
    gui::isBackKeyPressed = false;
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    // Centred on the screen, as the margin under it is.
    gui::DrawTexture(177, 123, 606, 350,
                     isMatchDraw       ? IMAGE_TYPE::TOV_TEX_DECISION_MATCH_TIE
                     : isPlayerTeamWin ? IMAGE_TYPE::TOV_TEX_DECISION_WIN
                                       : IMAGE_TYPE::TOV_TEX_DECISION_LOSE);

    // The knock-out rounds past the semi-final show no margin.
    const bool showMargin = !isMatchDraw && !(isPlayingTournament && tournamentRoundPlayed > 3);
    engine().stateLog.publish("result", isMatchDraw       ? "TIE"
                                        : isPlayerTeamWin ? "WIN"
                                                          : "LOSE"); // read by the flow tests
    if (showMargin) {
        // Worded one way for both sides: "BY 7 WICKETS", "BY 1 RUN".
        const auto counted = [](int n, const char* one) {
            return std::to_string(n) + " " + one + (n == 1 ? "" : "S");
        };
        const std::string wicketsLeft = counted(10 - WicketCount, "WICKET");
        const std::string runsShort = counted(TargetRuns - CurrentMatchRuns - 1, "RUN");
        // The side that chased won by the wickets it had left, the other by the runs.
        const bool chaseWon = isPlayerTeamWin == isPlayerBatting;
        gui::Label(280, 565, 400, 55, "BY " + (chaseWon ? wicketsLeft : runsShort), 30, kWhite,
                   engine::TextAnchor::LowerCenter);
    } else if (isPlayingTournament && tournamentRoundPlayed > 3) {
        // In the margin's place the final says what the tournament came to.
        gui::Label(180, 565, 600, 55, isPlayerTeamWin ? "TOURNAMENT CHAMPIONS" : "RUNNERS-UP", 30,
                   newGameFontColor, engine::TextAnchor::LowerCenter);
    }
    // The analytics event YOU_WIN / YOU_LOSE is logged here on every pass once analytics
    // exist.

    if (TournamentLoseFlag) {
        Tournament_Lose_PopUp();
        return;
    }
    const bool hotArea = InvisibleButton(controls::kNextArea);
    const bool face = gui::Button(905, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    if (!(hotArea || face)) return;

    // The runs, the coins and the tournament's progress were settled with the decision.
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) {
        MySound::StopSound(SOUND_CLIP::YOU_WIN, &match->gameObject());
        MySound::StopSound(SOUND_CLIP::YOU_LOST, &match->gameObject());
    }
    isWinSound = false;
    isLoseSound = false;
    // The interstitial advert shows here once adverts exist.
    if (isBattingBowling && isPlayingTournament) {
        TournamentMatchEnd();
    } else {
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        world().loadScene("MainMenu");
    }
    // The score goes to the leaderboard here once the leaderboard exists.
}

// ---- The scorecard.

void GameManager::ScoreBoard() {
    SettingsKeys store = settingsKeys();
    const bool playerBats = store.getInt("isPlayerBatting") == 1;
    if (!shownWithoutBreak(scoreBoardFrame, engine().time.frameCount) || TempBattingTeam.empty()) {
        TempBattingTeam = playerBats ? PlayerTeam : OpponentTeam;
        TempBowlingTeam = playerBats ? OpponentTeam : PlayerTeam;
    }
    const bool batting = battingScoreBoard;
    const int shownTeam = teamSlot((batting == playerBats) ? playerTeamIndex : opponentTeamIndex);
    const Score score = currentScore(*this, store);

    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(15, 32, 930, 546, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::DrawTexture(38, 53, 80, 55, flagOf(shownTeam));
    gui::Label(128, 60, 260, 40, TEAMS[shownTeam], 22, kWhite, engine::TextAnchor::MiddleLeft);
    gui::DrawTexture(32, 110, 900, 3, IMAGE_TYPE::RZ_TEX_MM_THINLINE_NORMAL);

    const auto cell = [](float x, float y, float w, const std::string& text) {
        gui::Label(x, y, w, 43, text, 18, kWhite, engine::TextAnchor::UpperLeft);
    };
    if (batting) {
        gui::DrawTexture(710, 77, 28, 28, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_R_TEXT);
        gui::DrawTexture(800, 77, 28, 28, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_B_TEXT);
        const int rows = std::min<int>(11, static_cast<int>(TempBattingTeam.size()));
        for (int i = 0; i < rows; ++i) {
            const Player_Details& player = TempBattingTeam[i];
            gui::DrawTexture(36, kCardTop + kCardStep * i, 888, kCardStep - 2,
                             IMAGE_TYPE::RZ_TEX_PLAYER_DETAILS_OUTER_STRIP);
            const float rowY = kCardTop + 5.0f + kCardStep * i;
            cell(100, rowY, 246, player.Name);
            cell(462, rowY, 221, player.outStatus);
            cell(720, rowY, 221, std::to_string(player.BatsmanRuns));
            cell(805, rowY, 221, std::to_string(player.BallsPlayed));
        }
    } else {
        gui::DrawTexture(530, 77, 28, 28, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_O_TEXT);
        gui::DrawTexture(614, 77, 28, 28, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_R_TEXT);
        gui::DrawTexture(712, 77, 28, 28, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_M_TEXT);
        gui::DrawTexture(803, 77, 28, 28, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_W_TEXT);
        const int rows = std::min<int>(11, static_cast<int>(TempBowlingTeam.size()));
        for (int i = 0; i < rows; ++i) {
            const Player_Details& player = TempBowlingTeam[i];
            gui::DrawTexture(36, kCardTop + kCardStep * i, 888, kCardStep - 2,
                             IMAGE_TYPE::RZ_TEX_PLAYER_DETAILS_OUTER_STRIP);
            const float rowY = kCardTop + 5.0f + kCardStep * i;
            cell(100, rowY, 246, player.Name);
            cell(535, rowY, 121, plainFloat(player.displayedOvers()));
            cell(624, rowY, 121, std::to_string(player.BowlerRuns));
            cell(718, rowY, 121, std::to_string(player.Maidens));
            cell(810, rowY, 121, std::to_string(player.Wickets));
        }
    }
    if (gui::Button(821, 584, 131, 47, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL,
                    IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE, false, nullptr, ""))
        battingScoreBoard = !battingScoreBoard;
    gui::Label(832, 594, 125, 25, batting ? "Bowling" : "Batting", 22, kBlack,
               engine::TextAnchor::UpperLeft);

    gui::DrawTexture(80, kFooterY + 5, 90, 18, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_EXTRA_TEXT);
    gui::Label(180, kFooterY, 100, 40, std::string(" ").append(std::to_string(score.extras)), 28,
               kWhite, engine::TextAnchor::UpperLeft);
    // The runs that never came off the bat, as a scorecard lists them; the rest of the
    // extras are wides and no-balls.
    gui::Label(240, kFooterY + 8, 240, 30,
               "(b " + std::to_string(score.byes) + ", lb " + std::to_string(score.legByes) + ")",
               18, kWhite, engine::TextAnchor::UpperLeft);
    gui::DrawTexture(485, kFooterY + 5, 90, 18, IMAGE_TYPE::TOV_TEX_SCOREBOARD_NEW_OVERS_TEXT);
    gui::Label(585, kFooterY, 300, 40,
               std::string(" ").append(std::to_string(score.oversDone)) + "." +
                   std::to_string(score.ballsOfOver) + "(" + std::to_string(score.oversToPlay) +
                   ")",
               28, kWhite, engine::TextAnchor::UpperLeft);
    gui::Label(760, kFooterY, 150, 40,
               std::string(" ").append(std::to_string(score.runs)) + "/" +
                   std::to_string(score.wickets),
               28, newGameFontColor, engine::TextAnchor::UpperLeft);

    const bool backPressed = gui::isBackKeyPressed;
    if (!(CommonBackButton() || backPressed)) return;
    gui::isBackKeyPressed = false;
    TempBattingTeam.clear();
    TempBowlingTeam.clear();
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
}

// ---- Lifetime runs and coins.

void GameManager::settleMatchResult() {
    SettingsKeys store = settingsKeys();
    GetTotalRuns();
    store.setInt("CoinsAdded", 1);
    if (isBattingBowling && isPlayingTournament) {
        TournamentMatchResult();
    } else {
        tournamentStepDue = TournamentStep::None;
        tournamentRoundPlayed = 0;
    }
}

void GameManager::GetTotalRuns() {
    if (isBattingOnly)
        Total_Runs = engine::saturatingAdd(Total_Runs, CurrentMatchRuns);
    else if (isBattingBowling)
        // The player's own innings: the chase when he batted second, else the first
        // innings, which the target is one more than.
        Total_Runs = engine::saturatingAdd(
            Total_Runs, isPlayerBatting ? CurrentMatchRuns : engine::saturatingAdd(TargetRuns, -1));
    settingsKeys().setInt("Total_Runs", Total_Runs);
    if (Total_Runs > kStarRuns) ++StarCount;
}

void GameManager::GetTotal_Runs_InGame() {
    SettingsKeys store = settingsKeys();
    if (DataPrefix == "H" && store.getInt("isFunModeSET") == 1) {
        Total_Runs = engine::saturatingAdd(Total_Runs, store.getInt("FunModeCurrentMatchRunsSET"));
    } else {
        isBowlingOnly = store.getInt("isBowlingOnlySET") == 1;
        isBattingOnly = store.getInt("isBattingOnlySET") == 1;
        isBattingBowling = store.getInt("isBattingBowlingSET") == 1;
        const bool playerBatting = isBattingBowling && store.getInt("isPlayerBattingSET") == 1;
        if (playerBatting) store.setInt("isPlayerBatting", 1);
        if (isBattingOnly || playerBatting)
            Total_Runs = engine::saturatingAdd(Total_Runs, store.getInt("CurrentMatchRunsSET"));
    }
    store.setInt("Total_Runs", Total_Runs);
}

void GameManager::updateTotalcoinsEarned(int coins) {
    SettingsKeys store = settingsKeys();
    TotalCoinsEarned = engine::saturatingAdd(std::max(0, store.getInt("TotalCoinsEarned")), coins);
    store.setInt("TotalCoinsEarned", TotalCoinsEarned);
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
        match->CurrentCoinsEarned = coins;
}
