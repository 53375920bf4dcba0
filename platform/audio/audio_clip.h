#pragma once
// A sound from the asset folder: "SOUNDS/BUTTON_CLICK" is SOUNDS/BUTTON_CLICK.wav (or .ogg)
// under the asset root. Its length comes from the file, not from the mixer, so logic that
// waits for a sound sees the same length with or without a sound device.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class Resources;

class AudioClip {
  public:
    AudioClip(std::string name, std::filesystem::path file, double duration);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // Reads the file's length; none when the file cannot be read.
    static std::shared_ptr<AudioClip> fromFile(const std::filesystem::path& file);

    const std::string& name() const { return name_; } // the file name without extension
    const std::filesystem::path& file() const { return file_; }
    double duration() const { return duration_; } // seconds

    // The decoded sound for the mixer, loaded on first use while a device is open; null
    // when no device is open or the file does not decode.
    Mix_Chunk* chunk();

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::string name_;
    std::filesystem::path file_;
    double duration_ = 0.0;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk_;
    bool decodeFailed_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// "SOUNDS/NAME" through the resource cache; none when there is no such sound.
AudioClipPtr loadAudioClip(Resources& resources, std::string_view path);

} // namespace engine
