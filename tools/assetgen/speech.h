#pragma once
// Spoken lines come from espeak-ng, run directly (argument array, no shell), so the
// text can hold any characters without changing what runs.
#include <filesystem>
#include <string>
#include <string_view>

namespace assetgen {

struct SpeechVoice {
    std::string voice = "en-gb";
    int wordsPerMinute = 155;
    int pitch = 45;      // 0..99
    int amplitude = 110; // espeak-ng's 0..200 scale (louder clips)
};

// Writes espeak-ng's own WAV (22050 Hz mono, 16-bit) to `target`, atomically.
// Throws if espeak-ng is missing or fails.
void speakToWav(std::string_view text, const SpeechVoice& voice,
                const std::filesystem::path& target);

} // namespace assetgen
