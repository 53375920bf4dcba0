/*
 * Loads sounds and works out how long they last, as far as possible without a sound device.
 * fromFile() tries the WAV header, then SDL's WAV decoder, and last the size of the mixer's
 * decoded copy. chunk() makes that copy on first use and keeps it, so a clip can exist and have a
 * length without being playable. loadAudioClip() puts the resource cache in front of this.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/wav_length.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

bool mixerOpen() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// 44100 Hz in 16-bit stereo is 44100 * 2 * 2 = 176400 bytes a second.
double bytesPerSecond(int frequency, Uint16 format, int channels) {
    return double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

// Sounds the header does not describe (ADPCM without a fact chunk): SDL decodes them,
// which needs no device.
std::optional<double> decodedWavDuration(const std::vector<std::uint8_t>& bytes) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL close rw itself, also when loading fails. Data that is not a WAV fails here
    // and gives no length.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    const double rate = bytesPerSecond(wavFormat.freq, wavFormat.format, wavFormat.channels);
    return rate > 0 ? std::optional(length / rate) : std::nullopt;
}

} // namespace

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, double duration)
    : name_(std::move(name)), file_(std::move(file)), duration_(duration) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::fromFile(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) {
        log::warn("sound could not be read: ", file.string());
        return nullptr;
    }
    std::optional<double> duration = wavDuration(*bytes);
    if (!duration) duration = decodedWavDuration(*bytes);
    // An unknown length is stored as 0, which AudioSystem treats as finished at once unless the
    // source loops.
    auto clip = std::make_shared<AudioClip>(file.stem().string(), file, duration.value_or(0.0));
    if (!duration) {
        // Not a WAV (an Ogg sound): only the mixer's decoded copy tells its length.
        if (Mix_Chunk* chunk = clip->chunk()) {
            // The mixer converts a sound to the device's format on loading, so alen is measured
            // with the device's rate, not the file's: 88200 bytes at 176400 a second are 0.5 s.
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&frequency, &format, &channels);
            clip->duration_ = chunk->alen / bytesPerSecond(frequency, format, channels);
        } else {
            log::warn("length of sound unknown without a sound device: ", file.string());
        }
    }
    return clip;
}

Mix_Chunk* AudioClip::chunk() {
    // A failed decode is remembered, so it is not tried and logged again on the next play. A
    // closed device is not, so a later call can still load the sound.
    if (chunk_ || decodeFailed_ || !mixerOpen()) return chunk_.get();
    chunk_.reset(Mix_LoadWAV(file_.string().c_str()));
    if (!chunk_) {
        decodeFailed_ = true;
        log::warn("sound could not be decoded: ", file_.string(), ": ", Mix_GetError());
    }
    return chunk_.get();
}

AudioClipPtr loadAudioClip(Resources& resources, std::string_view path) {
    return resources.cached<AudioClip>("audio:" + std::string(path), [&]() -> AudioClipPtr {
        auto file = resources.find(path, {".wav", ".ogg"});
        if (!file) return nullptr;
        return AudioClip::fromFile(*file);
    });
}

} // namespace engine
