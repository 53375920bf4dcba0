/*
 * Brings the settings store into a usable state and copies it into the manager's fields.
 * setGameData first writes the defaults if the first-run flag is 0, then rebuilds the team tables,
 * optionally wipes the store, and only then loads progress, settings and totals. The order matters
 * because each later step reads keys that an earlier one may have written. Sound and commentary
 * switches are also passed on through the context's hooks.
 */
#include "shell/game_data_startup.h"

#include "platform/prefs/prefs.h"

#include <algorithm>

namespace {

constexpr int kInitialCoins = 2000;
constexpr int kLastRound = 4; // the final

// Setting "FirstTime" to 1 here is what keeps a later start from writing these defaults over the
// player's progress. Total_level is set only in the manager, not in the store.
void writeFirstRunKeys(engine::Prefs& prefs, GameManagerStartupFields& manager) {
    prefs.setInt("Initial_coin", kInitialCoins);
    prefs.setInt("Total_PowerUp", 0);
    prefs.setInt("TotalCoinsEarned", kInitialCoins);
    prefs.setString("Bat0", "true");
    prefs.setString("Bat1", "false");
    prefs.setString("Bat2", "false");
    prefs.setInt("FirstTime", 1);
    prefs.setInt("LiveScoreON", 0);
    prefs.setInt("QCoinsAdded", 0);
    prefs.setInt("TCoinsAdded", 0);
    prefs.setInt("HCoinsAdded", 0);
    prefs.setInt("soundON", 1);
    prefs.setInt("commentaryON", 1);
    prefs.setInt("controlCount", 1);
    manager.Total_level = 1;
}

// Wipes the store back to a fresh install, for testing on a development machine. The
// next start then runs the first-run path again ("FirstTime" is 0).
void resetDataBase(const GameData& data, engine::Prefs& prefs, GameManagerStartupFields& manager,
                   const GameDataStartupContext& context) {
    prefs.deleteAll();
    for (const auto& product : data.StoreProducts)
        prefs.setInt(product, 0);
    for (const char* key : {"TournamentplayerTeamIndex", "ShowTournamentTeamSelectScreen",
                            "playerTournamentRoundIndex", "playerTournamentWinCount"})
        prefs.setInt(key, 0);
    for (const auto& title : data.AchievementIcons)
        prefs.setInt(title, 0);
    for (const auto& product : data.StoreProducts)
        prefs.setInt(product, 0);
    prefs.setInt("TotalCoinsEarned", 0);
    // Must follow deleteAll, or the freshly stored points table would be wiped with the rest.
    if (context.resetAndSaveGroupTable) context.resetAndSaveGroupTable();
    for (const char* key : {"showBowlingTutorial", "showBattingtutorial", "showFunModeTutorial",
                            "no_oldMatchRuns", "no_oldFunBallPlayed", "cameraCount"})
        prefs.setInt(key, 0);
    prefs.setInt("controlCount", 1);
    for (const char* key : {"LiveScoreON", "FirstTime", "GameFirstStart"})
        prefs.setInt(key, 0);
    prefs.setInt("Initial_coin", kInitialCoins);
    for (const char* key :
         {"PowerUp", "Total_Runs", "Match_Runs", "FirstTimeSplash", "FirstTimeHITMode"})
        prefs.setInt(key, 0);
    manager.Total_level = 1;
    prefs.setString("Bat0", "true");
    prefs.setString("Bat1", "false");
    prefs.setString("Bat2", "false");
    prefs.setInt("WTotal_PowerUp", 0);
    // Reads back the starting balance stored above, so "Initial_coin" must be written first. This
    // replaces the 0 written earlier and leaves the wallet at 2000.
    prefs.setInt("TotalCoinsEarned", prefs.getInt("Initial_coin"));
    prefs.setInt("soundON", 1);
    prefs.setInt("commentaryON", 1);
}

// Above a width of 1024 the size scales from a 960 by 640 layout while the corner stays fixed: a
// 1920 by 1280 screen gives 1140 by 820. At 1024 or less the whole rectangle is constant.
ScreenRect achievementsTouchZone(int screenWidth, int screenHeight) {
    if (screenWidth > 1024)
        return {700.0f, 244.0f, screenWidth * 570.0f / 960.0f, screenHeight * 410.0f / 640.0f};
    return {306.0f, 122.0f, 570.0f, 410.0f};
}

} // namespace

void setGameData(GameData& data, engine::Prefs& prefs, GameManagerStartupFields& manager,
                 const GameDataStartupContext& context) {
    if (prefs.getInt("FirstTime") == 0) writeFirstRunKeys(prefs, manager);

    manager.BatsManIndex = 2;
    manager.BowlerIndex = 0;
    manager.selectOpener = true;

    data.buildTeamTables();
    prefs.setInt("GroundIndex", 0);

    // Needs both the manager's option and a development host. It runs before the loads below, so
    // the fields take the reset values in this same start.
    if (manager.ResetDataBase && context.developmentHost)
        resetDataBase(data, prefs, manager, context);

    // Tournament progress. The store keeps whatever was written; only the fields are
    // clamped, so the tournament's own rules still see the stored round.
    if (context.loadGroupTable) context.loadGroupTable();
    manager.TournamentplayerTeamIndex =
        std::clamp(prefs.getInt("TournamentplayerTeamIndex"), 0, kTeamCount - 1);
    manager.playerTournamentRoundIndex =
        std::clamp(prefs.getInt("playerTournamentRoundIndex"), 0, kLastRound);
    manager.playerTournamentWinCount = prefs.getInt("playerTournamentWinCount");
    // The stored flag is inverted: 0 means group A, and other values mean group B.
    manager.isPlayerInGroupA = prefs.getInt("isPlayerInGroupA") == 0;

    manager.TotalCoinsEarned = prefs.getInt("TotalCoinsEarned");
    manager.touchZone = achievementsTouchZone(context.screenWidth, context.screenHeight);

    // "cameraCount" stores the camera view + 1, so 2 is the back view.
    if (!prefs.hasKey("controlCount")) prefs.setInt("controlCount", 1);
    if (prefs.getInt("cameraCount") < 1) prefs.setInt("cameraCount", 1);
    const int storedCamera = prefs.getInt("cameraCount");
    // A stored 1 gives view 0 and no back view; a stored 2 gives view 1 and the back view. A
    // stored 5 is clamped to view 1 and also counts as the back view, so the two fields agree.
    manager.cameraCount = std::clamp(storedCamera - 1, 0, 1);
    manager.isBackview = storedCamera != 1;
    manager.controlCount =
        std::clamp(prefs.getInt("controlCount"), 0, static_cast<int>(data.Control.size()) - 1);
    // A damaged switch value reads as the nearer of off (0) and on (1).
    manager.soundCount = std::clamp(prefs.getInt("soundON"), 0, 1) == 1;
    manager.commentraryCount = std::clamp(prefs.getInt("commentaryON"), 0, 1) == 1;
    if (context.setSoundMode) context.setSoundMode(manager.soundCount);
    if (context.setCommentaryMode) context.setCommentaryMode(manager.commentraryCount);

    // Total_Coins and TotalCoinsEarned are both loaded from the one "TotalCoinsEarned" key, so
    // they start equal.
    manager.Total_Coins = prefs.getInt("TotalCoinsEarned");
    manager.Total_PowerUp = prefs.getInt("Total_PowerUp");
    manager.Total_Runs = prefs.getInt("Total_Runs");
    manager.Match_Runs = prefs.getInt("Match_Runs");
    manager.Bat0 = prefs.getString("Bat0");
    manager.Bat1 = prefs.getString("Bat1");
    manager.Bat2 = prefs.getString("Bat2");
}
