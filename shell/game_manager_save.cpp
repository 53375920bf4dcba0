// The slot's snapshot of a match in progress: coins and runs, the teams, the ground, the
// players at the crease and bowling, and one string per player of both squads. The
// match controller saves the score itself; a resumed match reads both back.
#include "shell/game_manager.h"
#include "shell/player_snapshot.h"

#include <string>

void GameManager::SaveInGameData() {
    SettingsKeys store = settingsKeys();
    Total_Runs = store.getInt("Total_Runs");
    store.setInt("Initial_coin", Total_Coins);
    store.setInt("Total_PowerUp", Total_PowerUp);
    store.setInt("Total_Runs", Total_Runs);
    SaveData();
}

void GameManager::SaveData() {
    SettingsKeys store = settingsKeys();

    store.setInt("Initial_coin", Total_Coins);
    store.setInt("PowerUp", Total_PowerUp);
    store.setInt("Total_Runs", Total_Runs);
    store.setString("Bat0", Bat0);
    store.setString("Bat1", Bat1);
    store.setString("Bat2", Bat2);

    store.setInt("playerTeamIndexSET", store.getInt("playerTeamIndex"));
    store.setInt("opponentTeamIndexSET", store.getInt("opponentTeamIndex"));
    // The ground being played: a tournament round keeps its own.
    store.setInt("GroundIndexSET", isPlayingTournament ? TourGroundIndex : GroundIndex);

    store.setInt("BatsmanIndexSET", BatsManIndex);
    store.setInt("RunnerIndexSET", RunnerIndex);
    store.setInt("BowlerIndexSET", BowlerIndex);
    store.setInt("WisPlayingWeekly_TournamentSET", 0);

    for (const Player_Details& player : PlayerTeam)
        store.setString("player", std::to_string(player.PlayerId), playerSnapshot(player));
    for (const Player_Details& player : OpponentTeam)
        store.setString("opponent", std::to_string(player.PlayerId), playerSnapshot(player));

    store.setInt("OverChange", OverChange ? 1 : 0);
    SetGameLevel();
}
