/*
 * Passes a component's play, stop and pause requests to the engine's AudioSystem, which holds the
 * sounds themselves as voices. The source keeps no playing state of its own: queries look up its
 * voices there and give an empty answer when there is no system or no matching voice. Enabling may
 * start the clip, while disabling and destroying stop all its sounds, so no voice is left pointing
 * at a dead source.
 */
#include "platform/audio/audio_source.h"

#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem* AudioSource::audio() const {
    return engine().system<AudioSystem>();
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) return true;
    log::debug("a disabled sound source does not play");
    return false;
}

void AudioSource::play() {
    if (!clip || !canPlay()) return;
    if (AudioSystem* a = audio()) a->startMain(*this, clip);
}

void AudioSource::playLooped(const AudioClipPtr& newClip) {
    clip = newClip;
    // Set before play(), because the system reads loop from the source when it starts the channel.
    // It stays set even if the source is disabled and nothing starts.
    loop = true;
    if (!clip) return;
    if (AudioSystem* a = audio()) {
        // A clip already playing once is not restarted either: with loop now on, endFrame()
        // carries it on when it reaches its end.
        const AudioSystem::Voice* current = a->mainVoice(*this);
        if (current && current->clip == clip) return;
    }
    play();
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !canPlay()) return;
    if (AudioSystem* a = audio()) a->startOneShot(this, oneShot, volumeScale);
}

void AudioSource::stop() {
    if (AudioSystem* a = audio()) a->stopSource(*this);
}

void AudioSource::pause() {
    if (AudioSystem* a = audio()) a->pauseSource(*this, true);
}

void AudioSource::unPause() {
    if (AudioSystem* a = audio()) a->pauseSource(*this, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* a = audio();
    if (!a) return false;
    const auto voices = a->voicesOf(*this);
    // One running sound is enough, so a one-shot started after pause() makes isPlaying() and
    // isPaused() both true.
    return std::any_of(voices.begin(), voices.end(), [](auto* v) { return !v->sourcePaused; });
}

bool AudioSource::isPaused() const {
    const AudioSystem* a = audio();
    if (!a) return false;
    const auto voices = a->voicesOf(*this);
    return std::any_of(voices.begin(), voices.end(), [](auto* v) { return v->sourcePaused; });
}

double AudioSource::time() const {
    const AudioSystem* a = audio();
    const AudioSystem::Voice* voice = a ? a->mainVoice(*this) : nullptr;
    if (!voice) return 0.0;
    const double played = a->playedSeconds(*voice);
    const double length = voice->clip->duration();
    // A loop's played time can pass the clip's length until endFrame() folds it: 2.5 s into a 2 s
    // clip gives 0.5.
    return length > 0.0 ? std::fmod(played, length) : 0.0;
}

std::size_t AudioSource::soundCount() const {
    const AudioSystem* a = audio();
    return a ? a->voicesOf(*this).size() : 0;
}

int AudioSource::channel() const {
    const AudioSystem* a = audio();
    const AudioSystem::Voice* voice = a ? a->mainVoice(*this) : nullptr;
    return voice ? voice->channel : -1;
}

std::vector<int> AudioSource::channels() const {
    std::vector<int> out;
    if (const AudioSystem* a = audio())
        for (const AudioSystem::Voice* voice : a->voicesOf(*this))
            out.push_back(voice->channel);
    return out;
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

} // namespace engine
