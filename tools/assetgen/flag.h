#pragma once
// Team flags: a stripe pattern in the team's colours with an optional emblem, on a
// cloth that catches the light in soft folds.
#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

namespace assetgen {

enum class FlagPattern { HorizontalStripes, VerticalStripes, DiagonalBand, Chevron };
enum class FlagEmblem { None, Star, Disc, Ball };

struct FlagDesign {
    FlagPattern pattern = FlagPattern::HorizontalStripes;
    std::vector<Color> colors; // stripes in order; band/chevron use [0] field, [1] mark
    FlagEmblem emblem = FlagEmblem::None;
    Color emblemColor = palette::white;
};

std::string describe(const FlagDesign& design);
Canvas drawFlag(int width, int height, const FlagDesign& design);

} // namespace assetgen
