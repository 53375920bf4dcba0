/*
 * Measures, combines and levels finished sounds, working in place except for resampling, which
 * returns a new one. Both levelling routes turn decibels into a plain factor: one-shots are scaled
 * by peak and then held to a loudness limit, while beds are scaled by RMS and have their peaks
 * rounded off.
 */
#include "tools/assetgen/game_sound_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {

float dbToGain(float db) {
    // Amplitude decibels, 20 to a factor of ten: -1 dB gives 0.891 and -14 dB about 0.2.
    return std::pow(10.0f, db / 20.0f);
}

float peakOf(const Sound& sound) {
    float peak = 0.0f;
    for (float v : sound.samples)
        peak = std::max(peak, std::abs(v));
    return peak;
}

float rmsOf(const Sound& sound) {
    // Without this an empty sound would divide zero by zero.
    if (sound.samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float v : sound.samples)
        sum += double(v) * v;
    return float(std::sqrt(sum / double(sound.samples.size())));
}

void mixIn(Sound& into, const Sound& clip, double at, float gain) {
    if (clip.sampleRate != into.sampleRate)
        throw std::invalid_argument("mixIn: the sounds have different sample rates");
    // A negative start is moved to zero, so the clip is played whole from the beginning and not
    // trimmed.
    size_t first = into.index(std::max(0.0, at));
    if (into.samples.size() < first + clip.samples.size())
        into.samples.resize(first + clip.samples.size(), 0.0f);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        into.samples[first + i] += clip.samples[i] * gain;
}

Sound resampled(const Sound& sound, int rate) {
    // Nothing to convert: the samples are copied as they are and only the rate is set.
    if (rate == sound.sampleRate || sound.samples.empty()) {
        Sound same = sound;
        same.sampleRate = rate;
        return same;
    }
    constexpr int kTaps = 16; // each side of the centre
    // Source samples per output sample: 44100 to 22050 gives 2, so 1000 samples become 500.
    const double step = double(sound.sampleRate) / rate;
    // Going down, the kernel widens so nothing above the new Nyquist folds back.
    const double cutoff = std::min(1.0, 1.0 / step);
    const auto n = (long long)sound.samples.size();
    Sound out;
    out.sampleRate = rate;
    out.samples.resize(size_t(double(n) / step));
    for (size_t i = 0; i < out.samples.size(); ++i) {
        double centre = double(i) * step;
        auto base = (long long)std::floor(centre);
        double sum = 0.0;
        for (long long j = base - kTaps + 1; j <= base + kTaps; ++j) {
            // Positions beyond either end count as silence.
            if (j < 0 || j >= n) continue;
            double x = (centre - double(j)) * cutoff;
            double sinc =
                std::abs(x) < 1e-9 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            double w = (centre - double(j)) / (kTaps / cutoff);
            double window = std::abs(w) < 1.0 ? 0.5 + 0.5 * std::cos(std::numbers::pi * w) : 0.0;
            sum += sound.samples[size_t(j)] * sinc * window * cutoff;
        }
        out.samples[i] = float(sum);
    }
    return out;
}

void padTail(Sound& sound, double seconds) {
    sound.samples.resize(sound.samples.size() + sound.index(seconds), 0.0f);
}

void levelToPeak(Sound& sound, float peakDb) {
    normalize(sound, dbToGain(peakDb));
}

void levelOneShot(Sound& sound) {
    levelToPeak(sound);
    // Measured after the peak scaling, since RMS moves with the level. If the RMS is then 0.4, the
    // limit of 0.2 halves every sample and the peak drops from 0.89 to about 0.45. Sounds under
    // the limit keep their peak.
    const float rms = rmsOf(sound), most = dbToGain(kOneShotMaxRmsDb);
    if (rms > most)
        for (float& v : sound.samples)
            v *= most / rms;
}

void levelToRms(Sound& sound, float rmsDb, float ceilingDb) {
    float rms = rmsOf(sound);
    // Near-silence is left alone, as the gain would otherwise become enormous or infinite.
    if (rms <= 1e-9f) return;
    const float gain = dbToGain(rmsDb) / rms;
    const float ceiling = dbToGain(ceilingDb);
    const float knee = ceiling * 0.7f; // untouched below this
    const float room = ceiling - knee;
    for (float& v : sound.samples) {
        float x = std::abs(v * gain);
        // The curve leaves the knee at slope 1, so there is no corner, and it approaches the
        // ceiling without passing it. With a -1 dB ceiling the knee is 0.624 and a scaled sample
        // of 1.2 comes out near 0.884. Rounding peaks off leaves the final RMS slightly below the
        // target.
        if (x > knee) x = knee + room * std::tanh((x - knee) / room);
        v = std::copysign(x, v);
    }
}

} // namespace assetgen
