#pragma once
// What the "HIT AND SCORE" ground adds to the match scene: run rings on the outfield that
// count 1, 2 or 3 by how far the ball gets, and the net behind the keeper that ends a
// missed ball. World units, centred on the middle of the pitch.
#include "content/ingame/ingame_values.h"

namespace content::funmode {

// The rings: a ball still inside the first ring when it stops is worth 1; past it 2; past
// the second 3. 25 m and 45 m from the middle: a firm push reaches the first, a
// well-struck drive along the ground the second, and the rope (65 m) is a four.
constexpr float kRun1Radius = 74.0f;
constexpr float kRun2Radius = 132.0f;
constexpr float kRingHeight = 40.0f; // tall enough that a lofted ball leaves through the side
// Painted rings on the grass so the player can see the targets.
constexpr float kRingLineWidth = 0.9f;

// The net straight behind the bowler: a ball driven back past him is stopped and counted
// where it lies.
constexpr glm::vec3 kFunRunCenter{0, 6.0f, -content::ingame::ground::kStumpsZ - 40.0f};
constexpr glm::vec3 kFunRunSize{30.0f, 12.0f, 2.0f};

// The ball's flight ends 1.3 s after it reaches the zone behind the keeper: the same
// volume as the match's, a little deeper so a thin edge still ends there.
constexpr glm::vec3 kBackSideSize{70.0f, 12.0f, 8.0f};

} // namespace content::funmode
