#pragma once
// A component that plays sounds: its own clip (play, stop, pause) and any number of
// overlapping one-shots. Needs an AudioSystem on the engine; without one it stays silent
// and reports nothing playing. A source on an inactive object or a disabled source does
// not play, and disabling or destroying it stops all its sounds.
//
// play() always restarts the clip from the start. The game's "keep this looping" call is
// playLooped(clip): it is safe to make every frame, since a source already looping that
// clip (even while paused) carries on undisturbed.
//
// The fields are read by the audio system every frame: a change to volume or mute
// reaches the mixer at the end of the frame, or at once on the next play.
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

#include <cstddef>
#include <vector>

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip_) : clip(std::move(clip_)) {}

    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;      // 0-1
    bool playOnAwake = false; // play the clip each time the source is enabled
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    // Restarts the clip from the start (nothing without a clip). One-shots go on.
    void play();
    // Sets the clip and loop; starts it unless this source already loops that clip.
    void playLooped(const AudioClipPtr& clip);
    // A sound on its own channel that stops neither the clip nor other one-shots.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip and one-shots playing now; unPause resumes them where they were.
    void pause();
    void unPause();

    // The clip or a one-shot is sounding: started, not finished, not held by pause().
    // A listener pause does not change it (the sound waits, it has not ended).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (within the current loop); 0 when the clip is not playing.
    double time() const;
    // Sounds started and not finished: the clip and each one-shot, paused ones included.
    std::size_t soundCount() const;
    // The channel of the clip, -1 when it is not playing. Channels are numbered the same
    // without a device, so this is a mixer channel only while AudioSystem::deviceOpen().
    int channel() const;
    // The channels of every sound of this source, the clip's first.
    std::vector<int> channels() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    AudioSystem* audio() const;
    bool canPlay() const;
};

} // namespace engine
