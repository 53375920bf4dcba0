/*
 * Builds each effect from silence by adding layers of decaying sines, filtered noise and short
 * synth notes into one sample buffer. The one-shots share a closing order: reverb where used, then
 * a fade of the edges, then levelling, so that the level is measured on the finished shape. The
 * reel is a loop instead: its ticks are added with wrapping on, it has no edge fade, and it is
 * levelled by RMS. Noise comes from fixed seeds, which keeps the effects repeatable from one run
 * to the next.
 */
#include "tools/assetgen/game_sound_effects.h"

#include "tools/assetgen/game_sound_mix.h"
#include "tools/assetgen/synth.h"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {
using namespace synth;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A struck resonance: a sine ringing down from `hz` with time constant `decay`.
void addMode(Sound& s, double start, float hz, float decay, float gain) {
    // Seven time constants leave exp(-7), about 0.1% of the start level, so the cut at the end is
    // inaudible. A decay of 0.045 s therefore rings for 0.315 s. The loop also stops at the end of
    // the buffer, so a late or long mode is cut short and never grows the sound.
    const size_t first = s.index(start), count = size_t(decay * 7.0f * float(s.sampleRate));
    for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        float t = float(i) / float(s.sampleRate);
        float attack = std::min(1.0f, t / 0.0004f);
        s.samples[first + i] += std::sin(kTau * hz * t) * std::exp(-t / decay) * attack * gain;
    }
}

// Filtered noise under an exponential decay, starting at `start`.
void addNoiseBurst(Sound& s, double start, float seconds, float decay, Biquad filter, float gain,
                   std::uint32_t seed) {
    Noise noise(seed);
    const size_t first = s.index(start), count = size_t(seconds * float(s.sampleRate));
    for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        float t = float(i) / float(s.sampleRate);
        // The filter was passed by value, so its state lives for this burst alone and cannot leak
        // into the next one.
        s.samples[first + i] += filter.process(noise.next()) * std::exp(-t / decay) * gain;
    }
}

// A bell-like coin: the fundamental and the inharmonic partials of a small disc.
void addCoin(Sound& s, double start, float hz, float gain, float decay = 0.22f) {
    // Higher partials are quieter and die sooner, as in real metal: with a decay of 0.22 s the
    // upper two get 0.099 s and 0.055 s, leaving the fundamental to ring alone.
    addMode(s, start, hz, decay, gain);
    addMode(s, start, hz * 2.76f, decay * 0.45f, gain * 0.45f);
    addMode(s, start, hz * 5.40f, decay * 0.25f, gain * 0.2f);
}

} // namespace

// Three layers start together: a burst of high noise that dies in a few milliseconds, a 1900 Hz
// tick and a softer 420 Hz body that gives the click some weight.
Sound makeButtonClick() {
    Sound s = Sound::silence(0.07);
    Noise noise(11);
    Biquad high = Biquad::highpass(2500.0f, 0.7f, s.sampleRate);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / s.sampleRate;
        s.samples[i] += high.process(noise.next()) * std::exp(-t / 0.0015f) * 0.7f;
    }
    Voice tick;
    tick.envelope = {0.0005f, 0.02f, 0.0f, 0.01f};
    tick.gain = 0.5f;
    tick.pitchDrop = 5.0f;
    tick.pitchDropTime = 0.004f;
    addNote(s, 0.0, 0.02f, 1900.0f, tick);
    Voice body;
    body.envelope = {0.001f, 0.03f, 0.0f, 0.01f};
    body.gain = 0.3f;
    addNote(s, 0.0, 0.03f, 420.0f, body);
    // Fade before levelling: the loudest samples are near the start, and a later fade could pull
    // the peak below the level just set.
    fadeEdges(s, 0.0005, 0.01);
    levelToPeak(s, -3.0f); // a click sits below the game's other one-shots
    return s;
}

Sound makeBallHit() {
    Sound s = Sound::silence(0.45);
    // The willow's modes ring briefly; the leather ball damps them fast.
    addMode(s, 0.0, 640.0f, 0.045f, 0.55f);
    // The higher the mode, the shorter its decay, so the knock starts bright and ends on the 640
    // Hz tone. That one runs longest, to 0.315 s, which leaves the rest of the 0.45 s for the
    // reverb.
    addMode(s, 0.0, 1230.0f, 0.030f, 0.35f);
    addMode(s, 0.0, 1870.0f, 0.020f, 0.22f);
    addMode(s, 0.0, 2950.0f, 0.012f, 0.15f);
    addMode(s, 0.0, 165.0f, 0.035f, 0.5f); // the thud of the ball itself
    // The lengths are eight and five time constants, so the bursts have fallen to about 0.03% and
    // 0.7% when they stop, and neither ends in a click.
    addNoiseBurst(s, 0.0, 0.02f, 0.0025f, Biquad::highpass(1800.0f, 0.7f, s.sampleRate), 0.8f, 5);
    addNoiseBurst(s, 0.0, 0.06f, 0.012f, Biquad::bandpass(900.0f, 1.2f, s.sampleRate), 0.35f, 6);
    addReverb(s, 0.12f, 0.3f, false);
    fadeEdges(s, 0.0005, 0.08); // the knock is sharp, but does not start on a step
    levelOneShot(s);
    return s;
}

Sound makeSplash() {
    Sound s = Sound::silence(1.1);
    const int rate = s.sampleRate;
    // The body of the splash: noise whose band falls as the water drops back.
    Noise noise(31);
    Biquad band = Biquad::bandpass(2600.0f, 0.8f, rate);
    // The loop stops at 0.7 s, where the level has decayed to about 1%; the rest of the 1.1 s is
    // left to droplets and reverb.
    for (size_t i = 0; i < s.index(0.7); ++i) {
        float t = float(i) / rate;
        // Recomputing the filter every 64 samples is often enough for a smooth sweep and far
        // cheaper than doing it per sample. The centre runs from 3100 Hz at the start to about 850
        // Hz at 0.7 s; the 2600 Hz given above is replaced before the first sample.
        if (i % 64 == 0)
            band.retune(Biquad::bandpass(2600.0f * std::exp(-t / 0.35f) + 500.0f, 0.8f, rate));
        float level = std::min(1.0f, t / 0.006f) * std::exp(-t / 0.16f);
        s.samples[i] += band.process(noise.next()) * level * 0.9f;
    }
    // Droplets: quick upward chirps scattered after the main splash.
    Noise scatter(32);
    for (int d = 0; d < 26; ++d) {
        // A draw between -1 and 1 becomes a start between 0.06 and 0.81 s, so even the last 0.03 s
        // droplet ends well inside the buffer.
        double start = 0.06 + 0.75 * (scatter.next() * 0.5 + 0.5);
        float from = scatter.uniform(500.0f, 900.0f), to = from * scatter.uniform(1.8f, 2.6f);
        // Later droplets are quieter: the factor is about 0.89 at 0.06 s and 0.2 at 0.81 s.
        float gain = scatter.uniform(0.05f, 0.16f) * float(std::exp(-start / 0.5));
        size_t first = s.index(start), count = s.index(0.03);
        double phase = 0.0;
        for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
            float u = float(i) / float(count);
            // The pitch moves, so the phase has to be summed step by step. Multiplying the current
            // frequency by the elapsed time would make the chirp overshoot its target.
            phase += (from + (to - from) * u) / rate;
            // The half-sine envelope is zero at both ends, so droplets start and stop without
            // clicks.
            s.samples[first + i] +=
                std::sin(kTau * float(phase)) * std::sin(std::numbers::pi_v<float> * u) * gain;
        }
    }
    addReverb(s, 0.18f, 0.4f, false);
    fadeEdges(s, 0.0, 0.15);
    levelOneShot(s);
    return s;
}

Sound makeRocket() {
    Sound s = Sound::silence(2.2);
    const int rate = s.sampleRate;
    Noise noise(41);
    Biquad band = Biquad::bandpass(300.0f, 1.6f, rate);
    Biquad rumble = Biquad::lowpass(180.0f, 0.7f, rate);
    // The climb's length is also the moment of the burst: the kick, the boom and the crackle are
    // all timed from it.
    const double climb = 1.35;
    for (size_t i = 0; i < s.index(climb); ++i) {
        float t = float(i) / rate, u = t / float(climb);
        // The centre rises by equal ratios, which the ear hears as a steady climb: 300 Hz at the
        // start, about 995 Hz halfway and 3300 Hz at the top.
        if (i % 64 == 0) band.retune(Biquad::bandpass(300.0f * std::pow(11.0f, u), 1.6f, rate));
        float level = std::min(1.0f, t / 0.25f) * (1.0f - 0.5f * u);
        float x = noise.next();
        s.samples[i] += (band.process(x) * 1.8f + rumble.process(x) * 0.5f * (1.0f - u)) * level;
        // Sparks off the tail: sparse clicks that thin out as it climbs.
        if (noise.next() > 0.9985f - 0.001f * u) s.samples[i] += noise.uniform(-0.6f, 0.6f);
    }
    // The burst at the top.
    addKick(s, climb, 0.5f);
    addNoiseBurst(s, climb, 0.8f, 0.18f, Biquad::lowpass(2400.0f, 0.7f, rate), 0.7f, 42);
    Noise crackle(43);
    for (int c = 0; c < 40; ++c) {
        // The pops fall between 1.45 and 2.15 s, so the last 0.015 s pop still fits in the 2.2 s
        // buffer. Each gets its own seed below, or they would all be the same click.
        double at = climb + 0.1 + 0.7 * (crackle.next() * 0.5 + 0.5);
        addNoiseBurst(s, at, 0.015f, 0.003f, Biquad::highpass(3000.0f, 0.7f, rate),
                      crackle.uniform(0.1f, 0.35f), 100 + c);
    }
    addReverb(s, 0.25f, 0.6f, false);
    fadeEdges(s, 0.0, 0.3);
    levelOneShot(s);
    return s;
}

Sound makeCoinsCollect() {
    Sound s = Sound::silence(0.9);
    addCoin(s, 0.0, midiToHz(95), 0.45f, 0.08f);  // B6, cut short by the next
    addCoin(s, 0.075, midiToHz(100), 0.5f, 0.3f); // E7 rings on
    // Seven faint coins follow at 50 ms steps, from 0.12 to 0.42 s. Their note numbers are random
    // fractions, so they glitter around the second coin without forming a tune.
    Noise sprinkle(51);
    for (int i = 0; i < 7; ++i)
        addCoin(s, 0.12 + 0.05 * i, midiToHz(sprinkle.uniform(96.0f, 104.0f)), 0.08f, 0.1f);
    addReverb(s, 0.2f, 0.5f, false);
    fadeEdges(s, 0.0, 0.2);
    levelOneShot(s);
    return s;
}

Sound makeCoinsLost() {
    Sound s = Sound::silence(1.0);
    // One coin every 0.1 s, each 0.04 quieter than the last, from 0.35 down to 0.19. The last
    // would ring past the end of the buffer, but by then it has decayed to under 1% and lies under
    // the closing fade.
    const float notes[] = {88, 84, 81, 77, 72};
    for (int i = 0; i < 5; ++i)
        addCoin(s, 0.1 * i, midiToHz(notes[i]), 0.35f - 0.04f * float(i), 0.12f);
    addReverb(s, 0.2f, 0.4f, false);
    fadeEdges(s, 0.0, 0.25);
    levelOneShot(s);
    return s;
}

Sound makePowerUpLost() {
    Sound s = Sound::silence(0.95);
    const int rate = s.sampleRate;
    Biquad tone = Biquad::lowpass(4000.0f, 0.9f, rate);
    double phase = 0.0;
    const float sweep = 0.75f;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / rate, u = std::min(1.0f, t / sweep);
        // Falls three octaves, from 880 to 110 Hz, over 0.75 s with a 4% wobble nine times a
        // second. After that u stays at 1, so the pitch holds while the level dies away.
        float hz = 880.0f * std::pow(0.125f, u) * (1.0f + 0.04f * std::sin(kTau * 9.0f * t));
        // Keeping the phase between 0 and 1 lets the saw be read straight from it, and adding it
        // up avoids jumps as the pitch changes.
        phase = std::fmod(phase + hz / rate, 1.0);
        if (i % 64 == 0) tone.retune(Biquad::lowpass(4000.0f * (1.0f - 0.8f * u), 0.9f, rate));
        float saw = float(2.0 * phase - 1.0);
        float level =
            std::min(1.0f, t / 0.01f) * (t < sweep ? 1.0f : std::exp(-(t - sweep) / 0.05f));
        s.samples[i] += tone.process(saw) * level * 0.5f;
    }
    fadeEdges(s, 0.0, 0.1);
    levelOneShot(s);
    return s;
}

Sound makeReelLoop() {
    constexpr double kLoop = 1.2;
    constexpr int kTicks = 18; // 15 a second, a whole number in the loop
    Sound s = Sound::silence(kLoop);
    const int rate = s.sampleRate;
    for (int k = 0; k < kTicks; ++k) {
        // Half a tick in, so the loop's seam falls between two ticks.
        double at = kLoop * (k + 0.5) / kTicks;
        // Noise and filter are made afresh for each tick, so no tick carries over filter state
        // from the one before, not even across the seam.
        Noise noise(600 + std::uint32_t(k));
        Biquad band = Biquad::bandpass(3200.0f, 2.0f, rate);
        for (size_t i = 0; i < s.index(0.012); ++i) {
            float t = float(i) / rate;
            addSample(s, (long long)(s.index(at) + i),
                      band.process(noise.next()) * std::exp(-t / 0.002f), true);
        }
        Voice ping;
        ping.envelope = {0.0005f, 0.02f, 0.0f, 0.01f};
        // Every third tick is louder and higher. 18 ticks divide evenly by three, so the accent
        // keeps its place when the loop restarts; a new tick count should keep that true.
        ping.gain = k % 3 == 0 ? 0.25f : 0.15f;
        addNote(s, at, 0.01f, k % 3 == 0 ? 1320.0f : 1180.0f, ping, true);
    }
    // The motor under the ticks: 50 Hz and its buzz, whole cycles over the loop.
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / rate;
        // The 1.2 s loop holds exactly 60 cycles of 50 Hz and 180 of 150 Hz, so both sines meet
        // themselves at the seam. Another loop length needs whole cycles too.
        s.samples[i] += 0.015f * std::sin(kTau * 50.0f * t) + 0.01f * std::sin(kTau * 150.0f * t);
    }
    levelToRms(s, -16.0f);
    return s;
}

} // namespace assetgen
