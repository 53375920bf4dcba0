/*
 * Synthesizes notes and drum hits and mixes them into a Sound, then can add reverb. Notes and
 * drums are added through addSample, which wraps or drops positions outside the buffer and never
 * grows it, so the buffer must have its full length first. addReverb instead reworks the whole
 * buffer, so it affects only what was added before it. Sums are not limited here and may pass 1.
 * Noise comes from the caller's seed, so a hit can be repeated exactly.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen::synth {
namespace {
constexpr double kTau = 2.0 * std::numbers::pi;

// Softens the saw and square discontinuities so high notes do not alias.
double polyBlep(double t, double dt) {
    // t is the phase and dt the phase step of one sample. Only the sample on each side of the jump
    // is corrected: the value is -1 at t = 0, rises to 0 at t = dt, and climbs from 0 towards 1
    // just before the wrap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTau * phase);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw:
        // The plain saw falls from 1 to -1 at the wrap; with the correction, phase 0 gives 0,
        // halfway down the jump.
        return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square: {
        double v = phase < 0.5 ? 1.0 : -1.0;
        v += polyBlep(phase, dt);
        // The square also jumps at phase 0.5. Shifting the phase by half a cycle moves that jump
        // to the wrap, where polyBlep looks for it.
        v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
        return v;
    }
    }
    return 0.0;
}
} // namespace

float midiToHz(float note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

float Envelope::at(float t, float held) const {
    auto holding = [&](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0f;
        u -= attack;
        // A decay of 0 never enters this branch, so there is no division by zero.
        if (u < decay) return 1.0f + (sustain - 1.0f) * (u / decay);
        return sustain;
    };
    if (t < 0) return 0.0f;
    if (t < held) return holding(t);
    float fromRelease = t - held;
    // Also catches a release of 0 before the division below.
    if (fromRelease >= release) return 0.0f;
    // Exponential-looking release that still reaches zero.
    float k = 1.0f - fromRelease / release;
    // The release starts from the level reached when the key went up, so a note let go during its
    // attack does not jump. Halfway through, the factor is 0.25.
    return holding(held) * k * k;
}

float Noise::next() {
    // This xorshift would stay at zero forever once there, which is why the constructor replaces a
    // zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

Biquad Biquad::normalized(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 here lets process leave it out for every sample.
    Biquad f;
    f.b0 = float(b0 / a0);
    f.b1 = float(b1 / a0);
    f.b2 = float(b2 / a0);
    f.a1 = float(a1 / a0);
    f.a2 = float(a2 / a0);
    return f;
}

// Filter shapes from the usual audio-EQ cookbook formulas.
Biquad Biquad::lowpass(float hz, float q, int rate) {
    // The cutoff is held just under half the sample rate, 21609 Hz at 44100, because these
    // formulas break down beyond it. The other two shapes do the same.
    double w = kTau * std::min(double(hz), rate * 0.49) / rate, alpha = std::sin(w) / (2 * q);
    double c = std::cos(w);
    return normalized((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highpass(float hz, float q, int rate) {
    double w = kTau * std::min(double(hz), rate * 0.49) / rate, alpha = std::sin(w) / (2 * q);
    double c = std::cos(w);
    return normalized((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandpass(float hz, float q, int rate) {
    double w = kTau * std::min(double(hz), rate * 0.49) / rate, alpha = std::sin(w) / (2 * q);
    double c = std::cos(w);
    return normalized(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::retune(const Biquad& other) {
    // Only coefficients are copied. Copying the history as well would reset the running filter and
    // click.
    b0 = other.b0;
    b1 = other.b1;
    b2 = other.b2;
    a1 = other.a1;
    a2 = other.a2;
}

float Biquad::process(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must move first, or it would be overwritten before it is saved.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void addSample(Sound& sound, long long index, float value, bool wrap) {
    long long n = (long long)sound.samples.size();
    if (n == 0) return;
    // % keeps the sign of a negative index, so n is added once more: -3 with n = 100 becomes 97.
    if (wrap) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) sound.samples[size_t(index)] += value;
}

void addNote(Sound& sound, double start, float held, float hz, const Voice& voice, bool wrap) {
    const int rate = sound.sampleRate;
    const size_t length = size_t(voice.envelope.length(held) * rate) + 1;
    // The copies are summed here first, so that one filter and one envelope serve the whole note.
    std::vector<float> note(length, 0.0f);
    const int copies = std::max(1, voice.unison);
    for (int u = 0; u < copies; ++u) {
        // Three copies get -1, 0 and 1; a single copy stays in tune.
        float spread = copies > 1 ? (float(u) / float(copies - 1) * 2.0f - 1.0f) : 0.0f;
        // Staggered starting phases keep the copies from beginning in step.
        double phase = double(u) * 0.37;
        for (size_t i = 0; i < length; ++i) {
            float t = float(i) / rate;
            float cents = spread * voice.detuneCents;
            if (voice.vibratoHz > 0)
                cents += voice.vibratoCents * std::sin(float(kTau) * voice.vibratoHz * t);
            float semis = cents / 100.0f;
            if (voice.pitchDrop != 0)
                semis += voice.pitchDrop * std::exp(-t / std::max(voice.pitchDropTime, 1e-4f));
            // The step is worked out for each sample because vibrato and pitch drop bend it.
            // Adding it to a running phase keeps the wave unbroken as the pitch moves.
            double dt = double(hz) * std::pow(2.0, semis / 12.0) / rate;
            note[i] += float(oscillator(voice.wave, phase, dt)) / float(copies);
            phase = std::fmod(phase + dt, 1.0);
        }
    }
    Biquad filter;
    for (size_t i = 0; i < length; ++i) {
        float t = float(i) / rate;
        float level = voice.envelope.at(t, held);
        if (voice.cutoffHz > 0) {
            // Recompute the filter every 32 samples as the cutoff follows the envelope.
            if (i % 32 == 0) {
                // Sample 0 always comes through here, so the filter is set before its first use.
                filter.retune(
                    Biquad::lowpass(voice.cutoffHz + voice.cutoffEnvelope * level, 0.8f, rate));
            }
            note[i] = filter.process(note[i]);
        }
        addSample(sound, (long long)(start * rate) + (long long)i, note[i] * level * voice.gain,
                  wrap);
    }
}

void addChord(Sound& sound, double start, float held, const std::vector<float>& midiNotes,
              const Voice& voice, bool wrap) {
    // The notes are not scaled by their number, so four of them can reach four times the voice's
    // level.
    for (float n : midiNotes)
        addNote(sound, start, held, midiToHz(n), voice, wrap);
}

void addKick(Sound& sound, double start, float gain, bool wrap) {
    const int rate = sound.sampleRate;
    const size_t length = size_t(0.35 * rate);
    double phase = 0, clickPhase = 0;
    for (size_t i = 0; i < length; ++i) {
        float t = float(i) / rate;
        // The pitch starts at 158 Hz and sinks towards 48 Hz, which gives the thump.
        float hz = 48.0f + 110.0f * std::exp(-t / 0.035f);
        phase += hz / rate;
        clickPhase += 1500.0 / rate;
        // Both parts start at zero phase, and a 1 ms attack keeps the onset clean.
        float attack = std::min(1.0f, t / 0.001f);
        float body = std::sin(float(kTau * phase)) * std::exp(-t / 0.12f);
        float click = std::sin(float(kTau * clickPhase)) * std::exp(-t / 0.004f) * 0.3f;
        addSample(sound, (long long)(start * rate) + (long long)i, (body + click) * attack * gain,
                  wrap);
    }
}

void addClap(Sound& sound, double start, float gain, std::uint32_t seed, bool wrap) {
    const int rate = sound.sampleRate;
    Noise noise(seed);
    Biquad band = Biquad::bandpass(1400.0f, 0.9f, rate);
    const size_t length = size_t(0.25 * rate);
    for (size_t i = 0; i < length; ++i) {
        float t = float(i) / rate;
        // Three quick slaps and a short tail: what makes a clap sound like hands.
        float slaps = 0;
        for (float at : {0.0f, 0.011f, 0.022f})
            if (t >= at) slaps += std::exp(-(t - at) / 0.004f);
        // The comparison counts as 0 or 1 and switches the tail on with the third slap. At that
        // moment the level is about 1.67.
        float level = slaps + 0.6f * std::exp(-std::max(0.0f, t - 0.022f) / 0.06f) * (t >= 0.022f);
        addSample(sound, (long long)(start * rate) + (long long)i,
                  band.process(noise.next()) * level * gain, wrap);
    }
}

void addHat(Sound& sound, double start, float gain, std::uint32_t seed, bool wrap) {
    const int rate = sound.sampleRate;
    Noise noise(seed);
    Biquad high = Biquad::highpass(7000.0f, 0.7f, rate);
    // By 80 ms the decay is down to about 1 percent, so the cut is hardly heard.
    const size_t length = size_t(0.08 * rate);
    for (size_t i = 0; i < length; ++i) {
        float t = float(i) / rate;
        addSample(sound, (long long)(start * rate) + (long long)i,
                  high.process(noise.next()) * std::exp(-t / 0.018f) * gain, wrap);
    }
}

namespace {
class Comb {
  public:
    Comb(size_t length, float feedback) : buffer_(length, 0.0f), feedback_(feedback) {}
    float process(float x) {
        // Read before write: the slot holds what was stored one buffer length ago. The length must
        // be at least 1 for the wrap below.
        float y = buffer_[pos_];
        // This low-pass sits inside the feedback loop, so high tones die away faster with each
        // echo.
        damped_ = y * 0.7f + damped_ * 0.3f;
        buffer_[pos_] = x + damped_ * feedback_;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

  private:
    std::vector<float> buffer_;
    float feedback_;
    float damped_ = 0.0f;
    size_t pos_ = 0;
};

class Allpass {
  public:
    explicit Allpass(size_t length) : buffer_(length, 0.0f) {}
    float process(float x) {
        float delayed = buffer_[pos_];
        float y = delayed - x * 0.5f;
        buffer_[pos_] = x + delayed * 0.5f;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

  private:
    std::vector<float> buffer_;
    size_t pos_ = 0;
};
} // namespace

void addReverb(Sound& sound, float wet, float roomSize, bool looped) {
    const float scale = float(sound.sampleRate) / 44100.0f;
    std::vector<Comb> combs;
    // The delays are samples at 44100 Hz, scaled to the sound's rate: 1116 becomes 558 at 22050.
    // The feedback stays within 0.70 to 0.98; at 1 or more the echoes would not die out.
    for (int delay : {1116, 1188, 1277, 1356, 1422, 1491})
        combs.emplace_back(size_t(delay * scale), 0.70f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f));
    std::vector<Allpass> allpasses;
    for (int delay : {556, 441, 341})
        allpasses.emplace_back(size_t(delay * scale));

    const size_t n = sound.samples.size();
    std::vector<float> out(n, 0.0f);
    const int passes = looped ? 2 : 1;
    // The filters keep their state between passes and the second overwrites `out`. The dry samples
    // must stay untouched until both are done, which is why mixing has its own loop.
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < n; ++i) {
            float x = sound.samples[i] * 0.2f;
            float y = 0;
            for (auto& c : combs)
                y += c.process(x);
            for (auto& a : allpasses)
                y = a.process(y);
            out[i] = y;
        }
    for (size_t i = 0; i < n; ++i)
        sound.samples[i] = sound.samples[i] * (1.0f - wet) + out[i] * wet;
}

} // namespace assetgen::synth
