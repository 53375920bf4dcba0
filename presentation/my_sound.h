#pragma once
// The sound manager: loads clips by id on first use, keeps them, plays them on the audio
// source of a given object, and applies the player's two settings. Effects, crowd beds
// and music need the sound setting; spoken commentary needs the commentary setting only.
//
// One lives on the game manager's object, which survives scene loads. The play and stop
// calls are class-level and do nothing while no MySound exists.
//
// While sound is off the listener stays at volume 0: a pause-menu resume or the match's
// 0.5 crowd volume never brings back sources the scenes authored themselves.
#include "framework/shared_instance.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/time/routine.h"
#include "presentation/sound_clip.h"

#include <cstdint>
#include <functional>
#include <map>

class MySound : public engine::Component {
  public:
    static MySound* SharedInstance() { return SharedInstanceCache<MySound>::get(); }

    bool soundON = true;      // effects, crowd and music allowed
    bool commentaryON = true; // commentary allowed
    // Loaded clips by id; filled on first use, emptied again by StopSound.
    std::map<SOUND_CLIP, engine::AudioClipPtr> SoundClip;

    // The sources that have spoken commentary in a match, so turning commentary off can
    // silence them at once. Held by id and resolved in the running world each time, so
    // a source destroyed with its scene is simply skipped.
    struct CommentarySource {
        const engine::World* world = nullptr;
        std::uint64_t sourceId = 0;
    };
    static std::map<std::uint64_t, CommentarySource> CommentryTransformList;

    // The match controller's object while a match runs, none otherwise. The match
    // controller installs this when it wakes; one-shots play on its source, and its
    // presence lets commentary ignore the listener's pause and volume.
    static std::function<engine::GameObject*()> matchControllerObject;

    // Plays `clip` on `object`'s audio source (added when missing). A looping request for
    // the clip the source already loops leaves it running; any other request restarts.
    static void playSound(SOUND_CLIP clip, engine::GameObject* object, bool loop);
    // The same, gated by the commentary setting instead of the sound setting.
    static void playCommentary(SOUND_CLIP clip, engine::GameObject* object, bool loop);
    // Once, overlapping whatever plays, on the match controller's source.
    static void playSoundOneShot(SOUND_CLIP clip);
    // Stops `object`'s source and forgets the clip, so its next use loads it again; a
    // frame later the source lets go of its clip if nothing restarted it.
    static void StopSound(SOUND_CLIP clip, engine::GameObject* object);

    // Stores the setting ("soundON" / "commentaryON", 1 or 0) and applies it.
    void setSoundMode(bool on);
    void setCommentaryMode(bool on);
    bool isSoundOn() const { return soundON; }

    // The listener (every source that does not ignore it).
    static void setVolume(float v);
    static void PauseSound();
    static void ResumeSound();

    // Forgets the class-wide state (the commentary sources and the match's back
    // reference); every engine does this as it ends.
    static void reset();

  private:
    // The cached clip for `clip`, loaded on first use; none when the resource is missing.
    engine::AudioClipPtr loadClip(SOUND_CLIP clip);
    void play(SOUND_CLIP clip, engine::GameObject* object, bool loop, bool commentary);
    void rememberCommentarySource(const engine::AudioSource& source);
    engine::Routine releaseClipNextFrame(engine::Weak<engine::AudioSource> source);
    // The listener volume the sound setting allows for a requested `v`.
    static float allowedVolume(float v);
};
