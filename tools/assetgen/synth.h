#pragma once
// Small building blocks for the game's sounds: band-limited oscillators, envelopes,
// noise, biquad filters, a loop-friendly reverb and a few drum hits. Every "wrap"
// flag writes past-the-end samples back at the start so loops stay seamless.
#include "tools/assetgen/sound.h"

#include <cstdint>
#include <vector>

namespace assetgen::synth {

float midiToHz(float note);

enum class Wave { Sine, Triangle, Saw, Square };

struct Envelope {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;
    // Level `t` seconds after the note starts, the key held for `held` seconds.
    float at(float t, float held) const;
    float length(float held) const { return held + release; }
};

struct Voice {
    Wave wave = Wave::Sine;
    Envelope envelope;
    float gain = 0.3f;
    int unison = 1; // detuned copies, spread over +-detuneCents
    float detuneCents = 0.0f;
    float cutoffHz = 0.0f;       // low-pass on the note, 0 = none
    float cutoffEnvelope = 0.0f; // extra cutoff (Hz) at the start, decaying with the envelope
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float pitchDrop = 0.0f;      // start this many semitones above, gliding down...
    float pitchDropTime = 0.05f; // ...over this long
};

// Deterministic white noise in -1..1.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float next();
    float uniform(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

  private:
    std::uint32_t state_;
};

class Biquad {
  public:
    static Biquad lowpass(float hz, float q, int rate);
    static Biquad highpass(float hz, float q, int rate);
    static Biquad bandpass(float hz, float q, int rate);
    float process(float x);
    // Takes another filter's response but keeps this one's history, for sweeps.
    void retune(const Biquad& other);

  private:
    static Biquad normalized(double b0, double b1, double b2, double a0, double a1, double a2);

    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

void addSample(Sound& sound, long long index, float value, bool wrap);
void addNote(Sound& sound, double start, float held, float hz, const Voice& voice,
             bool wrap = false);
void addChord(Sound& sound, double start, float held, const std::vector<float>& midiNotes,
              const Voice& voice, bool wrap = false);

void addKick(Sound& sound, double start, float gain, bool wrap = false);
void addClap(Sound& sound, double start, float gain, std::uint32_t seed, bool wrap = false);
void addHat(Sound& sound, double start, float gain, std::uint32_t seed, bool wrap = false);

// A small Schroeder reverb. With `looped` the sound is fed twice and the second pass
// kept, so the tail of the end rings into the start.
void addReverb(Sound& sound, float wet, float roomSize, bool looped);

} // namespace assetgen::synth
