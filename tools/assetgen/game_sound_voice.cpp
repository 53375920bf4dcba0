/*
 * Turns a line of text into a finished sound: speech goes to a temporary WAV, is decoded to mono
 * floats, resampled, placed in a small room and laid over generated crowd noise. makeCommentary
 * drives the chain and finishes the voice before making the crowd, because the crowd's length and
 * loudness are derived from it. The describe overloads flatten the same settings into parameter
 * text. A missing, malformed or silent recording ends in an exception rather than an empty sound.
 */
#include "tools/assetgen/game_sound_voice.h"

#include "tools/assetgen/game_sound_crowd.h"
#include "tools/assetgen/game_sound_mix.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/synth.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {
namespace fs = std::filesystem;

// Little-endian on every host. The caller must know that at + 3 lies inside the span. Each byte is
// widened before shifting, since a plain int could overflow on the top byte.
std::uint32_t readU32(std::span<const std::uint8_t> b, size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t readU16(std::span<const std::uint8_t> b, size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

// Removes the scratch file espeak-ng spoke into, however speak() leaves.
struct ScratchFile {
    fs::path path;
    ~ScratchFile() {
        // The error_code overload keeps the destructor from throwing while another exception may
        // be in flight; a file that was never created is no error.
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

fs::path scratchPath() {
    // The process id keeps concurrent runs apart, and the atomic counter keeps calls on different
    // threads of one run apart.
    static std::atomic<unsigned> counter{0};
    return fs::temp_directory_path() / ("assetgen-voice-" + std::to_string(getpid()) + "-" +
                                        std::to_string(counter++) + ".wav");
}

} // namespace

Sound decodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a RIFF/WAVE file");
    int channels = 0, rate = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = readU32(bytes, at + 4);
        size_t body = at + 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            if (readU16(bytes, body) != 1) throw std::runtime_error("WAV is not PCM");
            channels = readU16(bytes, body + 2);
            rate = int(readU32(bytes, body + 4));
            bits = readU16(bytes, body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // bits stays 0 until a format chunk has been read, so a data chunk that comes first is
            // rejected here too.
            if (bits != 16 || channels < 1 || channels > 2 || rate <= 0)
                throw std::runtime_error("WAV is not 16-bit mono or stereo");
            // espeak-ng may leave the size open when it streams; take what is there.
            size_t end = std::min(bytes.size(), body + size_t(size));
            Sound sound;
            sound.sampleRate = rate;
            const size_t frame = size_t(2 * channels);
            // An incomplete frame at the end is dropped.
            for (size_t i = body; i + frame <= end; i += frame) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c)
                    sum += float(std::int16_t(readU16(bytes, i + 2 * size_t(c)))) / 32768.0f;
                // Averaging keeps stereo within the mono range: 16384 on the left and 0 on the
                // right give (0.5 + 0) / 2 = 0.25.
                sound.samples.push_back(sum / float(channels));
            }
            return sound;
        }
        // RIFF chunks are padded to an even length that the size field leaves out: a 5-byte chunk
        // moves on by 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("WAV has no data chunk");
}

Sound speak(std::string_view text, const SpeechVoice& voice, int rate) {
    // Declared before the stream, so it is destroyed after it: the file is closed before it is
    // removed, also when a later step throws.
    ScratchFile scratch{scratchPath()};
    speakToWav(text, voice, scratch.path);
    std::ifstream in(scratch.path, std::ios::binary);
    // A file that cannot be opened yields no bytes, which decodeWav rejects as too short.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Sound spoken = decodeWav(bytes);
    if (peakOf(spoken) < 1e-3f) throw std::runtime_error("espeak-ng spoke silence");
    return resampled(spoken, rate);
}

void addRoomTone(Sound& sound, float wet, std::uint32_t seed) {
    const int rate = sound.sampleRate;
    // espeak-ng's rumble and its brittle top end both go first.
    synth::Biquad rumble = synth::Biquad::highpass(90.0f, 0.7f, rate);
    synth::Biquad top = synth::Biquad::lowpass(8500.0f, 0.7f, rate);
    for (float& x : sound.samples)
        x = top.process(rumble.process(x));
    // The tail is added before the echoes, so they have room to ring out after the last word.
    padTail(sound, 0.45);

    // Walls and the desk close to the microphone: a few quiet, darkened copies.
    const std::vector<float> dry = sound.samples;
    struct Reflection {
        double ms;
        float gain;
    };
    for (Reflection r : {Reflection{6.5, 0.22f}, {11.0, 0.16f}, {17.5, 0.12f}, {26.0, 0.08f}}) {
        // A new filter for each reflection, so no state carries over from the previous one. At
        // 22050 Hz the first delay is about 143 samples, and with wet 0.1 its gain is 0.22 * 0.1 *
        // 4 = 0.088.
        synth::Biquad dark = synth::Biquad::lowpass(3000.0f, 0.7f, rate);
        size_t delay = sound.index(r.ms / 1000.0);
        for (size_t i = delay; i < sound.samples.size(); ++i)
            sound.samples[i] += dark.process(dry[i - delay]) * r.gain * wet * 4.0f;
    }
    synth::addReverb(sound, wet, 0.35f, /*looped=*/false);

    // The air of the box, far below the voice, so the line does not start from digital
    // silence.
    synth::Noise noise(seed);
    synth::Biquad hushLow = synth::Biquad::lowpass(2500.0f, 0.7f, rate);
    synth::Biquad hushHigh = synth::Biquad::highpass(120.0f, 0.7f, rate);
    // Measured after the reverb, so the hush follows the loudness of the sound it lies under.
    const float floorGain = peakOf(sound) * dbToGain(-52.0f) * 3.0f;
    for (float& x : sound.samples)
        x += hushHigh.process(hushLow.process(noise.next())) * floorGain;
    fadeEdges(sound, 0.01, 0.12);
}

std::string describe(const SpeechVoice& voice) {
    return Params()("voice", voice.voice)("wpm", voice.wordsPerMinute)("pitch", voice.pitch)(
               "amplitude", voice.amplitude)
        .str();
}

Sound makeCommentary(const CommentaryLine& line) {
    constexpr double kLead = 0.15; // the crowd is there a moment before the voice
    Sound voice = speak(line.text, line.voice, CommentaryLine::kRate);
    addRoomTone(voice, line.room, line.seed);
    Sound out = Sound::silence(kLead, CommentaryLine::kRate);
    mixIn(out, voice, kLead);

    CrowdStyle crowd;
    crowd.seconds = out.seconds() + 0.2;
    crowd.sampleRate = CommentaryLine::kRate;
    crowd.loop = false;
    crowd.riseSeconds = line.cheer ? 0.35f : 0.1f;
    // The fall takes 40% of the crowd's length up to 1.2 s: 0.8 s for a 2 s crowd, and the full
    // 1.2 s from 3 s upwards.
    crowd.fallSeconds = std::min(1.2f, float(crowd.seconds) * 0.4f);
    crowd.voicesPerSecond = line.cheer ? 80.0f : 35.0f;
    crowd.pitchHigh = line.cheer ? 340.0f : 240.0f;
    crowd.clapsPerSecond = line.cheer ? 18.0f : 0.0f;
    crowd.whistlesPerSecond = line.cheer ? 1.0f : 0.0f;
    // Derived so that the crowd does not reuse the room noise's seed: line seed 1 gives 38.
    crowd.seed = line.seed * 31u + 7u;
    Sound bed = makeCrowd(crowd);
    const float bedPeak = peakOf(bed);
    // Dividing by the bed's own peak makes crowdDb relative to the voice. With voice peak 0.5, bed
    // peak 0.25 and -20 dB (a factor of 0.1), the gain is 0.2 and the bed peaks at 0.05. The guard
    // avoids dividing by zero.
    if (bedPeak > 0.0f) mixIn(out, bed, 0.0, dbToGain(line.crowdDb) * peakOf(voice) / bedPeak);
    fadeEdges(out, 0.02, 0.15);
    // Levelled last, so the overlap of voice and crowd does not decide the final loudness.
    levelToPeak(out);
    return out;
}

// Any new setting that alters the sound belongs here as well, because recipeHash sees parameters
// and not samples.
std::string describe(const CommentaryLine& line) {
    return Params()("text", line.text)("room", line.room)("crowd", line.crowdDb)(
               "cheer", line.cheer)("seed", line.seed)("rate", CommentaryLine::kRate)
               .str() +
           describe(line.voice);
}

} // namespace assetgen
