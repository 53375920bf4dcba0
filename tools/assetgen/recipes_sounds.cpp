// UI sounds, the crowd bed, the menu music loop, stings and spoken commentary.
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/synth.h"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {
using namespace synth;

// Three layers are summed into 70 ms of silence: a filtered noise snap, a short 1900 Hz tick and a
// softer 420 Hz body. Normalizing comes after all three, so their gains set only the balance
// between them.
Sound makeClick() {
    Sound s = Sound::silence(0.07);
    Noise noise(11);
    Biquad high = Biquad::highpass(2500.0f, 0.7f, s.sampleRate);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / s.sampleRate;
        // The snap decays with a 1.5 ms time constant, so it is down to about 1% after 7 ms and
        // the two notes carry the rest.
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
    normalize(s, 0.8f);
    fadeEdges(s, 0.0, 0.01);
    return s;
}

Sound makeCrowdLoop() {
    // The buffer is rendered 0.6 s longer than the 9 s loop, to give makeSeamlessLoop material for
    // blending the end into the start.
    constexpr double kLoop = 9.0, kFade = 0.6;
    Sound s = Sound::silence(kLoop + kFade);
    const int rate = s.sampleRate;
    Noise noise(2024);

    // The far-off rumble of a full ground.
    Biquad low = Biquad::lowpass(900.0f, 0.7f, rate), high = Biquad::highpass(110.0f, 0.7f, rate);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / rate;
        // The two sines keep the level between 0.72 and 1.28. The 4.5 s one fits the loop exactly
        // twice; the 1.9 s one does not, and relies on the blend at the join.
        float swell = 1.0f + 0.18f * std::sin(6.2832f * t / 4.5f) +
                      0.1f * std::sin(6.2832f * t / 1.9f + 1.0f);
        s.samples[i] += high.process(low.process(noise.next())) * 0.35f * swell;
    }
    // Hundreds of voices: buzzy pulses through two vowel formants, each a short phrase.
    for (int v = 0; v < 420; ++v) {
        // The latest start is 9.6 - 0.7 = 8.9 s and the longest phrase 0.6 s, so a voice ends by
        // 9.5 s, inside the buffer.
        double start = noise.uniform(0.0f, float(kLoop + kFade - 0.7));
        float length = noise.uniform(0.15f, 0.6f);
        float pitch = noise.uniform(95.0f, 260.0f);
        float gain = noise.uniform(0.01f, 0.05f);
        // Filters and phase are created afresh for each voice, so no ringing carries over from the
        // one before.
        Biquad f1 = Biquad::bandpass(noise.uniform(350, 850), 4.0f, rate);
        Biquad f2 = Biquad::bandpass(noise.uniform(1000, 2300), 5.0f, rate);
        double phase = 0;
        size_t first = s.index(start), count = size_t(length * rate);
        for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
            float t = float(i) / float(count);
            // The window rises from 0 to 1 at mid-phrase and falls back towards 0, so phrases
            // begin and end without a click.
            float window = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * t);
            // Phase is accumulated because the pitch wobbles by up to 5%; multiplying time by a
            // changing pitch would make it jump. Wrapping at 1 gives the sawtooth on the next line
            // its range of -1 to 1.
            phase = std::fmod(phase + pitch * (1.0f + 0.05f * std::sin(9.0f * t)) / rate, 1.0);
            float source = float(2.0 * phase - 1.0) * 0.6f + noise.next() * 0.4f;
            s.samples[first + i] +=
                (f1.process(source) + 0.6f * f2.process(source)) * window * gain;
        }
    }
    Biquad air = Biquad::lowpass(3200.0f, 0.7f, rate);
    for (float& x : s.samples)
        x = air.process(x);
    // The join is made before the reverb, so that the echo runs across it as well.
    makeSeamlessLoop(s, kFade);
    addReverb(s, 0.35f, 0.8f, /*looped=*/true);
    normalize(s, 0.55f);
    return s;
}

Sound makeMenuMusic() {
    constexpr double kBeat = 0.5; // 120 bpm, four bars of four
    // Exactly 16 beats of 0.5 s, 8 s with no spare tail. The last pad chord is held until 7.9 s
    // and its 0.6 s release runs past the end, hence the looped calls below.
    Sound s = Sound::silence(16 * kBeat);
    struct Bar {
        float root;
        std::vector<float> chord;
    };
    // MIDI note numbers for C, G, A minor and F. The upper notes move at most three semitones from
    // bar to bar, and the arpeggio below needs three tones in each chord.
    const Bar bars[] = {
        {48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}};

    Voice pad{Wave::Saw, {0.35f, 0.4f, 0.7f, 0.6f}, 0.05f, 3, 14.0f, 1400.0f, 0.0f};
    Voice bass{Wave::Triangle, {0.005f, 0.15f, 0.6f, 0.08f}, 0.34f, 1, 0.0f, 0.0f, 0.0f};
    Voice pluck{Wave::Square, {0.002f, 0.18f, 0.0f, 0.1f}, 0.07f, 2, 6.0f, 1800.0f, 3500.0f};
    Voice bell{Wave::Sine, {0.002f, 0.5f, 0.0f, 0.3f}, 0.09f, 1, 0.0f, 0.0f, 0.0f};

    for (int b = 0; b < 4; ++b) {
        double bar = b * 4 * kBeat;
        const Bar& chord = bars[b];
        addChord(s, bar, float(4 * kBeat - 0.1), chord.chord, pad, true);
        // Eighths last 0.25 s, so the bass falls at 0, 0.75, 1.0 and 1.5 s into the bar.
        for (int eighth : {0, 3, 4, 6})
            addNote(s, bar + eighth * kBeat / 2, float(kBeat * 0.45), midiToHz(chord.root), bass,
                    true);
        const std::vector<float>& tones = chord.chord;
        // Over the first chord this gives 60, 64, 67, 72, 67, 64, 72, 79, and the pluck plays them
        // an octave higher.
        const float arp[] = {tones[0], tones[1], tones[2],      tones[0] + 12,
                             tones[2], tones[1], tones[0] + 12, tones[2] + 12};
        for (int i = 0; i < 8; ++i)
            addNote(s, bar + i * kBeat / 2, float(kBeat * 0.3), midiToHz(arp[i] + 12), pluck, true);
        addNote(s, bar, 0.4f, midiToHz(tones[2] + 24), bell, true);
        addKick(s, bar, 0.5f, true);
        addKick(s, bar + 2 * kBeat, 0.5f, true);
        if (b % 2 == 1) addKick(s, bar + 3.5 * kBeat, 0.35f, true);
        addClap(s, bar + kBeat, 0.2f, 100 + b, true);
        addClap(s, bar + 3 * kBeat, 0.2f, 200 + b, true);
        // Hats on every eighth, leaning on the off-beats.
        for (int i = 0; i < 8; ++i)
            addHat(s, bar + i * kBeat / 2, i % 2 ? 0.06f : 0.035f, 300 + i, true);
    }
    addReverb(s, 0.22f, 0.6f, /*looped=*/true);
    normalize(s, 0.85f);
    return s;
}

Sound makeWinSting() {
    Sound s = Sound::silence(2.6);
    Voice brass{Wave::Saw, {0.01f, 0.2f, 0.65f, 0.25f}, 0.09f, 3, 10.0f, 900.0f, 3200.0f};
    const float run[] = {60, 64, 67, 72};
    // Notes start 0.09 s apart but last 0.12 s, so each overlaps the next and the last runs into
    // the held chord at 0.38 s.
    for (int i = 0; i < 4; ++i)
        addNote(s, 0.09 * i, 0.12f, midiToHz(run[i]), brass, false);
    Voice held = brass;
    held.envelope = {0.02f, 0.3f, 0.7f, 0.8f};
    held.vibratoHz = 5.0f;
    held.vibratoCents = 8.0f;
    addChord(s, 0.38, 1.1f, {48, 60, 64, 67, 72, 76}, held, false);
    Voice sparkle{Wave::Triangle, {0.002f, 0.35f, 0.0f, 0.2f}, 0.06f, 1, 0.0f, 0.0f, 0.0f};
    const float bells[] = {84, 88, 91, 96, 91, 96};
    for (int i = 0; i < 6; ++i)
        addNote(s, 0.4 + 0.07 * i, 0.3f, midiToHz(bells[i]), sparkle, false);
    addKick(s, 0.38, 0.6f);
    Noise noise(77);
    Biquad high = Biquad::highpass(5000.0f, 0.7f, s.sampleRate);
    for (size_t i = s.index(0.38); i < s.samples.size(); ++i) {
        float t = float(i) / s.sampleRate - 0.38f;
        s.samples[i] += high.process(noise.next()) * 0.12f * std::exp(-t / 0.5f);
    }
    // Reverb goes in before the fade so that its tail also dies away by the end of the buffer.
    addReverb(s, 0.3f, 0.7f, false);
    fadeEdges(s, 0.0, 0.5);
    normalize(s, 0.9f);
    return s;
}

void addSpeech(Registry& registry, const std::string& path, const std::string& text,
               const SpeechVoice& voice) {
    Asset line;
    line.path = path;
    line.extension = ".wav";
    line.recipe = "espeak@1";
    line.params = Params()("text", text)("voice", voice.voice)("wpm", voice.wordsPerMinute)(
                      "pitch", voice.pitch)("amplitude", voice.amplitude)
                      .str();
    // Text and voice are captured by copy because the writer runs after this function's arguments
    // may be gone.
    line.write = [text, voice](const OutputTarget& target) {
        speakToWav(text, voice, target.file);
    };
    registry.add(std::move(line));
}

} // namespace

// The parameter strings repeat the loop length, tempo and bar count by hand, so they have to
// change along with the constants in the functions.
void addSoundAssets(Registry& registry) {
    registry.addSound("SOUNDS/BUTTON_CLICK", "click@1", "", makeClick);
    registry.addSound("SOUNDS/CROWD_LOOP", "crowd_loop@1", "seconds=9", makeCrowdLoop);
    registry.addSound("SOUNDS/MENU_MUSIC", "menu_music@1", "bpm=120;bars=4", makeMenuMusic);
    registry.addSound("SOUNDS/WIN_STING", "win_sting@1", "", makeWinSting);
    addSpeech(registry, "SOUNDS/COMMENTARY_INTRO", "Welcome to Boundary T20!", SpeechVoice{});
}

} // namespace assetgen
