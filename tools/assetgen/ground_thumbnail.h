#pragma once
// The set-up screen's picture of a ground, painted from that ground's own look: its sky
// (day or under lights), its stands and their colours, its landmark, its floodlights,
// its grass, mowing and boundary boards. The values mirror the grounds the match builds
// (content/stadium/stadium_looks.cpp), so the picture shows the ground that is played.
#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

namespace assetgen {

enum class GroundLandmark { BrickPavilion, RoofedBowl, RiversideTrees };
enum class GroundMowing { AlongPitch, Checkerboard, Diagonal };

// A stand seen from the far side of the ground: the horizontal span it fills (0..1 of
// the picture's width), how high it rises and its seat colours (lower and upper tier).
struct ThumbnailStand {
    float x0, x1;
    float height; // fraction of the picture's height
    Color lower, upper;
    bool roof = false;
};

struct GroundThumbnailLook {
    std::string name;
    bool night = false;
    Color grass;
    GroundMowing mowing = GroundMowing::AlongPitch;
    Color boardA, boardB;
    std::vector<ThumbnailStand> stands;
    GroundLandmark landmark = GroundLandmark::BrickPavilion;
    std::vector<float> floodlights; // mast positions, 0..1 of the width
    std::uint32_t seed = 1;
};

// The three grounds in ground order: BRIT OVAL, EDGBASTON, SWALEC.
std::vector<GroundThumbnailLook> groundThumbnailLooks();

std::string describe(const GroundThumbnailLook& look);
Canvas drawGroundThumbnail(int width, int height, const GroundThumbnailLook& look);

} // namespace assetgen
