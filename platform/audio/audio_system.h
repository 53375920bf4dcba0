#pragma once
// The sound device and every sound playing on it. Sources (AudioSource) ask it to start
// their sounds; it gives each sound its own mixer channel, applies the listener's volume
// and pause, and ends sounds when their clip has played through.
//
// Playing time runs on the loop's real-time clock (engine.time.realtimeSinceStartup), not
// on the mixer: a headless run advances it by exactly 1/60 s a frame, so logic that waits
// for a sound to finish behaves the same in every run, with or without a device. Scaled
// time (timeScale) does not slow sounds down. Paused time does not count.
//
// Without a device (none can be opened) everything behaves the same, silently.
#include "platform/app/engine.h"
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 256;

    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    bool deviceOpen() const { return deviceOpen_; }
    // Mixer channels allocated now (grows past kChannels only when every one is busy with
    // a sound that may not be cut).
    int channelCount() const { return int(channelVoice_.size()); }

    // "SOUNDS/NAME" from the engine's resources; none when missing.
    AudioClipPtr clip(std::string_view path);

    // The listener: scales every sound except those whose source ignores listener volume.
    void setListenerVolume(float volume);
    float listenerVolume() const { return listenerVolume_; }
    // Holds every sound except those whose source ignores listener pause; they resume
    // where they were.
    void setListenerPaused(bool paused);
    bool listenerPaused() const { return listenerPaused_; }

    // A sound that belongs to no source (a menu click): listener volume and pause apply.
    void playOneShot(const AudioClipPtr& clip, float volume = 1.0f);
    void stopAll();
    // Sounds started and not yet finished or stopped, paused ones included.
    std::size_t soundCount() const;

    // Ends finished sounds, carries on loops, brings volume changes to the channels.
    void endFrame() override;

  private:
    friend class AudioSource;

    struct Voice {
        std::uint64_t id = 0;
        const AudioSource* owner = nullptr; // null: the system's own one-shot
        AudioClipPtr clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        int channel = -1;          // its channel slot (a mixer channel when the device is open)
        bool channelLoops = false; // the channel was started looping
        double played = 0.0;       // seconds played before resumedAt
        double resumedAt = 0.0;    // loop clock when it last started running
        bool sourcePaused = false; // AudioSource::pause
        bool held = false;         // not running: paused by its source or the listener
        int appliedVolume = -1;
    };

    // For AudioSource.
    void startMain(const AudioSource& source, const AudioClipPtr& clip);
    void startOneShot(const AudioSource* source, const AudioClipPtr& clip, float volumeScale);
    void stopSource(const AudioSource& source);
    void pauseSource(const AudioSource& source, bool paused);
    const Voice* mainVoice(const AudioSource& source) const;
    std::vector<const Voice*> voicesOf(const AudioSource& source) const;
    double playedSeconds(const Voice& voice) const;
    bool finished(const Voice& voice) const;

    double now() const { return engine_.time.realtimeSinceStartup; }
    bool looping(const Voice& voice) const;
    bool ignoresListenerPause(const Voice& voice) const;
    int mixerVolume(const Voice& voice) const;
    void start(Voice voice);
    void startChannel(Voice& voice);
    void applyHold(Voice& voice);
    void applyVolume(Voice& voice);
    void release(Voice& voice);
    void removeVoices(const std::function<bool(const Voice&)>& which);
    int acquireChannel();

    Engine& engine_;
    bool sdlAudioStarted_ = false;
    bool deviceOpen_ = false;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    std::vector<Voice> voices_;               // in start order: the oldest first
    std::vector<std::uint64_t> channelVoice_; // per channel, the voice on it (0: free)
    std::uint64_t nextVoiceId_ = 1;
};

} // namespace engine
