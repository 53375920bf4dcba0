// The generated sound of every SOUND_CLIP member, as the build's asset folder holds it:
// plain 16-bit mono PCM at a rate the game uses, a sensible length, audible and levelled,
// loops that wrap without a click or a dip, one-shots that start and end quietly.
#include "presentation/sound_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Pcm {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return rate ? double(samples.size()) / rate : 0.0; }
};

// Reads a RIFF/WAVE file chunk by chunk; an empty result (rate 0) when it is not one.
Pcm readPcm(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&](size_t at) {
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
               std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
    };
    auto u16 = [&](size_t at) { return int(b[at] | b[at + 1] << 8); };
    Pcm pcm;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(&b[8], "WAVE", 4) ||
        u32(4) + 8 != b.size())
        return {};
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(at + 4);
        if (at + 8 + size > b.size()) return {};
        if (!std::memcmp(&b[at], "fmt ", 4)) {
            pcm.format = u16(at + 8);
            pcm.channels = u16(at + 10);
            pcm.rate = int(u32(at + 12));
            pcm.bits = u16(at + 22);
        } else if (!std::memcmp(&b[at], "data", 4)) {
            pcm.samples.resize(size / 2);
            std::memcpy(pcm.samples.data(), &b[at + 8], pcm.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return pcm;
}

double db(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}
double peakDb(const std::vector<std::int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return db(peak / 32768.0);
}
double rmsDb(const std::vector<std::int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return db(std::sqrt(sum / double(std::max<size_t>(1, to - from))) / 32768.0);
}

enum class Kind { OneShot, Loop, Speech };

struct Expected {
    Kind kind;
    double minSeconds, maxSeconds;
};

// What each clip is, and how long it may sensibly run.
const std::map<std::string, Expected>& expectations() {
    static const std::map<std::string, Expected> table = {
        {"BUTTON_CLICK", {Kind::OneShot, 0.03, 0.2}},
        {"BALL_HIT", {Kind::OneShot, 0.15, 0.8}},
        {"CHEER_GIRLS", {Kind::OneShot, 2.0, 6.0}},
        {"CROWD_HIGH", {Kind::Loop, 5.0, 15.0}},
        {"CROWD_MEDIUM", {Kind::Loop, 5.0, 15.0}},
        {"INGAME_CROWD_MUSIC", {Kind::Loop, 5.0, 15.0}},
        {"UMPIRE_FOUR", {Kind::Speech, 0.5, 3.0}},
        {"COMMENTARY_UMPIRE_OUT", {Kind::Speech, 0.5, 3.0}},
        {"UMPIRE_SIX", {Kind::Speech, 0.5, 3.0}},
        {"MAIN_MENU", {Kind::Loop, 6.0, 30.0}},
        {"YOU_WIN", {Kind::OneShot, 1.5, 5.0}},
        {"YOU_LOST", {Kind::OneShot, 1.5, 5.0}},
        {"COMMENTARY_INTRO", {Kind::Speech, 2.0, 6.0}},
        {"COMMENTARY_FOUR_ONE", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_FOUR_TWO", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_FOUR_THREE", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_FOUR_FOUR", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_SIX_ONE", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_SIX_TWO", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_SIX_THREE", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_SIX_FOUR", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_CATCHOUT", {Kind::Speech, 1.0, 5.0}},
        {"COMMENTARY_OUT_ONE", {Kind::Speech, 0.8, 4.0}},
        {"COMMENTARY_OUT_TWO", {Kind::Speech, 1.0, 5.0}},
        {"SPLASH_SOUND", {Kind::OneShot, 0.4, 2.0}},
        {"ROCKET_SOUND", {Kind::OneShot, 1.0, 3.5}},
        {"YOUWIN_CROWD", {Kind::OneShot, 2.0, 7.0}},
        {"COINS_LOST", {Kind::OneShot, 0.3, 2.0}},
        {"COINS_COLLECT", {Kind::OneShot, 0.3, 2.0}},
        {"POWERUP_LOST", {Kind::OneShot, 0.3, 2.0}},
        {"GACHA_FOUR", {Kind::OneShot, 0.5, 3.0}},
        {"GACHA_OUT", {Kind::OneShot, 0.5, 3.0}},
        {"GACHA_REEL", {Kind::Loop, 0.5, 4.0}},
        {"GACHA_SIX", {Kind::OneShot, 0.5, 3.0}},
        {"GACHA_BGMUSIC", {Kind::Loop, 4.0, 20.0}},
        {"COMMENTARY_RUN_OUT", {Kind::Speech, 1.0, 5.0}},
    };
    return table;
}

const fs::path kSounds = fs::path(BOUNDARY_TEST_ASSETS) / "SOUNDS";

TEST(GameSounds, EveryClipIsLevelledMonoPcmOfASensibleLength) {
    ASSERT_EQ(expectations().size(), size_t(SOUND_CLIP_COUNT));
    for (int v = 0; v < SOUND_CLIP_COUNT; ++v) {
        const std::string name = soundClipName(SOUND_CLIP(v));
        SCOPED_TRACE(name);
        ASSERT_TRUE(expectations().count(name));
        const Expected want = expectations().at(name);
        const Pcm pcm = readPcm(kSounds / (name + ".wav"));
        ASSERT_GT(pcm.rate, 0) << "missing or not a whole RIFF/WAVE file";
        EXPECT_EQ(pcm.format, 1);
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.bits, 16);
        EXPECT_TRUE(pcm.rate == 22050 || pcm.rate == 44100) << pcm.rate;
        EXPECT_GE(pcm.seconds(), want.minSeconds);
        EXPECT_LE(pcm.seconds(), want.maxSeconds);
        ASSERT_FALSE(pcm.samples.empty());

        // Heard at the game's levels: one-shots and lines peak just under full scale
        // (dense ones held back by their loudness), beds sit at a steady loudness.
        const double peak = peakDb(pcm.samples), rms = rmsDb(pcm.samples);
        EXPECT_LT(peak, -0.5) << "no headroom";
        const size_t clipped =
            size_t(std::count_if(pcm.samples.begin(), pcm.samples.end(),
                                 [](std::int16_t s) { return std::abs(int(s)) >= 32700; }));
        EXPECT_EQ(clipped, 0u);
        if (want.kind == Kind::Loop) {
            EXPECT_GT(rms, -18.0);
            EXPECT_LT(rms, -10.0);
        } else {
            EXPECT_GT(peak, -8.0) << "too quiet";
            EXPECT_GT(rms, -30.0) << "(nearly) silent";
            EXPECT_LT(rms, -12.0) << "louder than the other one-shots";
        }
    }
}

TEST(GameSounds, LoopsWrapAroundWithoutAClickOrADip) {
    for (const auto& [name, want] : expectations()) {
        if (want.kind != Kind::Loop) continue;
        SCOPED_TRACE(name);
        const Pcm pcm = readPcm(kSounds / (name + ".wav"));
        ASSERT_GT(pcm.samples.size(), 1000u);
        const auto& s = pcm.samples;
        // The jump from the last sample to the first is no bigger than the steps the
        // sound takes anyway.
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
        // Nor does it fade out and back in at the seam: the loudness either side of it
        // is the loudness of the whole.
        const size_t edge = size_t(pcm.rate / 4);
        const double whole = rmsDb(s);
        EXPECT_NEAR(rmsDb(s, 0, edge), whole, 6.0) << "start";
        EXPECT_NEAR(rmsDb(s, s.size() - edge), whole, 6.0) << "end";
    }
}

TEST(GameSounds, OneShotsAndLinesStartAndEndQuietly) {
    for (const auto& [name, want] : expectations()) {
        if (want.kind == Kind::Loop) continue;
        SCOPED_TRACE(name);
        const Pcm pcm = readPcm(kSounds / (name + ".wav"));
        ASSERT_GT(pcm.samples.size(), 100u);
        // A first sample far from zero clicks; a cut-off tail clicks as it stops.
        EXPECT_LT(std::abs(int(pcm.samples.front())), 1000);
        EXPECT_LT(peakDb(pcm.samples, pcm.samples.size() - size_t(pcm.rate / 100)), -30.0)
            << "ends abruptly";
    }
}

} // namespace
