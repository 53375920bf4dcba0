#pragma once
// The twenty field settings of the match: ten kinds, each for a left-handed striker
// (layouts 1-10) and a right-handed one (11-20, the mirror image). A layout is nine
// places, one per fielder who is neither the bowler nor the keeper, in the order the
// fielders are spawned. World units on the ground (y 0).
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <string_view>

namespace content {

inline constexpr int kFieldingLayoutCount = 20;
inline constexpr int kFieldersPerLayout = 9;
// The kinds, by index 0-9 within each half.
inline constexpr std::array<std::string_view, 10> kFieldingTypeNames = {
    "Normal 1", "Normal 2", "Normal 3", "Open 1",   "Open 2",
    "Open 3",   "Open 4",   "Defend 1", "Defend 2", "Defend 3"};

struct FieldingLayout {
    std::string_view kind;    // one of kFieldingTypeNames
    bool rightHanded = false; // the striker it is set for
    std::array<glm::vec3, kFieldersPerLayout> positions{};
};

// Index 0-19 (layout number - 1).
const std::array<FieldingLayout, kFieldingLayoutCount>& fieldingLayouts();

// The places are set for a rope 190 from the middle. On another ground a man in the deep
// (this far out or more) stands as far inside its rope; the ring stays where it is.
inline constexpr float kOutfieldFrom = 120.0f;
glm::vec3 placeForRope(const glm::vec3& place, float ropeRadius);

// The scene object that carries layout `index` (0-19): "Fielding - Type" + (index + 1),
// its children the nine places.
std::string fieldingLayoutObjectName(int index);

} // namespace content
