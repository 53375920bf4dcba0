/*
 * Synthesises crowd sounds from filtered noise, formant voices, whistles and claps. makeCrowd adds
 * its layers to one buffer, filters the sum, then either closes it into a loop or shapes a cheer
 * that rises and dies away. The other two makers start from a makeCrowd result, layer drums or a
 * chant over it, and level again because the additions change the loudness. Within makeCrowd one
 * Noise stream feeds the rumble and the random choices, so changing an early layer also changes
 * what later ones draw.
 */
#include "tools/assetgen/game_sound_crowd.h"

#include "tools/assetgen/game_sound_mix.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {
using namespace synth;
constexpr float kPi = std::numbers::pi_v<float>;

// One voice: a buzzy pulse through two vowel formants under a raised-cosine window,
// its pitch gliding by `glide` (a ratio) over the phrase.
void addCrowdVoice(Sound& s, double start, float length, float pitch, float glide, float gain,
                   Noise& noise) {
    const int rate = s.sampleRate;
    Biquad f1 = Biquad::bandpass(noise.uniform(350, 850), 4.0f, rate);
    Biquad f2 = Biquad::bandpass(noise.uniform(1000, 2300), 5.0f, rate);
    double phase = 0;
    size_t first = s.index(start), count = size_t(length * float(rate));
    for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        // t runs from 0 to 1 over the voice rather than in seconds, so the 5% vibrato makes about
        // 1.4 cycles whatever the length.
        float t = float(i) / float(count);
        float window = 0.5f - 0.5f * std::cos(2.0f * kPi * t);
        float hz = pitch * (1.0f + (glide - 1.0f) * t) * (1.0f + 0.05f * std::sin(9.0f * t));
        // The pitch changes with every sample, so phase is accumulated step by step; computing it
        // as hz * time would make it jump. Wrapping to 0..1 keeps it precise and lets the next
        // line turn it into a sawtooth.
        phase = std::fmod(phase + hz / rate, 1.0);
        float source = float(2.0 * phase - 1.0) * 0.6f + noise.next() * 0.4f;
        s.samples[first + i] += (f1.process(source) + 0.6f * f2.process(source)) * window * gain;
    }
}

// A two-finger whistle: a sine sliding up and back with a fast wobble.
void addWhistle(Sound& s, double start, float length, float gain, Noise& noise) {
    const int rate = s.sampleRate;
    const float base = noise.uniform(1700.0f, 2300.0f), lift = noise.uniform(1.1f, 1.35f);
    double phase = 0;
    size_t first = s.index(start), count = size_t(length * float(rate));
    for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        float t = float(i) / float(count);
        float shape = std::sin(kPi * t);
        // Pitch peaks at base * lift halfway and then returns: 2000 Hz with a lift of 1.2 reaches
        // 2400 Hz, before the 1% wobble.
        float hz = base * (1.0f + (lift - 1.0f) * shape) * (1.0f + 0.01f * std::sin(60.0f * t));
        phase = std::fmod(phase + hz / rate, 1.0);
        // Fades in over the first twelfth and out over the last sixth: 0.05 s and 0.1 s for a 0.6
        // s whistle.
        float level = std::min(1.0f, t * 12.0f) * std::min(1.0f, (1.0f - t) * 6.0f);
        s.samples[first + i] += std::sin(2.0f * kPi * float(phase)) * level * gain;
    }
}

// The slow swell of a crowd; whole cycles over `period` so a loop meets itself.
float swellAt(float t, float period, float depth) {
    // Two and five whole cycles fit the period, so the values at t = 0 and t = period match.
    return 1.0f + depth * std::sin(2.0f * kPi * 2.0f * t / period) +
           depth * 0.55f * std::sin(2.0f * kPi * 5.0f * t / period + 1.0f);
}

} // namespace

Sound makeCrowd(const CrowdStyle& c) {
    // A loop is synthesised longer to give makeSeamlessLoop material to overlap: 9.6 s gets
    // min(0.6, 1.92) = 0.6 s extra, 10.2 s in all.
    const double fade = c.loop ? std::min(0.6, c.seconds * 0.2) : 0.0;
    const double total = c.seconds + fade;
    Sound s = Sound::silence(total, c.sampleRate);
    const int rate = s.sampleRate;
    Noise noise(c.seed);

    // The far-off rumble of a full ground.
    Biquad low = Biquad::lowpass(900.0f, 0.7f, rate), high = Biquad::highpass(150.0f, 0.7f, rate);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        // The swell is timed by c.seconds, not `total`, so the extra tail swells exactly like the
        // opening it overlaps.
        float t = float(i) / float(rate);
        s.samples[i] += high.process(low.process(noise.next())) * c.rumble *
                        swellAt(t, float(c.seconds), c.swell);
    }
    const int voices = int(c.voicesPerSecond * float(total));
    for (int v = 0; v < voices; ++v) {
        float length = noise.uniform(0.15f, c.voiceLength);
        // The latest start leaves room for half the voice; addCrowdVoice drops samples beyond the
        // buffer.
        double start = noise.uniform(0.0f, float(total) - length * 0.5f);
        float pitch = noise.uniform(c.pitchLow, c.pitchHigh);
        float glide = noise.uniform(0.92f, 1.12f);
        float gain = noise.uniform(0.3f, 1.6f) * c.voiceGain *
                     swellAt(float(start), float(c.seconds), c.swell);
        addCrowdVoice(s, start, length, pitch, glide, gain, noise);
    }
    const int claps = int(c.clapsPerSecond * float(total));
    for (int k = 0; k < claps; ++k)
        addClap(s, noise.uniform(0.0f, float(total) - 0.25f), noise.uniform(0.02f, 0.07f),
                c.seed * 7919u + std::uint32_t(k));
    // Counts are cut to whole numbers: 0.4 whistles per second over 10.2 s gives 4.
    const int whistles = int(c.whistlesPerSecond * float(total));
    for (int w = 0; w < whistles; ++w) {
        float length = noise.uniform(0.3f, 0.8f);
        addWhistle(s, noise.uniform(0.0f, float(total) - length), length,
                   noise.uniform(0.03f, 0.07f), noise);
    }
    // One filter over the finished mix dulls all layers alike, as distance would. It carries
    // state, so samples must go through in order.
    Biquad air = Biquad::lowpass(c.airHz, 0.7f, rate);
    for (float& x : s.samples)
        x = air.process(x);

    if (c.loop) {
        // The ends have to join before the looped reverb runs over them, and levelling comes last
        // because reverb changes the loudness.
        makeSeamlessLoop(s, fade);
        addReverb(s, 0.35f, 0.8f, /*looped=*/true);
        levelToRms(s);
    } else {
        // A cheer: up quickly, a moment at full voice, then dying away.
        for (size_t i = 0; i < s.samples.size(); ++i) {
            float t = float(i) / float(rate), left = float(c.seconds) - t;
            float up = std::min(1.0f, t / c.riseSeconds);
            // Squaring `up` softens the start: halfway through the rise the level is 0.25. Halfway
            // through the fall it is 0.5^1.5, about 0.35.
            float down = left < c.fallSeconds ? std::pow(left / c.fallSeconds, 1.5f) : 1.0f;
            s.samples[i] *= up * up * down;
        }
        // Reverb follows the envelope so the echoes of the loud part are not faded along with it.
        addReverb(s, 0.3f, 0.8f, false);
        levelOneShot(s);
    }
    return s;
}

std::string describe(const CrowdStyle& c) {
    return Params()("seconds", c.seconds)("rate", c.sampleRate)("voices", c.voicesPerSecond)(
               "pitch", c.pitchLow)("to", c.pitchHigh)("length", c.voiceLength)(
               "gain", c.voiceGain)("rumble", c.rumble)("air", c.airHz)("claps", c.clapsPerSecond)(
               "whistles", c.whistlesPerSecond)("swell", c.swell)("loop", c.loop)(
               "rise", c.riseSeconds)("fall", c.fallSeconds)("seed", c.seed)
        .str();
}

Sound makeCrowdWithDrums() {
    constexpr double kBeat = 0.6; // 100 bpm
    constexpr int kBars = 4;
    CrowdStyle bed;
    // Sixteen beats of 0.6 s make 9.6 s: whole bars, so each repeat begins on a downbeat.
    bed.seconds = kBeat * 4 * kBars;
    bed.voicesPerSecond = 55.0f;
    bed.whistlesPerSecond = 0.4f;
    bed.seed = 505;
    Sound s = makeCrowd(bed);

    const int rate = s.sampleRate;
    // Drums get their own buffer, as long as the finished bed, so their reverb and peak level
    // leave the crowd alone.
    Sound drums = Sound::silence(s.seconds(), rate);
    // A dhol: the big low head on the beats, the stick's slap on the off-beats.
    auto dholLow = [&](double at, float gain) {
        const size_t count = s.index(0.4);
        for (size_t i = 0; i < count; ++i) {
            float t = float(i) / float(rate);
            // The tone starts at 115 Hz and settles at 70 Hz, the drop of a struck skin; the 1 ms
            // ramp below softens the onset.
            float hz = 70.0f + 45.0f * std::exp(-t / 0.03f);
            float v =
                std::sin(2.0f * kPi * hz * t) * std::exp(-t / 0.14f) * std::min(1.0f, t / 0.001f);
            addSample(drums, (long long)(drums.index(at) + i), v * gain, true);
        }
    };
    auto dholSlap = [&](double at, float gain, std::uint32_t seed) {
        Noise noise(seed);
        Biquad band = Biquad::bandpass(1800.0f, 1.5f, rate);
        const size_t count = s.index(0.12);
        for (size_t i = 0; i < count; ++i) {
            float t = float(i) / float(rate);
            // A noise burst gives the stick's crack, and a quieter 380 Hz ring outlasts it
            // slightly.
            float v = band.process(noise.next()) * std::exp(-t / 0.02f) +
                      std::sin(2.0f * kPi * 380.0f * t) * std::exp(-t / 0.03f) * 0.5f;
            addSample(drums, (long long)(drums.index(at) + i), v * gain, true);
        }
    };
    // Goes up with each slap and clap, 17 per bar, so no two of them share a seed.
    std::uint32_t seed = 900;
    for (int bar = 0; bar < kBars; ++bar) {
        // Bars and beats count from 0 and become seconds here: beat 1.5 of bar 1 falls at 2.4 +
        // 0.9 = 3.3 s.
        const double b = bar * 4 * kBeat;
        for (double beat : {0.0, 1.5, 2.0, 3.0})
            dholLow(b + beat * kBeat, beat == 0.0 ? 0.9f : 0.6f);
        for (double beat : {0.5, 1.0, 2.5, 3.5, 3.75})
            dholSlap(b + beat * kBeat, 0.45f, seed++);
        // The stand claps along on two and four.
        for (double beat : {1.0, 3.0})
            for (int hand = 0; hand < 6; ++hand)
                addClap(drums, b + beat * kBeat + 0.004 * hand, 0.05f, seed++, true);
    }
    addReverb(drums, 0.3f, 0.7f, /*looped=*/true);
    // Both parts are levelled before mixing, so the 0.8 below sets a steady balance between them;
    // the sum is then levelled once more.
    levelToPeak(drums, -2.0f);
    mixIn(s, drums, 0.0, 0.8f);
    levelToRms(s);
    return s;
}

Sound makeCheerSquad() {
    CrowdStyle answer;
    answer.seconds = 3.6;
    answer.voicesPerSecond = 70.0f;
    answer.pitchLow = 180.0f;
    answer.pitchHigh = 380.0f;
    answer.clapsPerSecond = 20.0f;
    answer.whistlesPerSecond = 1.2f;
    answer.loop = false;
    answer.riseSeconds = 0.8f;
    answer.seed = 77;
    Sound s = makeCrowd(answer);
    // makeCrowd returns a levelled cheer, so this factor reliably pushes it behind the squad.
    for (float& x : s.samples)
        x *= 0.3f;

    // The squad: a chant of claps (clap-clap, clap-clap-clap) and rising high "woo"s.
    const int rate = s.sampleRate;
    Noise noise(78);
    // Clap times in seconds. Eight hands spread over 21 ms make each one sound like a group, and
    // the time goes into the seed so claps differ: 0.2 s starts at 720, 0.45 s at 745.
    const double chant[] = {0.2, 0.45, 0.9, 1.15, 1.4, 2.0, 2.25, 2.7, 2.95, 3.2};
    for (double at : chant)
        for (int hand = 0; hand < 8; ++hand)
            addClap(s, at + 0.003 * hand, 0.22f, 700 + std::uint32_t(hand + at * 100));
    for (double at : {0.6, 1.7, 2.45}) {
        for (int girl = 0; girl < 6; ++girl) {
            float pitch = noise.uniform(330.0f, 480.0f);
            Biquad vowel = Biquad::bandpass(noise.uniform(700, 900), 3.0f, rate); // "oo"
            double phase = 0;
            const float length = 0.55f;
            // Each voice enters 20 ms after the one before, with its own pitch and filter, so the
            // six sound like separate singers.
            size_t first = s.index(at + 0.02 * girl), count = size_t(length * float(rate));
            for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
                float t = float(i) / float(count);
                // Pitch climbs by 35% over the call, for example from 400 to 540 Hz, with a 2%
                // wobble on top.
                float hz = pitch * (1.0f + 0.35f * t) * (1.0f + 0.02f * std::sin(40.0f * t));
                phase = std::fmod(phase + hz / rate, 1.0);
                float src =
                    std::sin(2.0f * kPi * float(phase)) * 0.7f + float(2.0 * phase - 1.0) * 0.3f;
                float window = std::sin(kPi * t);
                s.samples[first + i] += vowel.process(src) * window * 0.08f;
            }
        }
    }
    addReverb(s, 0.2f, 0.6f, false);
    // The fade comes after the reverb so that the echoes also die out by the end of the sound.
    fadeEdges(s, 0.0, 0.3);
    levelOneShot(s);
    return s;
}

} // namespace assetgen
