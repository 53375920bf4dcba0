#pragma once
// Putting finished sounds together: mixing one into another, changing the sample rate,
// and bringing every clip to the game's levels (one-shots peak at -1 dBFS, looping
// beds sit near -12 dBFS RMS under a soft ceiling).
#include "tools/assetgen/sound.h"

namespace assetgen {

inline constexpr float kOneShotPeakDb = -1.0f;
inline constexpr float kBedRmsDb = -12.0f;

float dbToGain(float db);
float peakOf(const Sound& sound);
float rmsOf(const Sound& sound);

// Adds `clip` times `gain` starting `at` seconds in, growing `into` when the clip runs
// past its end. Both must share a sample rate.
void mixIn(Sound& into, const Sound& clip, double at, float gain = 1.0f);
// Windowed-sinc conversion to another sample rate.
Sound resampled(const Sound& sound, int rate);
// Appends silence, for reverb tails.
void padTail(Sound& sound, double seconds);

inline constexpr float kOneShotMaxRmsDb = -14.0f;

// Scales so the loudest sample sits at `peakDb`.
void levelToPeak(Sound& sound, float peakDb = kOneShotPeakDb);
// A one-shot's level: its peak at -1 dBFS, unless that would make a dense sound (a
// buzzer, a sweep) louder than kOneShotMaxRmsDb; then it sits at that loudness instead.
void levelOneShot(Sound& sound);
// Scales to `rmsDb`, then rounds off anything above `ceilingDb` with a soft knee, so a
// dense bed can be loud without clipping. Sample by sample, so a loop stays seamless.
void levelToRms(Sound& sound, float rmsDb = kBedRmsDb, float ceilingDb = kOneShotPeakDb);

} // namespace assetgen
