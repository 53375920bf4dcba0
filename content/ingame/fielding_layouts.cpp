#include "content/ingame/fielding_layouts.h"

#include "content/stadium/stadium_values.h"

#include <cmath>

namespace content {
namespace {

// Places are written for a right-hander as offsets from his stumps: x < 0 is the off
// side, z > 0 is behind him (toward the keeper), z < 0 toward the bowler.
struct Spot {
    float x, z;
};

// Close catchers.
constexpr Spot kSlip1{-5.5f, 18.5f};
constexpr Spot kSlip2{-9.5f, 17.5f};
constexpr Spot kSlip3{-13.5f, 16.5f};
constexpr Spot kGully{-22.0f, 9.0f};
constexpr Spot kLegSlip{5.5f, 18.0f};
constexpr Spot kShortLeg{9.0f, 1.0f};
// The ring, 30 yards or so from the bat (about 28 m): far enough out that a ball pushed
// firmly at a man there gives the batsmen time to start a single, as it does in a T20.
constexpr Spot kPoint{-82.0f, 0.0f};
constexpr Spot kBackwardPoint{-75.0f, 31.0f};
constexpr Spot kCover{-70.0f, -45.0f};
constexpr Spot kExtraCover{-49.0f, -67.0f};
constexpr Spot kMidOff{-27.0f, -80.0f};
constexpr Spot kMidOn{27.0f, -80.0f};
constexpr Spot kMidwicket{67.0f, -47.0f};
constexpr Spot kSquareLeg{80.0f, 5.0f};
constexpr Spot kShortFineLeg{35.0f, 44.0f};
// On the rope (the boundary is 190 from the middle of the pitch; these sit 14-16 inside).
constexpr Spot kThirdMan{-62.0f, 135.0f};
constexpr Spot kFineLeg{62.0f, 135.0f};
constexpr Spot kDeepPoint{-171.0f, 10.0f};
constexpr Spot kDeepCover{-170.0f, -75.0f};
constexpr Spot kLongOff{-45.0f, -200.0f};
constexpr Spot kLongOn{45.0f, -200.0f};
constexpr Spot kCowCorner{129.0f, -149.0f};
constexpr Spot kDeepMidwicket{162.0f, -97.0f};
constexpr Spot kDeepSquareLeg{171.0f, 11.0f};

using Field = std::array<Spot, kFieldersPerLayout>;

// The ten kinds, in kFieldingTypeNames order.
constexpr std::array<Field, 10> kFields = {{
    // Normal 1: the T20 field, five in the ring and four on the rope: third man and fine
    // leg behind the bat, deep cover and long-on in front of it.
    {kPoint, kCover, kMidOff, kMidwicket, kSquareLeg, kThirdMan, kFineLeg, kDeepCover, kLongOn},
    // Normal 2: long-on back for the big hit, deep square leg for the pull.
    {kBackwardPoint, kCover, kExtraCover, kMidOff, kMidwicket, kThirdMan, kFineLeg, kLongOn,
     kDeepSquareLeg},
    // Normal 3: the straight hits guarded, four in the ring and five out.
    {kPoint, kCover, kMidOn, kMidwicket, kThirdMan, kDeepPoint, kLongOff, kLongOn, kDeepSquareLeg},
    // Open 1: three slips and a gully, the rest saving one.
    {kSlip1, kSlip2, kSlip3, kGully, kPoint, kCover, kMidOff, kMidOn, kFineLeg},
    // Open 2: two slips and a gully, square leg in.
    {kSlip1, kSlip2, kGully, kPoint, kCover, kMidOff, kMidOn, kSquareLeg, kFineLeg},
    // Open 3: two slips, gully and a short leg for the ball into the body.
    {kSlip1, kSlip2, kGully, kShortLeg, kPoint, kCover, kMidOn, kMidwicket, kFineLeg},
    // Open 4: the cordon plus a leg slip: everything behind the bat.
    {kSlip1, kSlip2, kSlip3, kLegSlip, kGully, kPoint, kCover, kMidOn, kShortFineLeg},
    // Defend 1: sweepers everywhere, only point inside the ring.
    {kThirdMan, kDeepPoint, kDeepCover, kLongOff, kLongOn, kDeepMidwicket, kDeepSquareLeg, kFineLeg,
     kPoint},
    // Defend 2: five on the rope, mid-off and mid-on saving the single.
    {kDeepPoint, kDeepCover, kLongOff, kLongOn, kCowCorner, kDeepSquareLeg, kFineLeg, kMidOff,
     kMidOn},
    // Defend 3: six out, cover, midwicket and point in.
    {kThirdMan, kDeepCover, kLongOff, kLongOn, kDeepMidwicket, kFineLeg, kCover, kMidwicket,
     kPoint},
}};

std::array<FieldingLayout, kFieldingLayoutCount> buildLayouts() {
    std::array<FieldingLayout, kFieldingLayoutCount> layouts{};
    const float stumpsZ = stadium::kStumpsZ;
    for (int kind = 0; kind < 10; ++kind) {
        for (int half = 0; half < 2; ++half) {
            const bool right = half == 1;
            FieldingLayout& layout = layouts[half * 10 + kind];
            layout.kind = kFieldingTypeNames[kind];
            layout.rightHanded = right;
            // A left-hander's off side is the right-hander's leg side: mirror across x.
            const float side = right ? 1.0f : -1.0f;
            for (int k = 0; k < kFieldersPerLayout; ++k) {
                const Spot s = kFields[kind][k];
                layout.positions[k] = {side * s.x, 0.0f, stumpsZ + s.z};
            }
        }
    }
    return layouts;
}

} // namespace

const std::array<FieldingLayout, kFieldingLayoutCount>& fieldingLayouts() {
    static const auto layouts = buildLayouts();
    return layouts;
}

glm::vec3 placeForRope(const glm::vec3& place, float ropeRadius) {
    const float fromMiddle = std::hypot(place.x, place.z);
    if (fromMiddle < kOutfieldFrom) return place;
    const float scale = (fromMiddle + ropeRadius - stadium::kBoundaryRadius) / fromMiddle;
    return {place.x * scale, place.y, place.z * scale};
}

std::string fieldingLayoutObjectName(int index) {
    return "Fielding - Type" + std::to_string(index + 1);
}

} // namespace content
