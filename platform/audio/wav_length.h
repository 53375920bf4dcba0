#pragma once
// The length of a RIFF/WAVE sound read from its header alone, so a clip knows how long it
// plays without a sound device to decode it.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// Seconds of sound; none when the bytes are not a WAV file whose length the header tells
// (compressed formats without a "fact" chunk, a missing "fmt " or "data" chunk).
// A data chunk longer than the file is cut to what the file holds.
std::optional<double> wavDuration(std::span<const std::uint8_t> bytes);

} // namespace engine
