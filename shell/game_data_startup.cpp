#include "shell/game_data_startup.h"

#include "framework/settings_keys.h"
#include "platform/prefs/prefs.h"

#include <algorithm>

namespace {

constexpr int kInitialCoins = 2000;
constexpr int kLastRound = 4; // the final

void writeFirstRunKeys(engine::Prefs& prefs, GameManagerStartupFields& manager) {
    SettingsKeys keys{prefs};
    keys.setInt("Initial_coin", kInitialCoins);
    keys.setInt("Total_PowerUp", 0);
    keys.setInt("TotalCoinsEarned", kInitialCoins);
    keys.setString("Bat0", "true");
    keys.setString("Bat1", "false");
    keys.setString("Bat2", "false");
    keys.setInt("FirstTime", 1);
    keys.setInt("LiveScoreON", 0);
    keys.inSlot("Q").setInt("CoinsAdded", 0);
    keys.inSlot("T").setInt("CoinsAdded", 0);
    keys.inSlot("H").setInt("CoinsAdded", 0);
    keys.setInt("soundON", 1);
    keys.setInt("commentaryON", 1);
    keys.setInt("controlCount", 1);
    manager.Total_level = 1;
}

// Wipes the store back to a fresh install, for testing on a development machine. The
// next start then runs the first-run path again ("FirstTime" is 0).
void resetDataBase(const GameData& data, engine::Prefs& prefs, GameManagerStartupFields& manager,
                   const GameDataStartupContext& context) {
    prefs.deleteAll();
    SettingsKeys keys{prefs};
    for (const auto& product : data.StoreProducts)
        keys.setInt(product, 0);
    keys.setInt("TournamentplayerTeamIndex", 0);
    keys.setInt("ShowTournamentTeamSelectScreen", 0);
    keys.setInt("playerTournamentRoundIndex", 0);
    keys.setInt("playerTournamentWinCount", 0);
    for (const auto& title : data.AchievementIcons)
        keys.setInt(title, 0);
    for (const auto& product : data.StoreProducts)
        keys.setInt(product, 0);
    keys.setInt("TotalCoinsEarned", 0);
    if (context.resetAndSaveGroupTable) context.resetAndSaveGroupTable();
    keys.setInt("showBowlingTutorial", 0);
    keys.setInt("showBattingtutorial", 0);
    keys.setInt("showFunModeTutorial", 0);
    keys.setInt("no_oldMatchRuns", 0);
    keys.setInt("no_oldFunBallPlayed", 0);
    keys.setInt("cameraCount", 0);
    keys.setInt("controlCount", 1);
    keys.setInt("LiveScoreON", 0);
    keys.setInt("FirstTime", 0);
    keys.setInt("GameFirstStart", 0);
    keys.setInt("Initial_coin", kInitialCoins);
    keys.setInt("PowerUp", 0);
    keys.setInt("Total_Runs", 0);
    keys.setInt("Match_Runs", 0);
    keys.setInt("FirstTimeSplash", 0);
    keys.setInt("FirstTimeHITMode", 0);
    manager.Total_level = 1;
    keys.setString("Bat0", "true");
    keys.setString("Bat1", "false");
    keys.setString("Bat2", "false");
    keys.setInt("WTotal_PowerUp", 0);
    keys.setInt("TotalCoinsEarned", keys.getInt("Initial_coin"));
    keys.setInt("soundON", 1);
    keys.setInt("commentaryON", 1);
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
    SettingsKeys keys{prefs};
    if (keys.getInt("FirstTime") == 0) writeFirstRunKeys(prefs, manager);

    manager.BatsManIndex = 2;
    manager.BowlerIndex = 0;
    manager.selectOpener = true;

    data.buildTeamTables();
    // Before any play mode is chosen: the ground key outside every slot.
    keys.setInt("GroundIndex", 0);

    if (manager.ResetDataBase && context.developmentHost)
        resetDataBase(data, prefs, manager, context);

    // Tournament progress. The store keeps whatever was written; only the fields are
    // clamped, so the tournament's own rules still see the stored round.
    if (context.loadGroupTable) context.loadGroupTable();
    manager.TournamentplayerTeamIndex =
        std::clamp(keys.getInt("TournamentplayerTeamIndex"), 0, kTeamCount - 1);
    manager.playerTournamentRoundIndex =
        std::clamp(keys.getInt("playerTournamentRoundIndex"), 0, kLastRound);
    manager.playerTournamentWinCount = keys.getInt("playerTournamentWinCount");
    manager.isPlayerInGroupA = keys.getInt("isPlayerInGroupA") == 0;

    manager.TotalCoinsEarned = keys.getInt("TotalCoinsEarned");
    manager.touchZone = achievementsTouchZone(context.screenWidth, context.screenHeight);

    // "cameraCount" stores the camera view + 1, so 2 is the back view.
    if (!keys.hasKey("controlCount")) keys.setInt("controlCount", 1);
    if (keys.getInt("cameraCount") < 1) keys.setInt("cameraCount", 1);
    const int storedCamera = keys.getInt("cameraCount");
    manager.cameraCount = std::clamp(storedCamera - 1, 0, 1);
    manager.isBackview = storedCamera != 1;
    // Swipe and tap are the named schemes of the game data; 2 is the joystick, which the
    // settings offer too.
    manager.controlCount =
        std::clamp(keys.getInt("controlCount"), 0, static_cast<int>(data.Control.size()));
    // A damaged switch value reads as the nearer of off (0) and on (1).
    manager.soundCount = std::clamp(keys.getInt("soundON"), 0, 1) == 1;
    manager.commentraryCount = std::clamp(keys.getInt("commentaryON"), 0, 1) == 1;
    if (context.setSoundMode) context.setSoundMode(manager.soundCount);
    if (context.setCommentaryMode) context.setCommentaryMode(manager.commentraryCount);

    manager.Total_Coins = keys.getInt("TotalCoinsEarned");
    manager.Total_PowerUp = keys.getInt("Total_PowerUp");
    manager.Total_Runs = keys.getInt("Total_Runs");
    manager.Match_Runs = keys.getInt("Match_Runs");
    manager.Bat0 = keys.getString("Bat0");
    manager.Bat1 = keys.getString("Bat1");
    manager.Bat2 = keys.getString("Bat2");
}
