// Team flags, 128x80: one distinct design per team.
#include "tools/assetgen/flag.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

// The team name goes into the path exactly as spelled, so "KOLKATTA" gives
// TEXTURES/RZ_FLAGS_KOLKATTA and respelling it would move the asset. The lambda keeps its own copy
// of the design, because the reference points at a temporary that ends with the caller's
// statement.
void addFlag(Registry& registry, const std::string& team, const FlagDesign& design) {
    registry.addImage("TEXTURES/RZ_FLAGS_" + team, "flag@1", describe(design),
                      [design] { return drawFlag(128, 80, design); });
}

} // namespace

void addFlagAssets(Registry& registry) {
    addFlag(registry, "CHENNAI",
            {FlagPattern::HorizontalStripes,
             {rgb(0xFFC72C), rgb(0x1B3F8F), rgb(0xFFC72C)},
             FlagEmblem::Star,
             rgb(0xFFF4C2)});
    // DELHI and BANGALORE share both pattern and emblem, so only their colours tell them apart.
    addFlag(registry, "DELHI",
            {FlagPattern::DiagonalBand,
             {rgb(0x173E8C), rgb(0xD7263D)},
             FlagEmblem::Star,
             palette::white});
    addFlag(registry, "PUNJAB",
            {FlagPattern::VerticalStripes,
             {rgb(0xC8102E), rgb(0xD9D9D6), rgb(0xC8102E)},
             FlagEmblem::Disc,
             rgb(0xE8B04A)});
    // The horizontally striped flags, CHENNAI, KOLKATTA and HYDERABAD, repeat their first colour
    // as the last and differ in emblem too: star, ball and disc.
    addFlag(registry, "KOLKATTA",
            {FlagPattern::HorizontalStripes,
             {rgb(0x3A1F6E), rgb(0xD4A62A), rgb(0x3A1F6E)},
             FlagEmblem::Ball,
             palette::white});
    // RAJASTHAN and MUMBAI are both chevrons without an emblem; their three colours alone keep
    // them distinct.
    addFlag(registry, "RAJASTHAN",
            {FlagPattern::Chevron,
             {rgb(0xE23E8C), rgb(0x1D2B64), rgb(0xF2C94C)},
             FlagEmblem::None,
             palette::white});
    addFlag(registry, "BANGALORE",
            {FlagPattern::DiagonalBand,
             {rgb(0x1A1A1A), rgb(0xC4161C)},
             FlagEmblem::Star,
             rgb(0xF2C14E)});
    addFlag(registry, "HYDERABAD",
            {FlagPattern::HorizontalStripes,
             {rgb(0xF26522), rgb(0x111111), rgb(0xF26522)},
             FlagEmblem::Disc,
             rgb(0xFFD166)});
    addFlag(registry, "MUMBAI",
            {FlagPattern::Chevron,
             {rgb(0x1456A8), rgb(0x0A2A5C), rgb(0xF7B731)},
             FlagEmblem::None,
             palette::white});
}

} // namespace assetgen
