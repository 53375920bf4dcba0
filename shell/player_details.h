#pragma once
// One player of a squad in the current match: who he is, how he bats and bowls, and his
// figures so far. The squads of a match are fresh lists of these from
// GameData::GetTeamInfo; the list owns its records and every screen and actor works on
// the record in place.
#include <cstdint>
#include <string>

// Batting hand. The batsman and runner use it for their stance and clips.
enum class BATSMAN_TYPE : std::int32_t { RH_BATSMAN = 0, LH_BATSMAN = 1 };

// Bowling style. The ball's per-style tables are indexed by it, so the values are fixed;
// NONE marks a player who does not bowl.
enum class BOWLER_TYPE : std::int32_t {
    FAST_BOWLER = 0,
    MEDIUM_FAST_BOWLER = 1,
    SPIN_BOWLER = 2,
    ALL_ROUNDER = 3,
    NONE = 4,
};

// Bowling arm.
enum class BOWLER_HAND_TYPE : std::int32_t { RH_BOWLER = 0, LH_BOWLER = 1 };

class Player_Details {
  public:
    // Batting.
    BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
    int PlayerId = 0; // slot in the squad, 0-10
    int BatsmanRuns = 0;
    int Centuries = 0;
    int Half_Centuries = 0;
    int Fours = 0;
    int Sixes = 0;
    int BallsPlayed = 0;
    bool isOut = false;
    bool isAvailable = true;           // may still come in to bat
    std::string Name;                  // shown as is, captain marker included
    std::string outStatus;             // "Not out", "Bowled out", "Caught out" or "Run out"
    std::string BatsmanTypeLabel;      // the "RH"/"LH" code the record was built from
    std::string Run_Rate;              // kept with saved matches; nothing computes it
    bool isRightHanded_Batsman = true; // kept with saved matches; nothing changes it
    float BatsmanStrikeRate = 0.0f;

    // Bowling.
    BOWLER_TYPE BowlerBowlingType = BOWLER_TYPE::NONE;
    BOWLER_HAND_TYPE BowlerHandType = BOWLER_HAND_TYPE::RH_BOWLER;
    std::string BowlerBowlingTypeLabel; // the style word the record was built from
    int Wickets = 0;
    int Maidens = 0;
    int BowlerExtras = 0;    // wides and no-balls
    int BowlerRuns = 0;      // runs conceded
    int goodBallsThrown = 0; // legal balls of the over in progress, 0-5
    float Overs = 0.0f;      // kept with saved matches; stays 0 in play
    float Bowler_average = 0.0f;
    float OverCount = 0.0f;        // completed overs
    bool isBowlerAvailable = true; // cleared once the bowler has used up his overs

    // The bowler's overs as the scoreboard shows them: 2 overs and 3 balls read 2.3.
    float displayedOvers() const { return OverCount + goodBallsThrown * 0.1f; }
};

// Three-way comparisons for the scoreboard lists, highest first: negative when a has more
// (runs or wickets), zero when level, positive when b has more. Level players keep no
// particular order.
int CompareByRuns(const Player_Details& a, const Player_Details& b);
int CompareByWickets(const Player_Details& a, const Player_Details& b);

// The same orders as predicates for std::sort and friends.
inline bool scoredMoreRuns(const Player_Details& a, const Player_Details& b) {
    return CompareByRuns(a, b) < 0;
}
inline bool tookMoreWickets(const Player_Details& a, const Player_Details& b) {
    return CompareByWickets(a, b) < 0;
}
