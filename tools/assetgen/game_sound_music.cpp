/*
 * Writes each piece as note lists and small patterns, turned into sound by adding notes and drums
 * into one buffer at times worked out in seconds. The two loops pass true for wrapping on every
 * note and drum and use a looped reverb, so tails that cross the end carry on at the start; they
 * are then levelled by RMS with no edge fade. The stings and reel results do not wrap: they leave
 * room for their tails, then take reverb, fade and one-shot levelling in that order.
 */
#include "tools/assetgen/game_sound_music.h"

#include "tools/assetgen/game_sound_mix.h"
#include "tools/assetgen/synth.h"

#include <cmath>
#include <vector>

namespace assetgen {
namespace {
using namespace synth;

// A crash cymbal: bright noise with a long decay.
void addCymbal(Sound& s, double start, float gain, std::uint32_t seed) {
    Noise noise(seed);
    Biquad high = Biquad::highpass(5000.0f, 0.7f, s.sampleRate);
    // Runs to the end of the buffer and does not wrap, so it suits the one-shots but would be cut
    // off at a loop's seam.
    for (size_t i = s.index(start); i < s.samples.size(); ++i) {
        float t = float(i) / s.sampleRate - float(start);
        s.samples[i] += high.process(noise.next()) * gain * std::exp(-t / 0.5f);
    }
}

// These voices are shared and constant, so a piece that wants a variation copies one and changes
// the copy. The braces fill the fields by position, which ties them to the order of Voice's
// members.
const Voice kBrass{Wave::Saw, {0.01f, 0.2f, 0.65f, 0.25f}, 0.09f, 3, 10.0f, 900.0f, 3200.0f};
const Voice kSparkle{Wave::Triangle, {0.002f, 0.35f, 0.0f, 0.2f}, 0.06f, 1, 0.0f, 0.0f, 0.0f};
const Voice kPluck{Wave::Square, {0.002f, 0.18f, 0.0f, 0.1f}, 0.07f, 2, 6.0f, 1800.0f, 3500.0f};

} // namespace

Sound makeMenuMusic() {
    constexpr double kBeat = 0.5; // 120 bpm, eight bars of four
    // 32 beats of half a second make 16 s. The length must stay a whole number of bars, or the
    // wrapped tails and the beat would not line up at the seam.
    Sound s = Sound::silence(32 * kBeat);
    struct Bar {
        float root;
        std::vector<float> chord;
    };
    // I - V - vi - IV twice; the second time round the melody answers the first.
    const Bar bars[] = {
        {48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}};

    Voice pad{Wave::Saw, {0.35f, 0.4f, 0.7f, 0.6f}, 0.05f, 3, 14.0f, 1400.0f, 0.0f};
    Voice bass{Wave::Triangle, {0.005f, 0.15f, 0.6f, 0.08f}, 0.24f, 1, 0.0f, 0.0f, 0.0f};
    Voice bell{Wave::Sine, {0.002f, 0.5f, 0.0f, 0.3f}, 0.09f, 1, 0.0f, 0.0f, 0.0f};
    Voice lead{Wave::Triangle, {0.01f, 0.15f, 0.6f, 0.15f}, 0.13f, 2, 5.0f, 3000.0f, 1500.0f};
    lead.vibratoHz = 5.5f;
    lead.vibratoCents = 10.0f;
    // Melody per bar as (beat, midi note, beats held).
    struct Note {
        double beat;
        float note;
        double held;
    };
    // The lengths in each bar add up to four beats, so the melody has no gaps and no overlaps
    // between bars. Eight bars of tune run over four chords played twice.
    const std::vector<Note> melody[8] = {
        {{0, 76, 1}, {1, 79, 1}, {2, 76, 0.5}, {2.5, 74, 0.5}, {3, 72, 1}},
        {{0, 74, 1.5}, {1.5, 71, 0.5}, {2, 74, 1}, {3, 79, 1}},
        {{0, 76, 1}, {1, 72, 1}, {2, 71, 0.5}, {2.5, 72, 0.5}, {3, 76, 1}},
        {{0, 77, 2}, {2, 76, 1}, {3, 74, 1}},
        {{0, 79, 1}, {1, 81, 1}, {2, 79, 0.5}, {2.5, 76, 0.5}, {3, 74, 1}},
        {{0, 71, 1}, {1, 74, 1}, {2, 79, 1.5}, {3.5, 77, 0.5}},
        {{0, 76, 1.5}, {1.5, 72, 0.5}, {2, 76, 1}, {3, 81, 1}},
        {{0, 79, 1}, {1, 77, 1}, {2, 76, 1}, {3, 74, 1}},
    };

    for (int b = 0; b < 8; ++b) {
        double bar = b * 4 * kBeat;
        const Bar& chord = bars[b % 4];
        // The chord is held for 1.9 s of the 2 s bar, and its release blends into the next chord,
        // or into the first one when the last bar wraps.
        addChord(s, bar, float(4 * kBeat - 0.1), chord.chord, pad, true);
        // Bass on beats 1, 2.5, 3 and 4, counted from one. Each note lasts 0.225 s, just under an
        // eighth, so that repeated notes stay separate.
        for (int eighth : {0, 3, 4, 6})
            addNote(s, bar + eighth * kBeat / 2, float(kBeat * 0.45), midiToHz(chord.root), bass,
                    true);
        const std::vector<float>& tones = chord.chord;
        // Eight eighths that climb, dip back and climb higher. For the C chord that is 60, 64, 67,
        // 72, 67, 64, 72, 79, and all are played an octave up to stay clear of the pad.
        const float arp[] = {tones[0], tones[1], tones[2],      tones[0] + 12,
                             tones[2], tones[1], tones[0] + 12, tones[2] + 12};
        Voice softPluck = kPluck;
        softPluck.gain = 0.05f;
        for (int i = 0; i < 8; ++i)
            addNote(s, bar + i * kBeat / 2, float(kBeat * 0.3), midiToHz(arp[i] + 12), softPluck,
                    true);
        // Notes sound for 90% of their written length: one beat is 0.45 s, leaving a short breath
        // before the next.
        for (const Note& n : melody[b])
            addNote(s, bar + n.beat * kBeat, float(n.held * kBeat * 0.9), midiToHz(n.note), lead,
                    true);
        // The bell marks the first bar of each four-bar half, two octaves above the chord's top
        // note.
        if (b % 4 == 0) addNote(s, bar, 0.4f, midiToHz(tones[2] + 24), bell, true);
        addKick(s, bar, 0.35f, true);
        addKick(s, bar + 2 * kBeat, 0.35f, true);
        // Every second bar gets an extra kick half a beat before its end, pushing into the next
        // bar.
        if (b % 2 == 1) addKick(s, bar + 3.5 * kBeat, 0.25f, true);
        // The seed changes with the bar and the beat, so no two claps share one. The hats below
        // reuse the same eight seeds in each bar.
        addClap(s, bar + kBeat, 0.2f, 100 + b, true);
        addClap(s, bar + 3 * kBeat, 0.2f, 200 + b, true);
        // Hats on every eighth, leaning on the off-beats.
        for (int i = 0; i < 8; ++i)
            addHat(s, bar + i * kBeat / 2, i % 2 ? 0.06f : 0.035f, 300 + i, true);
    }
    // The reverb comes before levelling, because it adds energy that the RMS has to include.
    addReverb(s, 0.22f, 0.6f, /*looped=*/true);
    levelToRms(s, -15.0f);
    return s;
}

Sound makeGachaMusic() {
    constexpr double kBeat = 60.0 / 140.0;
    // 16 beats at 140 bpm, about 6.86 s.
    Sound s = Sound::silence(16 * kBeat);
    // A marimba-ish mallet: a sine with a quick fourth partial.
    Voice mallet{Wave::Sine, {0.001f, 0.25f, 0.0f, 0.1f}, 0.16f, 1, 0.0f, 0.0f, 0.0f};
    Voice overtone{Wave::Sine, {0.001f, 0.05f, 0.0f, 0.03f}, 0.05f, 1, 0.0f, 0.0f, 0.0f};
    Voice bass{Wave::Square, {0.003f, 0.1f, 0.5f, 0.05f}, 0.12f, 1, 0.0f, 600.0f, 800.0f};
    const float roots[] = {45, 41, 48, 43}; // A minor pentatonic over Am F C G
    const float tune[16] = {69, 72, 76, 72, 74, 76, 79, 76, 81, 79, 76, 74, 72, 74, 76, 69};
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4 * kBeat;
        // The bass plays on eighths 0, 2, 3, 4, 6 and 7: every beat plus the off-beats after the
        // second and fourth.
        for (int e = 0; e < 8; ++e)
            if (e % 2 == 0 || e == 3 || e == 7)
                addNote(s, b + e * kBeat / 2, float(kBeat * 0.35), midiToHz(roots[bar]), bass,
                        true);
        for (int q = 0; q < 4; ++q) {
            // One tune note per beat, so the sixteen notes last exactly the four bars.
            float note = tune[(bar * 4 + q) % 16];
            addNote(s, b + q * kBeat, 0.1f, midiToHz(note), mallet, true);
            // Four times the frequency is two octaves up: over note 69 at 440 Hz it sounds at 1760
            // Hz. It is shorter and quieter than the mallet, so it colours only the strike.
            addNote(s, b + q * kBeat, 0.05f, midiToHz(note) * 4.0f, overtone, true);
            // After the second and fourth beats an answer follows half a beat later, a fifth
            // higher: 72 is answered by 79.
            if (q % 2 == 1)
                addNote(s, b + (q + 0.5) * kBeat, 0.1f, midiToHz(note + 7), mallet, true);
        }
        addKick(s, b, 0.5f, true);
        addKick(s, b + 2 * kBeat, 0.45f, true);
        addClap(s, b + kBeat, 0.18f, 400 + bar, true);
        addClap(s, b + 3 * kBeat, 0.18f, 410 + bar, true);
        for (int i = 0; i < 8; ++i)
            addHat(s, b + i * kBeat / 2, i % 2 ? 0.07f : 0.04f, 420 + i, true);
    }
    addReverb(s, 0.18f, 0.5f, /*looped=*/true);
    levelToRms(s, -15.0f);
    return s;
}

Sound makeWinSting() {
    Sound s = Sound::silence(2.6);
    const float run[] = {60, 64, 67, 72};
    // The pickup notes start 0.09 s apart but are held for 0.12 s, so they run together and lead
    // into the chord at 0.38 s.
    for (int i = 0; i < 4; ++i)
        addNote(s, 0.09 * i, 0.12f, midiToHz(run[i]), kBrass, false);
    Voice held = kBrass;
    held.envelope = {0.02f, 0.3f, 0.7f, 0.8f};
    held.vibratoHz = 5.0f;
    held.vibratoCents = 8.0f;
    // Chord, kick and cymbal all start at 0.38 s to make a single hit; move them together. The
    // bells start just after it so that they are heard separately.
    addChord(s, 0.38, 1.1f, {48, 60, 64, 67, 72, 76}, held, false);
    const float bells[] = {84, 88, 91, 96, 91, 96};
    for (int i = 0; i < 6; ++i)
        addNote(s, 0.4 + 0.07 * i, 0.3f, midiToHz(bells[i]), kSparkle, false);
    addKick(s, 0.38, 0.6f);
    addCymbal(s, 0.38, 0.12f, 77);
    addReverb(s, 0.3f, 0.7f, false);
    fadeEdges(s, 0.0, 0.5);
    levelOneShot(s);
    return s;
}

Sound makeLoseSting() {
    Sound s = Sound::silence(3.0);
    // A muted horn sighing down by semitones, the last note sagging further.
    Voice horn{Wave::Saw, {0.03f, 0.2f, 0.7f, 0.3f}, 0.12f, 2, 8.0f, 700.0f, 900.0f};
    // Notes start every 0.42 s, so the final note at 1.26 s lands where a fourth step would, one
    // semitone below the third.
    const float sigh[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        addNote(s, 0.42 * i, 0.32f, midiToHz(sigh[i]), horn, false);
    Voice last = horn;
    last.envelope = {0.03f, 0.3f, 0.75f, 0.7f};
    last.vibratoHz = 4.5f;
    last.vibratoCents = 30.0f;
    addNote(s, 1.26, 1.0f, midiToHz(64), last, false);
    Voice pad{Wave::Triangle, {0.3f, 0.3f, 0.6f, 0.8f}, 0.035f, 2, 10.0f, 0.0f, 0.0f};
    addChord(s, 1.26, 1.0f, {52, 55, 59}, pad, false); // E minor under it
    addReverb(s, 0.3f, 0.6f, false);
    fadeEdges(s, 0.0, 0.5);
    levelOneShot(s);
    return s;
}

Sound makeGachaFour() {
    Sound s = Sound::silence(1.4);
    // The run ends at 0.21 s and the chord and kick land together at 0.3 s. The same four notes
    // then return an octave higher as sparkle over the held chord.
    const float up[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addNote(s, 0.07 * i, 0.1f, midiToHz(up[i]), kPluck, false);
    Voice held = kBrass;
    held.envelope = {0.01f, 0.2f, 0.6f, 0.4f};
    addChord(s, 0.3, 0.45f, {60, 64, 67, 72}, held, false);
    for (int i = 0; i < 4; ++i)
        addNote(s, 0.32 + 0.06 * i, 0.2f, midiToHz(up[i] + 12), kSparkle, false);
    addKick(s, 0.3, 0.5f);
    addReverb(s, 0.25f, 0.6f, false);
    fadeEdges(s, 0.0, 0.3);
    levelOneShot(s);
    return s;
}

Sound makeGachaSix() {
    Sound s = Sound::silence(2.0);
    const float run[] = {67, 72, 76, 79, 84, 88};
    for (int i = 0; i < 6; ++i)
        addNote(s, 0.06 * i, 0.09f, midiToHz(run[i]), kPluck, false);
    Voice held = kBrass;
    held.envelope = {0.01f, 0.25f, 0.7f, 0.6f};
    held.vibratoHz = 5.5f;
    held.vibratoCents = 10.0f;
    addChord(s, 0.4, 0.8f, {55, 67, 71, 74, 79}, held, false);
    // Eight sparkles from a run of six: the index wraps, so the last two start the run again on 79
    // and 84.
    for (int i = 0; i < 8; ++i)
        addNote(s, 0.42 + 0.05 * i, 0.25f, midiToHz(run[i % 6] + 12), kSparkle, false);
    addKick(s, 0.4, 0.8f);
    addCymbal(s, 0.4, 0.18f, 91);
    addReverb(s, 0.3f, 0.7f, false);
    fadeEdges(s, 0.0, 0.4);
    levelOneShot(s);
    return s;
}

Sound makeGachaOut() {
    Sound s = Sound::silence(1.2);
    Voice buzz{Wave::Square, {0.005f, 0.1f, 0.8f, 0.15f}, 0.2f, 2, 12.0f, 900.0f, 1200.0f};
    // The first buzz is held to 0.25 s, before the second starts at 0.32 s four semitones lower,
    // so they are heard as two separate notes.
    addNote(s, 0.0, 0.25f, midiToHz(52), buzz, false);
    Voice low = buzz;
    low.pitchDrop = 0.0f;
    low.vibratoHz = 7.0f;
    low.vibratoCents = 25.0f;
    addNote(s, 0.32, 0.55f, midiToHz(48), low, false);
    addReverb(s, 0.15f, 0.4f, false);
    fadeEdges(s, 0.0, 0.2);
    levelOneShot(s);
    return s;
}

} // namespace assetgen
