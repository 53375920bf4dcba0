#pragma once
// A crowd built from hundreds of short voiced phrases over the rumble of a full ground,
// with applause and whistles mixed in to taste. Loops come out seamless; one-shots rise
// and fall.
#include "tools/assetgen/sound.h"

#include <cstdint>
#include <string>

namespace assetgen {

struct CrowdStyle {
    double seconds = 8.0; // the loop's length, or the one-shot's
    int sampleRate = 22050;
    float voicesPerSecond = 45.0f;
    float pitchLow = 95.0f, pitchHigh = 260.0f; // voices' fundamentals
    float voiceLength = 0.6f;                   // longest phrase, seconds
    float voiceGain = 0.03f;
    float rumble = 0.22f;
    float airHz = 3200.0f;       // the top of the crowd's sound
    float clapsPerSecond = 0.0f; // applause
    float whistlesPerSecond = 0.0f;
    float swell = 0.18f; // slow rise and fall of the whole crowd
    bool loop = true;
    float riseSeconds = 0.3f, fallSeconds = 1.5f; // one-shots only
    std::uint32_t seed = 1;
};

Sound makeCrowd(const CrowdStyle& style);
std::string describe(const CrowdStyle& style);

// The in-match bed: a lively crowd with a dhol beat and clapping along, four bars at
// 100 bpm, looping.
Sound makeCrowdWithDrums();
// The cheerleaders' routine: high "woo"s, a clap chant and the crowd answering.
Sound makeCheerSquad();

} // namespace assetgen
