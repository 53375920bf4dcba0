/*
 * Plays sound effects and commentary through audio sources attached to game objects, and applies
 * the player's sound and commentary switches. The static entry points find the shared instance and
 * do nothing without one; playSound and playCommentary then meet in play(), which picks the switch
 * to obey, loads the clip through a cache and starts the source. Commentary started while a match
 * controller exists is exempt from the listener's volume and pause, so its sources are remembered
 * and muted one by one. The volume and pause functions act on the listener instead, and need only
 * a current engine with an audio system.
 */
#include "presentation/my_sound.h"

#include "framework/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"

#include <string>

std::map<std::uint64_t, MySound::CommentarySource> MySound::CommentryTransformList;
// While this is empty or returns null, one-shots are skipped and commentary gets no exemption from
// listener volume and pause.
std::function<engine::GameObject*()> MySound::matchControllerObject;

namespace {

engine::AudioSystem* listener() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->system<engine::AudioSystem>() : nullptr;
}

engine::GameObject* matchController() {
    return MySound::matchControllerObject ? MySound::matchControllerObject() : nullptr;
}

engine::AudioSource& sourceOf(engine::GameObject& object) {
    if (engine::AudioSource* source = object.getComponent<engine::AudioSource>()) return *source;
    return object.addComponent<engine::AudioSource>();
}

} // namespace

// A failed load is not cached, so the next request for the clip tries again.
engine::AudioClipPtr MySound::loadClip(SOUND_CLIP clip) {
    auto cached = SoundClip.find(clip);
    if (cached != SoundClip.end() && cached->second) return cached->second;
    engine::AudioClipPtr loaded =
        engine::loadAudioClip(engine().resources, std::string("SOUNDS/") + soundClipName(clip));
    if (loaded) SoundClip[clip] = loaded;
    return loaded;
}

void MySound::play(SOUND_CLIP clip, engine::GameObject* object, bool loop, bool commentary) {
    const bool allowed = commentary ? commentaryON : soundON;
    if (!object || !allowed) return;

    engine::AudioSource& source = sourceOf(*object);
    source.loop = loop;
    source.setEnabled(true);
    const engine::AudioClipPtr sound = loadClip(clip);
    // The source was enabled just above, so an inactive one here means its object is not active in
    // the scene.
    if (!sound || !source.isActiveAndEnabled()) return;

    if (commentary && matchController()) {
        // Commentary stays audible over the match's lowered crowd volume and in the pause.
        source.ignoreListenerPause = true;
        source.ignoreListenerVolume = true;
        rememberCommentarySource(source);
    }
    // A loop that is already going carries on from where it is; anything else restarts.
    if (loop && source.clip == sound && source.channel() >= 0) return;
    // Stopping first makes a repeated one-off sound start from its beginning.
    if (!loop) source.stop();

    source.clip = sound;
    if (clip == SOUND_CLIP::BUTTON_CLICK) {
        source.ignoreListenerPause = true;
        source.ignoreListenerVolume = true;
    }
    source.play();
    engine().stateLog.publish("sound", soundClipName(clip));
}

void MySound::playSound(SOUND_CLIP clip, engine::GameObject* object, bool loop) {
    if (MySound* self = SharedInstance()) self->play(clip, object, loop, false);
}

void MySound::playCommentary(SOUND_CLIP clip, engine::GameObject* object, bool loop) {
    if (MySound* self = SharedInstance()) self->play(clip, object, loop, true);
}

// Bypasses play(), so it checks soundON itself and leaves the controller source's clip and loop
// settings unassigned.
void MySound::playSoundOneShot(SOUND_CLIP clip) {
    MySound* self = SharedInstance();
    engine::GameObject* controller = matchController();
    if (!self || !self->soundON || !controller) return;
    if (engine::AudioClipPtr sound = self->loadClip(clip)) {
        sourceOf(*controller).playOneShot(sound);
        self->engine().stateLog.publish("sound", soundClipName(clip));
    }
}

// Also drops the clip from the cache, even with a null object, so the next play loads it again.
void MySound::StopSound(SOUND_CLIP clip, engine::GameObject* object) {
    MySound* self = SharedInstance();
    if (!self) return;
    if (object)
        if (engine::AudioSource* source = object->getComponent<engine::AudioSource>()) {
            source->stop();
            self->startRoutine(self->releaseClipNextFrame(source));
        }
    self->SoundClip.erase(clip);
}

// The weak handle covers a source destroyed during the one-frame wait.
engine::Routine MySound::releaseClipNextFrame(engine::Weak<engine::AudioSource> source) {
    co_await engine::nextFrame();
    engine::AudioSource* s = source.get();
    if (!s || s->isPlaying()) co_return; // restarted in the meantime: keep its clip
    s->stop();
    s->clip.reset();
}

// Keeps the world and id rather than a pointer, so a destroyed source is found by a failed lookup;
// a source already listed is left as it is.
void MySound::rememberCommentarySource(const engine::AudioSource& source) {
    CommentryTransformList.try_emplace(source.instanceId(),
                                       CommentarySource{&source.world(), source.instanceId()});
}

void MySound::setSoundMode(bool on) {
    soundON = on;
    SettingsKeys(engine().prefs()).setInt("soundON", on ? 1 : 0);
    if (auto* audio = engine().system<engine::AudioSystem>())
        audio->setListenerVolume(on ? 1.0f : 0.0f);
}

// play() only blocks new commentary, so lines already sounding are silenced here through their own
// volume.
void MySound::setCommentaryMode(bool on) {
    commentaryON = on;
    SettingsKeys(engine().prefs()).setInt("commentaryON", on ? 1 : 0);
    engine::World& live = engine().world;
    for (auto it = CommentryTransformList.begin(); it != CommentryTransformList.end();) {
        // The stored world is only compared, never dereferenced, since it may be gone; ids are
        // looked up in the live world alone.
        auto* source =
            it->second.world == &live
                ? dynamic_cast<engine::AudioSource*>(live.componentById(it->second.sourceId))
                : nullptr;
        if (!source) {
            it = CommentryTransformList.erase(it); // gone with its scene
            continue;
        }
        source->volume = on ? 1.0f : 0.0f;
        ++it;
    }
}

// With sound off, a request for 0.4 gives 0; with sound on, or no shared instance, it stays 0.4.
float MySound::allowedVolume(float v) {
    const MySound* self = SharedInstance();
    return self && !self->soundON ? 0.0f : v;
}

void MySound::setVolume(float v) {
    if (engine::AudioSystem* audio = listener()) audio->setListenerVolume(allowedVolume(v));
}

void MySound::PauseSound() {
    if (engine::AudioSystem* audio = listener()) {
        audio->setListenerPaused(true);
        audio->setListenerVolume(0.0f);
    }
}

// Volume returns to full if sound is on, not to whatever level was set before the pause.
void MySound::ResumeSound() {
    if (engine::AudioSystem* audio = listener()) {
        audio->setListenerPaused(false);
        audio->setListenerVolume(allowedVolume(1.0f));
    }
}

namespace {
// The constant exists for its initialiser, which registers reset() with the engine during static
// initialisation.
const bool kResetAtEnd = engine::Engine::resetAtEnd(&MySound::reset);
} // namespace

// These statics belong to no instance, so world pointers and the hook would otherwise outlive what
// they refer to.
void MySound::reset() {
    CommentryTransformList.clear();
    matchControllerObject = nullptr;
}
