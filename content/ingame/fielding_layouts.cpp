#include "content/ingame/fielding_layouts.h"

#include "content/stadium/stadium_values.h"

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
// The ring, 30 yards or so from the bat.
constexpr Spot kPoint{-44.0f, 0.0f};
constexpr Spot kBackwardPoint{-42.0f, 14.0f};
constexpr Spot kCover{-42.0f, -30.0f};
constexpr Spot kExtraCover{-30.0f, -46.0f};
constexpr Spot kMidOff{-15.0f, -56.0f};
constexpr Spot kMidOn{15.0f, -56.0f};
constexpr Spot kMidwicket{42.0f, -28.0f};
constexpr Spot kSquareLeg{44.0f, 3.0f};
constexpr Spot kShortFineLeg{24.0f, 30.0f};
// On the rope (the boundary is 190 from the middle of the pitch; these sit 10-25 inside).
constexpr Spot kThirdMan{-62.0f, 135.0f};
constexpr Spot kFineLeg{62.0f, 135.0f};
constexpr Spot kDeepPoint{-170.0f, 10.0f};
constexpr Spot kDeepCover{-150.0f, -70.0f};
constexpr Spot kLongOff{-45.0f, -200.0f};
constexpr Spot kLongOn{45.0f, -200.0f};
constexpr Spot kCowCorner{120.0f, -140.0f};
constexpr Spot kDeepMidwicket{145.0f, -90.0f};
constexpr Spot kDeepSquareLeg{166.0f, 10.0f};

using Field = std::array<Spot, kFieldersPerLayout>;

// The ten kinds, in kFieldingTypeNames order.
constexpr std::array<Field, 10> kFields = {{
    // Normal 1: the standard T20 field, one slip, the two men out behind square.
    {kSlip1, kPoint, kCover, kMidOff, kMidOn, kMidwicket, kSquareLeg, kFineLeg, kThirdMan},
    // Normal 2: no slip, long-on back for the big hit.
    {kPoint, kCover, kMidOff, kMidOn, kMidwicket, kSquareLeg, kFineLeg, kThirdMan, kLongOn},
    // Normal 3: extra cover in, the leg side guarded deep.
    {kBackwardPoint, kCover, kExtraCover, kMidOff, kLongOn, kMidwicket, kDeepSquareLeg, kFineLeg,
     kThirdMan},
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

std::string fieldingLayoutObjectName(int index) {
    return "Fielding - Type" + std::to_string(index + 1);
}

} // namespace content
