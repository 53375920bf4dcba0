/*
 * Walks the chunk list once, noting format, sample rate, block size, data size and frame count,
 * and works out the seconds after the walk, so the order of the chunks does not matter. Formats
 * with fixed-size blocks divide the data size by the block size; others rely on the frame count
 * from the "fact" chunk. If a kind of chunk repeats, the later readable one wins.
 */
#include "platform/audio/wav_length.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatFloat = 0x0003;
constexpr std::uint16_t kFormatALaw = 0x0006;
constexpr std::uint16_t kFormatMuLaw = 0x0007;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t u32(const std::uint8_t* p) {
    // Built byte by byte, lowest first, so neither the pointer's alignment nor the host's byte
    // order matters.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
bool tagIs(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

} // namespace

std::optional<double> wavDuration(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
        return std::nullopt;

    std::optional<std::uint16_t> formatTag;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::optional<std::uint64_t> dataBytes;
    std::optional<std::uint32_t> factFrames;

    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::uint64_t declared = u32(header + 4);
        const std::size_t body = at + 8;
        // What can be read, while declared still sets the step to the next chunk: 1000 declared
        // with 600 left gives 600. The loop condition keeps body within the buffer, so the
        // subtraction cannot wrap.
        const std::uint64_t present = std::min<std::uint64_t>(declared, bytes.size() - body);
        if (tagIs(header, "fmt ") && present >= 16) {
            formatTag = u16(bytes.data() + body);
            sampleRate = u32(bytes.data() + body + 4);
            blockAlign = u16(bytes.data() + body + 12);
        } else if (tagIs(header, "fact") && present >= 4) {
            factFrames = u32(bytes.data() + body);
        } else if (tagIs(header, "data")) {
            dataBytes = present;
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = body + declared + (declared & 1);
        if (next > bytes.size()) break;
        at = static_cast<std::size_t>(next);
    }

    if (!formatTag || !dataBytes || sampleRate == 0) return std::nullopt;
    const bool uncompressed = *formatTag == kFormatPcm || *formatTag == kFormatFloat ||
                              *formatTag == kFormatALaw || *formatTag == kFormatMuLaw ||
                              *formatTag == kFormatExtensible;
    // The integer division drops a partial block: 176401 bytes in blocks of 4 make 44100 frames,
    // one second at 44100 Hz.
    if (uncompressed && blockAlign > 0) return double(*dataBytes / blockAlign) / double(sampleRate);
    if (factFrames) return double(*factFrames) / double(sampleRate);
    return std::nullopt;
}

} // namespace engine
