#pragma once
// Everything the game knows before the player does anything: the teams and squads, the
// tournament groups and fixtures, the grounds, the option labels, the bet, bonus and
// spin tables and the store and achievement names. The game manager owns one GameData
// for the whole run; nothing here changes after it is built except OverLimit.
#include "shell/player_details.h"
#include "shell/squads.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kSquadSize = 11;
inline constexpr int kGroundCount = 3;
inline constexpr int kStoreProductCount = 7;
inline constexpr int kAchievementCount = 26;

// Splits on every separator, keeping empty entries: "a##b" gives "a", "", "b" and an
// empty text gives one empty entry.
std::vector<std::string> splitFields(std::string_view text, char separator);

struct GameData {
    GameData();

    // (Re)builds TEAMS, Team, Group_A, Group_B, BatsMan_Type, Bowler_Type,
    // Bowler_Bowling_Type, GROUND and Matches from the built-in teams, in that order.
    void buildTeamTables();

    // A fresh squad of TEAMS[TeamIndex]: one record per squad entry with its slot, name,
    // batting hand, bowling style and arm. An index outside the teams is clamped to the
    // nearest team.
    std::vector<Player_Details> GetTeamInfo(int TeamIndex) const;

    // Teams. A team index is a position in TEAMS; every keyed table uses the name.
    std::array<std::string, kTeamCount> TEAMS;
    std::array<std::string, kTeamCount / 2> Group_A;
    std::array<std::string, kTeamCount / 2> Group_B;
    std::array<std::string, kTeamCount> TempTeamName;       // team-selection display names
    std::array<std::string, kTeamCount> TempFullTeamName;   // the same, for the tournament
    std::map<std::string, std::string> Team;                // squad, "#"-joined
    std::map<std::string, std::string> BatsMan_Type;        // "RH"/"LH" per slot
    std::map<std::string, std::string> Bowler_Type;         // bowling arm per slot
    std::map<std::string, std::string> Bowler_Bowling_Type; // bowling style per slot
    std::map<std::string, std::string> Matches; // 3 group opponents, then their 3 grounds

    // Grounds: object names in the match scene, and what the screens call them.
    std::array<std::string, kGroundCount> GROUND;
    std::array<std::string, kGroundCount> TempGroundName;

    // Match options.
    std::array<std::string, 3> Difficulty;
    std::array<std::string, 3> Mode;
    std::array<std::string, 2> Control;
    std::array<int, 6> overs;      // match length by overs choice (the selector offers 4)
    std::array<int, 6> OversLimit; // overs one bowler may bowl, by the same choice
    int OverLimit = 2;             // this match's per-bowler limit, set at match set-up
    std::array<int, 10> bet_QuickMatch;
    std::array<int, 10> bet_Tournament;

    // Daily bonus and spin-to-win.
    std::array<int, 7> DailyCoins;
    std::array<std::string, 7> Days;
    std::array<int, 6> DeductCoins;
    std::array<int, 6> ballCount;
    std::array<int, 6> rewardList;

    // Store (in product order) and achievements (in achievement order). The product names
    // and achievement titles are also their settings-store keys.
    std::array<std::string, kStoreProductCount> StoreProducts;
    std::array<int, kStoreProductCount> StoreCoinsDetails;  // charged
    std::array<int, kStoreProductCount> StoreCoinsBuyValue; // shown
    std::array<std::string, kAchievementCount> AchievementIcons;
    std::array<std::string, kAchievementCount> AchievementIconsDetail;
};
