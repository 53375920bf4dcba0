// Team flags, 128x80.
#include "tools/assetgen/flag.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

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
    addFlag(registry, "MUMBAI",
            {FlagPattern::Chevron,
             {rgb(0x1456A8), rgb(0x0A2A5C), rgb(0xF7B731)},
             FlagEmblem::None,
             palette::white});
}

} // namespace assetgen
