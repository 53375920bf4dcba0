#pragma once
// The built-in teams as the game keeps them: per team, "#"-joined strings with one entry
// per squad slot (batting order), and its tournament fixtures. GameData turns these into
// its keyed tables.
#include <array>
#include <string_view>

struct TeamStrings {
    std::string_view name;     // the team's entry in TEAMS
    std::string_view squad;    // eleven names, the captain first with " (c)"
    std::string_view hands;    // batting hand per slot: "RH" or "LH"
    std::string_view arms;     // bowling arm per slot: "Right-Hand", "Left-Hand" or "No"
    std::string_view styles;   // bowling style per slot: "Fast", "Medium Fast", "Spin" or "No"
    std::string_view fixtures; // group opponents of rounds 1-3, then the ground of each round
};

inline constexpr int kTeamCount = 8;

// In TEAMS order: Group A is the first four, Group B the last four.
const std::array<TeamStrings, kTeamCount>& builtInTeams();
