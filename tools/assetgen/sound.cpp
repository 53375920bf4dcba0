/*
 * Edits float sample buffers in place and turns them into a 16-bit mono WAV. The editing functions
 * change the Sound they are given and keep its sample rate; only the loop fold changes its length.
 * Samples may go past 1 between steps, because they are clamped only at encoding. encodeWav builds
 * the whole file in memory and saveWav passes those bytes to the atomic writer.
 */
#include "tools/assetgen/sound.h"

#include "tools/assetgen/atomic_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace assetgen {

Sound Sound::silence(double seconds, int sampleRate) {
    Sound s;
    s.sampleRate = sampleRate;
    s.samples.assign(size_t(std::max(0.0, seconds) * sampleRate), 0.0f);
    return s;
}

void normalize(Sound& sound, float peak) {
    float loudest = 0.0f;
    for (float v : sound.samples)
        loudest = std::max(loudest, std::abs(v));
    // Silent and empty sounds stay as they are; dividing by a peak near zero would give a huge or
    // infinite gain.
    if (loudest <= 1e-9f) return;
    float gain = peak / loudest;
    for (float& v : sound.samples)
        v *= gain;
}

void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    size_t n = sound.samples.size();
    size_t in = std::min(n, sound.index(fadeInSeconds));
    size_t out = std::min(n, sound.index(fadeOutSeconds));
    // The edge sample becomes exactly 0 and the gain stops just short of 1: four samples get 0,
    // 0.25, 0.5 and 0.75.
    for (size_t i = 0; i < in; ++i)
        sound.samples[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i)
        sound.samples[n - 1 - i] *= float(i) / float(out);
}

void makeSeamlessLoop(Sound& sound, double crossfadeSeconds) {
    size_t fade = sound.index(crossfadeSeconds);
    if (fade == 0 || fade * 2 >= sound.samples.size()) return;
    // With 1000 samples and a fade of 100, samples 900 to 999 are mixed into 0 to 99 and 900
    // remain.
    size_t length = sound.samples.size() - fade;
    // The tail after `length` continues where the loop's end leaves off, so blending it
    // into the head makes sample length-1 flow into sample 0.
    for (size_t i = 0; i < fade; ++i) {
        float t = (float(i) + 0.5f) / float(fade);
        float headGain = std::sin(t * std::numbers::pi_v<float> * 0.5f);
        float tailGain = std::cos(t * std::numbers::pi_v<float> * 0.5f);
        sound.samples[i] = sound.samples[i] * headGain + sound.samples[length + i] * tailGain;
    }
    sound.samples.resize(length);
}

void softLimit(Sound& sound, float drive) {
    for (float& v : sound.samples)
        v = std::tanh(v * drive);
}

std::vector<std::uint8_t> encodeWav(const Sound& sound) {
    const std::uint32_t dataBytes = std::uint32_t(sound.samples.size() * 2);
    // The writers below advance `at` without a bounds check, so this size must match the fields
    // written exactly.
    std::vector<std::uint8_t> out(44 + size_t(dataBytes));
    size_t at = 0;
    auto tag = [&](const char(&t)[5]) {
        for (int i = 0; i < 4; ++i)
            out[at++] = std::uint8_t(t[i]);
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at++] = std::uint8_t(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        out[at++] = std::uint8_t(v);
        out[at++] = std::uint8_t(v >> 8);
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(std::uint32_t(sound.sampleRate));
    u32(std::uint32_t(sound.sampleRate * 2));
    u16(2); // block align
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : sound.samples) {
        auto pcm = std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(std::uint16_t(pcm));
    }
    return out;
}

void saveWav(const Sound& sound, const std::filesystem::path& target) {
    std::vector<std::uint8_t> bytes = encodeWav(sound);
    // The length is passed explicitly because WAV bytes contain zeros.
    writeTextAtomically(
        target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace assetgen
