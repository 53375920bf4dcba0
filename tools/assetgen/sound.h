#pragma once
// A mono sound in float samples (-1..1) and its 16-bit PCM WAV encoding.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

struct Sound {
    static constexpr int kDefaultRate = 44100;

    int sampleRate = kDefaultRate;
    std::vector<float> samples;

    static Sound silence(double seconds, int sampleRate = kDefaultRate);
    double seconds() const { return double(samples.size()) / sampleRate; }
    size_t index(double seconds) const { return size_t(seconds * sampleRate); }
};

// Scales so the loudest sample reaches `peak`.
void normalize(Sound& sound, float peak = 0.9f);
void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);
// Folds the last `crossfadeSeconds` over the start with an equal-power fade, so the
// sound plays in a loop without a click. The sound gets shorter by the crossfade.
void makeSeamlessLoop(Sound& sound, double crossfadeSeconds);
// Soft saturation that keeps peaks below 1 without hard clipping.
void softLimit(Sound& sound, float drive = 1.0f);

std::vector<std::uint8_t> encodeWav(const Sound& sound);
void saveWav(const Sound& sound, const std::filesystem::path& target);

} // namespace assetgen
