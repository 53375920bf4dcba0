// The slot's snapshot of a match in progress: coins and runs, the teams, the ground, the
// players at the crease and bowling, and one string per player of both squads. The
// match controller saves the score itself; a resumed match reads both back.
#include "shell/game_manager.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

const char* boolWord(bool value) {
    return value ? "True" : "False";
}

const char* batsmanTypeName(BATSMAN_TYPE type) {
    return type == BATSMAN_TYPE::LH_BATSMAN ? "LH_BATSMAN" : "RH_BATSMAN";
}

const char* bowlerTypeName(BOWLER_TYPE type) {
    switch (type) {
    case BOWLER_TYPE::FAST_BOWLER:
        return "FAST_BOWLER";
    case BOWLER_TYPE::MEDIUM_FAST_BOWLER:
        return "MEDIUM_FAST_BOWLER";
    case BOWLER_TYPE::SPIN_BOWLER:
        return "SPIN_BOWLER";
    case BOWLER_TYPE::ALL_ROUNDER:
        return "ALL_ROUNDER";
    case BOWLER_TYPE::NONE:
        break;
    }
    return "NONE";
}

// The shortest text that reads back as the same float: 2 overs is "2", 1.5 is "1.5".
std::string shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A player's record as the slot keeps it: 26 values joined by "-".
std::string playerSnapshot(const Player_Details& p) {
    const std::vector<std::string> values = {
        batsmanTypeName(p.batsManType),
        std::to_string(p.PlayerId),
        std::to_string(p.BatsmanRuns),
        std::to_string(p.Centuries),
        std::to_string(p.Half_Centuries),
        std::to_string(p.Fours),
        std::to_string(p.Sixes),
        std::to_string(p.BallsPlayed),
        boolWord(p.isOut),
        boolWord(p.isAvailable),
        p.Name,
        p.outStatus,
        p.BatsmanTypeLabel,
        p.Run_Rate,
        boolWord(p.isRightHanded_Batsman),
        bowlerTypeName(p.BowlerBowlingType),
        p.BowlerBowlingTypeLabel,
        std::to_string(p.Wickets),
        std::to_string(p.Maidens),
        std::to_string(p.BowlerExtras),
        std::to_string(p.BowlerRuns),
        std::to_string(p.goodBallsThrown),
        shortest(p.Overs),
        shortest(p.Bowler_average),
        shortest(p.OverCount),
        boolWord(p.isBowlerAvailable),
    };
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += '-';
        joined += values[i];
    }
    return joined;
}

} // namespace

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
