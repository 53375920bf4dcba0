#pragma once
// The people on the field: the two batsman rigs (the player's side and the computer's;
// the match shows one), the non-striker, the bowler and the bowler-fielder, nine
// fielders, the keeper with his take zones, the umpire, the twenty field layouts, and
// the toss figures as prefabs.
#include "content/stadium/stadium.h"
#include "platform/resources/resources.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Resources;
class World;
} // namespace engine

namespace content::ingame {

// The sides the characters are dressed for: team names from the game's team list.
struct MatchTeams {
    std::string batting = "CHENNAI TEAM";
    std::string fielding = "DELHI TEAM";
};

// Object names of the two batsman rigs; the player's starts active.
inline constexpr const char* kPlayerBatsman = "Batsman - Player";
inline constexpr const char* kOpponentBatsman = "Batsman - Opponent";

// The toss figures by prefab name: "Toss/Toss - Umpire", "Toss/Toss - Player_Captain",
// "Toss/Toss -Opponent_Captain". The umpire stands on a plain of the ground's grass (the
// ground is away during the toss) and holds the coin, a child named "Toss_Coin".
struct TossFigurePrefab {
    const char* name;
    engine::Resources::PrefabBuilder build;
};
std::vector<TossFigurePrefab> tossFigurePrefabs(const MatchTeams& teams, const StadiumLook& ground);

// The fielders' places are set for a ground whose rope is `ropeRadius` from the middle.
void buildMatchCast(engine::World& world, const MatchTeams& teams,
                    float ropeRadius = stadium::kBoundaryRadius);

} // namespace content::ingame
