#pragma once
// Spoken lines as sounds that can be mixed: espeak-ng's output read back, brought to
// the game's sample rate, and placed in a small room so they do not sound dry.
#include "tools/assetgen/sound.h"
#include "tools/assetgen/speech.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace assetgen {

// A 16-bit PCM WAV (mono, or stereo folded to mono); throws on anything else.
Sound decodeWav(std::span<const std::uint8_t> bytes);

// Speaks `text` through espeak-ng and returns it at `rate`. Throws when espeak-ng is
// missing or says nothing.
Sound speak(std::string_view text, const SpeechVoice& voice, int rate = Sound::kDefaultRate);

// A commentary box: a few early reflections, a short reverb tail and a faint air
// floor. `wet` is how much room (0.1 is light). The sound grows by the tail.
void addRoomTone(Sound& sound, float wet, std::uint32_t seed);

// The voice's settings, for an asset's parameter string.
std::string describe(const SpeechVoice& voice);

// A spoken line as the game plays it: the voice in its box (or out in the open for the
// umpire) over the ground's crowd, which rises to a cheer for a boundary or a wicket.
struct CommentaryLine {
    std::string text;
    SpeechVoice voice;
    float room = 0.1f;      // addRoomTone's wet
    float crowdDb = -24.0f; // the crowd's peak against the voice's
    bool cheer = false;     // the crowd roars rather than murmurs
    std::uint32_t seed = 1;
    static constexpr int kRate = 22050; // espeak-ng's own rate: speech needs no more
};
Sound makeCommentary(const CommentaryLine& line);
std::string describe(const CommentaryLine& line);

} // namespace assetgen
