// The match left unfinished: the prompt that offers it back the first time the main menu
// shows after start, its restore, and the discarding of a slot's snapshot.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"
#include "shell/game_manager.h"
#include "shell/player_snapshot.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Finds an unfinished match in the store and offers it, then either restores or discards it.
// offerSavedMatch walks the slots, puts the first one worth resuming in DataPrefix and switches to
// the prompt. YES runs GetData, which rebuilds the manager's fields from the store and loads the
// match scene; NO runs ResetMatchData, which settles the runs and level and clears the slot.
// DataPrefix must name the slot before any of these steps, since they branch on it, and IngameFlag
// tells the discard whether one slot or all of them go.
const glm::vec4 kWhite{1.0f};
// The order here is the order in which matches are offered.
constexpr std::array<const char*, 3> kSlots = {"Q", "T", "H"};
// Squad positions run from 0 to 10, eleven in all.
constexpr int kLastSquadSlot = 10;

const char* modeWord(std::string_view slot) {
    if (slot == "H") return "HIT AND SCORE";
    if (slot == "T") return "TOURNAMENT";
    return "QUICK MATCH";
}

} // namespace

// Reads through inSlot, so a slot can be examined without first changing DataPrefix.
bool GameManager::slotHoldsUnfinishedMatch(std::string_view slot) const {
    const SettingsKeys store = settingsKeys().inSlot(slot);
    if (store.getInt("isShowGameSaveDataPopup") != 1 || store.getInt("FistSaveData") != 1)
        return false;
    if (store.getInt("MatchEnd") == 1) return false; // decided: nothing left to play
    // Hit and score is settled by its own flag and never reaches the overs test below.
    if (slot == "H") return store.getInt("isFunModeSET") == 1;
    // A match that reached its first pitch view has its length saved.
    if (store.getInt("TotalOversToPlaySET") < 1) return false;
    // With 5 overs saved and the tournament flag at 0, slot T is refused while slot Q is accepted.
    return slot != "T" || store.getInt("isPlayingTournamentSET") == 1;
}

std::string GameManager::savedScore(std::string_view slot) const {
    const SettingsKeys store = settingsKeys().inSlot(slot);
    if (slot == "H") {
        const int runs = std::max(0, store.getInt("FunModeCurrentMatchRunsSET"));
        const int balls = std::max(0, store.getInt("no_FunBallsPlayedSET"));
        return std::to_string(runs) + (runs == 1 ? " RUN IN " : " RUNS IN ") +
               std::to_string(balls) + (balls == 1 ? " BALL" : " BALLS");
    }
    // Balls are held to 0 to 5 because a sixth would complete the over. 45 runs, 3 wickets, 7
    // overs and 4 balls read "45/3 IN 7.4 OVERS".
    const int balls = std::clamp(store.getInt("goodBallCnt"), 0, 5);
    return std::to_string(store.getInt("CurrentMatchRunsSET")) + "/" +
           std::to_string(store.getInt("WicketCountSET")) + " IN " +
           std::to_string(store.getInt("NoOfOversDoneSET")) + "." + std::to_string(balls) +
           " OVERS";
}

bool GameManager::offerSavedMatch() {
    while (resumeSlotsChecked_ < kSlots.size()) {
        // The counter moves on before the slot is tested, so a later call continues with the next
        // one. If only T and H hold matches, the first call passes Q, offers T and leaves the
        // counter at 2; the second offers H; the third returns false.
        const char* slot = kSlots[resumeSlotsChecked_++];
        if (!slotHoldsUnfinishedMatch(slot)) continue;
        // Slot and tournament flag are set before the switch, because the prompt takes its wording
        // and score from DataPrefix.
        DataPrefix = slot;
        isPlayingTournament = DataPrefix == "T";
        GameStates::SetCurrent_State_TO(GAME_STATE::GAMEDATASAVE_POPUP);
        return true;
    }
    return false;
}

void GameManager::GameDataSave_Popup() {
    popupShown = POPUP::GAMEDATASAVE_POPUP;
    gui::isBackKeyPressed = false;
    gui::setEnabled(true);
    lastPlayedString = modeWord(DataPrefix);
    // Has to be true before NO is handled: ResetNormalMatchPrefs then clears only the offered
    // slot, whereas false would wipe all three.
    IngameFlag = true;
    const std::string score = savedScore(DataPrefix);
    engine().stateLog.publish("resume", lastPlayedString + " " + score);

    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(134, 150, 692, 350, IMAGE_TYPE::TOV_TEX_SETTINGS_BG);
    gui::Label(165, 178, 630, 100,
               "Do You Want to Continue with\nprevious " + lastPlayedString + " played?", 30,
               kWhite, engine::TextAnchor::MiddleCenter);
    gui::Label(165, 292, 630, 60, score, 30, newGameFontColor, engine::TextAnchor::MiddleCenter);
    if (YesButton()) {
        engine().stateLog.publish("resume", "");
        resumeSlotsChecked_ = kSlots.size(); // one match resumed is all this run offers
        // Runs before the flag is cleared, because its LoadLevel passes through OnApplicationKill,
        // which sets the same flag back to 1.
        GetData();
        settingsKeys().setInt("isShowGameSaveDataPopup", 0);
        return;
    }
    if (NoButton()) {
        engine().stateLog.publish("resume", "");
        gui::isBackKeyPressed = false;
        gui::backKeycount = 0;
        ResetMatchData();
        // Back to the menu, which offers the next slot's match if one is left.
        if (GameStates::currentState == GAME_STATE::GAMEDATASAVE_POPUP)
            GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    }
}

// Everything must be restored before the closing LoadLevel, which saves the manager's fields again
// on its way out and would otherwise write stale values over the snapshot.
void GameManager::GetData() {
    SettingsKeys store = settingsKeys();
    const int lastTeam = static_cast<int>(TEAMS.size()) - 1;

    isBackview = cameraCount != 0;
    controlCount = store.getInt("controlCount");
    soundCount = store.getInt("soundON") == 1;
    commentraryCount = store.getInt("commentaryON") == 1;
    Bat0 = store.getString("Bat0");
    Bat1 = store.getString("Bat1");
    Bat2 = store.getString("Bat2");

    isBattingOnly = store.getInt("isBattingOnlySET") != 0;
    isBowlingOnly = store.getInt("isBowlingOnlySET") != 0;
    isBattingBowling = store.getInt("isBattingBowlingSET") != 0;
    isPlayerBatting = store.getInt("isPlayerBattingSET") != 0;
    OverChange = store.getInt("OverChange") == 1;
    // The scene's hand-over keys say the same as the snapshot, so the scene load's own
    // snapshot of them keeps it.
    store.setInt("isPlayerBatting", isPlayerBatting ? 1 : 0);
    store.setInt("isBattingOnly", isBattingOnly ? 1 : 0);
    store.setInt("isBowlingOnly", isBowlingOnly ? 1 : 0);
    store.setInt("isBattingBowling", isBattingBowling ? 1 : 0);

    // The saved flag counts only in slot T, so a leftover one cannot turn a quick match into a
    // tournament.
    isPlayingTournament = store.getInt("isPlayingTournamentSET") != 0 && DataPrefix == "T";
    if (isPlayingTournament) {
        TournamentplayerTeamIndex =
            std::clamp(store.getInt("TournamentplayerTeamIndex"), 0, lastTeam);
        TournamentOppenentTeamIndex =
            std::clamp(store.getInt("TournamentOppenentTeamIndex"), 0, lastTeam);
        playerTeamIndex = TournamentplayerTeamIndex;
        opponentTeamIndex = TournamentOppenentTeamIndex;
        setTournamentParameters();
        // Assigned again so that the resumed match keeps its saved opponent whatever
        // setTournamentParameters leaves in this field.
        opponentTeamIndex = TournamentOppenentTeamIndex;
    } else {
        // Stored indices are clamped to the team list before use. If both come out as 7 in a list
        // of eight, the opponent becomes (7 + 1) % 8 = 0.
        playerTeamIndex = std::clamp(store.getInt("playerTeamIndexSET"), 0, lastTeam);
        opponentTeamIndex = std::clamp(store.getInt("opponentTeamIndexSET"), 0, lastTeam);
        // A team never meets itself, whatever the store says.
        if (opponentTeamIndex == playerTeamIndex)
            opponentTeamIndex = (playerTeamIndex + 1) % (lastTeam + 1);
        GroundIndex =
            std::clamp(store.getInt("GroundIndexSET"), 0, static_cast<int>(GROUND.size()) - 1);
    }
    // SaveData copies these two keys into the snapshot during LoadLevel, so they must already hold
    // the resumed teams.
    store.setInt("playerTeamIndex", playerTeamIndex);
    store.setInt("opponentTeamIndex", opponentTeamIndex);
    // Builds fresh squads from the indices above, so it has to precede the loops that lay each
    // player's saved record over them.
    setMatchTeams();

    isFunMode = store.getInt("isFunModeSET") != 0 && DataPrefix == "H";

    BatsManIndex = std::clamp(store.getInt("BatsmanIndexSET"), 0, kLastSquadSlot);
    RunnerIndex = std::clamp(store.getInt("RunnerIndexSET"), 0, kLastSquadSlot);
    BowlerIndex = std::clamp(store.getInt("BowlerIndexSET"), 0, kLastSquadSlot);
    store.setInt("WisPlayingWeekly_TournamentSET", 0);

    // Records are found by PlayerId, the key SaveData writes them under, so a player's place in
    // the squad does not matter.
    for (Player_Details& player : PlayerTeam)
        restorePlayerSnapshot(store.getString("player", std::to_string(player.PlayerId)), player);
    for (Player_Details& player : OpponentTeam)
        restorePlayerSnapshot(store.getString("opponent", std::to_string(player.PlayerId)), player);

    IngameFlag = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    LoadLevel(isFunMode ? "FunGame" : "InGame");
}

// ---- Discarding a snapshot.

void GameManager::resetnormalPrefs(std::string_view append) {
    // Works on the slot passed in, whatever DataPrefix says. With the first two keys at 0,
    // slotHoldsUnfinishedMatch refuses the slot.
    SettingsKeys store = settingsKeys().inSlot(append);
    for (const char* key : {"isShowGameSaveDataPopup",
                            "FistSaveData",
                            "isPlayerBattingSET",
                            "TotalOversToPlay",
                            "TotalOversToPlaySET",
                            "CurrentMatchRuns",
                            "CurrentMatchRunsSET",
                            "TargetRuns",
                            "TargetRunsSET",
                            "WicketCount",
                            "WicketCountSET",
                            "TotalWicketCountSET",
                            "TotalGameExtras",
                            "NoOfOversDone",
                            "goodBallCnt",
                            "NoOfBallsThrown",
                            "inningChange",
                            "MatchEnd",
                            "OverExtras",
                            "runsRequireToWin",
                            "ballsRemaining"})
        store.setInt(key, 0);
    store.setFloat("RunRate", 0.0f);
    // The count must be read before the list below zeroes it, or the numbered entries would stay
    // behind. A count of 3 deletes entries 0, 1 and 2; a count of 0 deletes none.
    const int balls = store.getInt("BallsTypeList.Count");
    for (int i = 0; i < balls; ++i)
        store.deleteKey("BallsTypeList.ToString()", std::to_string(i));
    for (const char* key : {"BallsTypeList.Count", "TotalGameExtrasSET", "NoOfOversDoneSET",
                            "goodBallCntSET", "NoOfBallsThrownSET", "InningChange", "OverExtrasSET",
                            "isBattingOnlySET", "isBowlingOnlySET", "isBattingBowlingSET"})
        store.setInt(key, 0);
    store.setFloat("RunRateSET", 0.0f);
}

void GameManager::ResetNormalMatchPrefs() {
    // After the prompt only the slot it offered goes; otherwise every slot.
    if (IngameFlag) {
        resetnormalPrefs(DataPrefix);
        return;
    }
    for (const char* slot : kSlots) {
        resetnormalPrefs(slot);
        settingsKeys().setInt("ShowTournamentTeamSelectScreen", 0);
    }
}

// The order matters: runs are counted, then the level is worked out from them, and only then are
// the slot's run keys zeroed.
void GameManager::ResetMatchData() {
    gui::isBackKeyPressed = false;
    gui::backKeycount = 0;
    SettingsKeys store = settingsKeys();
    // Restored early because LoadSelectedPlayMode compares the coins with the price of a quick
    // match.
    Total_Coins = store.getInt("Initial_coin");
    // The runs of the match given up still count for the player's career.
    if (store.getInt("CoinsAdded") == 0) GetTotal_Runs_InGame();
    // A total of 250 lies between 200 and 300 and gives level 3.
    SetGameLevel();
    ResetNormalMatchPrefs();
    store.setInt("isShowGameSaveDataPopup", 0);
    if (DataPrefix == "T") {
        store.setInt("isPlayingTournamentSET", 0);
        store.setInt("ShowTournamentTeamSelectScreen", 0);
        TournamentplayerTeamIndex = 0;
    }
    if (DataPrefix == "H" && store.getInt("isFunModeSET") == 1) {
        store.setInt("FunModeCurrentMatchRunsSET", 0);
        store.setInt("no_FunBallsPlayedSET", 0);
    }
    LoadSelectedPlayMode();
    // Cleared only after LoadSelectedPlayMode, which reads this flag and the two selection flags
    // below to choose its branch.
    if (DataPrefix == "H") store.setInt("isFunModeSET", 0);
    store.setInt("QuickMatchSelected", 0);
    store.setInt("TournamentSelected", 0);
    // Nothing is being resumed any more: the next match starts afresh.
    IngameFlag = false;
}

// Acts only when the current slot's mode has been selected. If no branch applies the state is left
// alone, and the prompt's NO then finds itself still current and goes to the main menu.
void GameManager::LoadSelectedPlayMode() {
    SettingsKeys store = settingsKeys();
    if (DataPrefix == "Q" && store.getInt("QuickMatchSelected") == 1) {
        isFunMode = false;
        IngameFlag = false;
        // 99 coins lead back to the menu, while 100 are enough to pick teams.
        GameStates::SetCurrent_State_TO(Total_Coins < 100 ? GAME_STATE::MAIN_MENU
                                                          : GAME_STATE::SELECT_TEAM);
    } else if (DataPrefix == "T" && store.getInt("TournamentSelected") == 1) {
        isFunMode = false;
        IngameFlag = false;
        isPlayingTournament = true; // first, so the stake is the tournament's
        ResetBets();
        // Tournament matches are always bat and ball, the same three values startSelectedMatch
        // writes.
        store.setInt("isBattingOnly", 0);
        store.setInt("isBowlingOnly", 0);
        store.setInt("isBattingBowling", 1);
        store.setInt("ShowTournamentTeamSelectScreen", 0);
        Tournament_PopUp_Flag = false;
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    } else if (DataPrefix == "H" && store.getInt("isFunModeSET") == 1) {
        isPlayingTournament = false;
        IngameFlag = false;
    }
}

// Puts the stake back to the first entry of the list for the current mode, so isPlayingTournament
// must be right beforehand. Both lists need at least one entry for front() to be valid.
void GameManager::ResetBets() {
    OverIndex = 0;
    BetIndex = 0;
    settingsKeys().setInt("BetValue",
                          isPlayingTournament ? bet_Tournament.front() : bet_QuickMatch.front());
}
