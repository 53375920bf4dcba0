/*
 * Builds a sound object that deletes itself. The prefab function starts the source before it adds
 * the component whose per-frame update polls that source, because an update that found it idle
 * would destroy the object.
 */
#include "presentation/catch_sound.h"

#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/sound_clip.h"

#include <string>

void CatchSound::update() {
    const engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
    if (!source || !source->isPlaying()) world().destroy(gameObject());
}

void registerCatchSoundPrefab(engine::Resources& resources) {
    resources.registerPrefab(
        "Prefabs/caughtsound", [](engine::World& world) -> engine::GameObject& {
            engine::GameObject& object = world.createObject("caughtsound(Clone)");
            engine::Resources& assets = world.engine().resources;
            // The resource path is the folder plus the enumerator's own spelling, here
            // SOUNDS/COMMENTARY_CATCHOUT, so renaming the enumerator also changes which file is
            // looked up.
            auto& source = object.addComponent<engine::AudioSource>(engine::loadAudioClip(
                assets, std::string("SOUNDS/") + soundClipName(SOUND_CLIP::COMMENTARY_CATCHOUT)));
            source.ignoreListenerPause = true;
            source.ignoreListenerVolume = true;
            source.play();
            object.addComponent<CatchSound>();
            return object;
        });
}
