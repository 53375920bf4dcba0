/*
 * Plays sounds as voices, each on a channel slot, and decides from the loop's clock when they end.
 * start() takes a slot and starts the mixer channel; endFrame() then re-reads the source's
 * settings, folds completed loop passes and removes finished voices. voices_ and channelVoice_
 * must agree: a voice in the list owns its slot, and release() frees the slot before the voice is
 * erased. Without a device the mixer calls are skipped and the bookkeeping runs the same. Voices
 * point at their source without owning it, so a source must have its voices stopped before it goes
 * away.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelGrowth = 16;
// A clip ends on the frame its length is reached, not one later for a rounding error in
// the sum of frame times.
constexpr double kEndTolerance = 1e-6;

void reportSilent(const char* why) {
    // Once per run: tests and tools open many engines.
    static bool reported = false;
    if (reported) return;
    reported = true;
    log::warn("no sound device (", why, "): sounds run silently");
}

} // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    if (engine.config().headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilent(SDL_GetError());
    } else {
        // Kept apart from deviceOpen_, since the subsystem must be shut down even when the mixer
        // could not open a device.
        sdlAudioStarted_ = true;
        if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferSamples) != 0) {
            reportSilent(Mix_GetError());
        } else {
            deviceOpen_ = true;
            Mix_AllocateChannels(kChannels);
        }
    }
    // Channels are kept as slots even without a device, so which sound gets cut when all
    // are busy does not depend on having one.
    channelVoice_.assign(kChannels, 0);
}

AudioSystem::~AudioSystem() {
    // Halting the channels needs the mixer still open, so this comes before it is closed.
    stopAll();
    if (deviceOpen_) Mix_CloseAudio();
    if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr AudioSystem::clip(std::string_view path) {
    return loadAudioClip(engine_.resources, path);
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& voice : voices_)
        applyVolume(voice);
}

void AudioSystem::setListenerPaused(bool paused) {
    listenerPaused_ = paused;
    for (Voice& voice : voices_)
        applyHold(voice);
}

void AudioSystem::playOneShot(const AudioClipPtr& clip, float volume) {
    startOneShot(nullptr, clip, volume);
}

void AudioSystem::stopAll() {
    removeVoices([](const Voice&) { return true; });
}

std::size_t AudioSystem::soundCount() const {
    return std::size_t(std::count_if(voices_.begin(), voices_.end(),
                                     [this](const Voice& v) { return !finished(v); }));
}

void AudioSystem::endFrame() {
    for (Voice& voice : voices_) {
        // A source may have changed its flags since the last frame.
        applyHold(voice);
        applyVolume(voice);
        const double length = voice.clip->duration();
        // A loop of unknown length has no pass to fold, so it goes on until it is stopped or loop
        // is switched off.
        if (!looping(voice) || length <= 0.0) continue;
        const double played = playedSeconds(voice);
        if (played < length) continue;
        // Fold whole loops away so a loop switched off later ends at the end of this pass.
        voice.played = std::fmod(played, length);
        // The clock restarts with the folded value, or the time already in it would count twice:
        // 2.1 s into a 2.0 s clip leaves 0.1 s, counted from now.
        voice.resumedAt = now();
        if (!voice.channelLoops && !voice.held) {
            // Looping was switched on after the clip started once.
            startChannel(voice);
        }
    }
    removeVoices([this](const Voice& v) { return finished(v); });
}

void AudioSystem::startMain(const AudioSource& source, const AudioClipPtr& clip) {
    // Removes this source's previous clip but not its one-shots, and frees that channel for the
    // new voice. The clip must not be null, since finished() reads its length; play() checks this.
    removeVoices([&](const Voice& v) { return v.owner == &source && !v.oneShot; });
    Voice voice;
    voice.owner = &source;
    voice.clip = clip;
    start(std::move(voice));
}

void AudioSystem::startOneShot(const AudioSource* source, const AudioClipPtr& clip,
                               float volumeScale) {
    if (!clip) return;
    Voice voice;
    voice.owner = source;
    voice.clip = clip;
    voice.oneShot = true;
    voice.volumeScale = std::max(0.0f, volumeScale);
    start(std::move(voice));
}

void AudioSystem::stopSource(const AudioSource& source) {
    removeVoices([&](const Voice& v) { return v.owner == &source; });
}

void AudioSystem::pauseSource(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_)
        if (voice.owner == &source) {
            voice.sourcePaused = paused;
            applyHold(voice);
        }
}

// The pointer leads into voices_, so it holds only until a sound is started or removed. A voice
// past its end is skipped even before endFrame() removes it.
const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) const {
    for (const Voice& voice : voices_)
        if (voice.owner == &source && !voice.oneShot && !finished(voice)) return &voice;
    return nullptr;
}

std::vector<const AudioSystem::Voice*> AudioSystem::voicesOf(const AudioSource& source) const {
    std::vector<const Voice*> out;
    for (const Voice& voice : voices_)
        if (voice.owner == &source && !finished(voice)) out.push_back(&voice);
    // The clip first, then the one-shots in start order.
    std::stable_partition(out.begin(), out.end(), [](const Voice* v) { return !v->oneShot; });
    return out;
}

double AudioSystem::playedSeconds(const Voice& voice) const {
    // A held voice stands still at played; a running one adds the time since resumedAt. Resumed at
    // 10.0 with 0.5 s played, it is at 0.75 s when the clock reads 10.25.
    return voice.held ? voice.played : voice.played + (now() - voice.resumedAt);
}

bool AudioSystem::finished(const Voice& voice) const {
    // The end comes from the clock and the clip's length; the mixer is not asked. A length of 0
    // counts as finished straight away unless the voice loops.
    return !looping(voice) && playedSeconds(voice) + kEndTolerance >= voice.clip->duration();
}

bool AudioSystem::looping(const Voice& voice) const {
    return !voice.oneShot && voice.owner && voice.owner->loop;
}

bool AudioSystem::ignoresListenerPause(const Voice& voice) const {
    return voice.owner && voice.owner->ignoreListenerPause;
}

int AudioSystem::mixerVolume(const Voice& voice) const {
    float gain = voice.volumeScale * listenerVolume_;
    if (const AudioSource* source = voice.owner) {
        gain = voice.volumeScale * (source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f));
        if (!source->ignoreListenerVolume) gain *= listenerVolume_;
    }
    // The clamp comes last because volumeScale may be above 1. A scale of 0.5, a source volume of
    // 0.8 and a listener volume of 0.5 give 0.2, and 0.2 * 128 rounds to 26.
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSystem::start(Voice voice) {
    voice.id = nextVoiceId_++;
    voice.resumedAt = now();
    voice.held = listenerPaused_ && !ignoresListenerPause(voice);
    // The channel is taken before the voice joins the list: taking it may cut another.
    voice.channel = acquireChannel();
    channelVoice_[std::size_t(voice.channel)] = voice.id;
    startChannel(voice);
    voices_.push_back(std::move(voice));
}

void AudioSystem::startChannel(Voice& voice) {
    // Noted even without a device: endFrame() uses it to tell whether the channel repeats by
    // itself.
    voice.channelLoops = looping(voice);
    voice.appliedVolume = mixerVolume(voice);
    if (!deviceOpen_) return;
    Mix_Chunk* chunk = voice.clip->chunk();
    if (!chunk) return;
    // Silent until paused, so a sound that starts held does not blip.
    Mix_Volume(voice.channel, voice.held ? 0 : voice.appliedVolume);
    // With -1 the mixer repeats without end, so a looping channel falls silent only when release()
    // halts it.
    if (Mix_PlayChannel(voice.channel, chunk, voice.channelLoops ? -1 : 0) < 0) {
        log::warn("sound ", voice.clip->name(), " did not start: ", Mix_GetError());
        return;
    }
    if (voice.held) {
        Mix_Pause(voice.channel);
        Mix_Volume(voice.channel, voice.appliedVolume);
    }
}

void AudioSystem::applyHold(Voice& voice) {
    // Two separate reasons can hold a voice, and it runs again only when both are gone: lifting
    // the listener's pause leaves a source paused by pause() silent.
    const bool hold = voice.sourcePaused || (listenerPaused_ && !ignoresListenerPause(voice));
    if (hold == voice.held) return;
    if (hold) {
        // Banks the time run so far, because once held is set playedSeconds() returns played
        // alone.
        voice.played += now() - voice.resumedAt;
        if (deviceOpen_) Mix_Pause(voice.channel);
    } else {
        voice.resumedAt = now();
        if (deviceOpen_) Mix_Resume(voice.channel);
    }
    voice.held = hold;
}

void AudioSystem::applyVolume(Voice& voice) {
    const int volume = mixerVolume(voice);
    if (volume == voice.appliedVolume) return;
    voice.appliedVolume = volume;
    if (deviceOpen_) Mix_Volume(voice.channel, volume);
}

void AudioSystem::release(Voice& voice) {
    if (voice.channel < 0) return;
    if (deviceOpen_) Mix_HaltChannel(voice.channel);
    // 0 means free, which is why voice ids start at 1.
    channelVoice_[std::size_t(voice.channel)] = 0;
    voice.channel = -1;
}

void AudioSystem::removeVoices(const std::function<bool(const Voice&)>& which) {
    // A stable partition keeps the remaining voices in start order, which acquireChannel() needs
    // to find the oldest.
    auto gone = std::stable_partition(voices_.begin(), voices_.end(),
                                      [&](const Voice& v) { return !which(v); });
    for (auto it = gone; it != voices_.end(); ++it)
        release(*it);
    voices_.erase(gone, voices_.end());
}

int AudioSystem::acquireChannel() {
    for (std::size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == 0) return int(i);

    // Every channel is busy: the oldest one-shot is the sound least missed.
    auto oldest =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    // The slots grow only when clips alone fill them: 32 become 48, then 16 more each time up to
    // 256. The first new slot is returned.
    if (oldest == voices_.end() && channelCount() < kMaxChannels) {
        const int first = channelCount();
        const int count = std::min(kMaxChannels, first + kChannelGrowth);
        if (deviceOpen_) Mix_AllocateChannels(count);
        channelVoice_.resize(std::size_t(count), 0);
        log::debug("all sound channels busy with clips: now ", count);
        return first;
    }
    // At the limit with only clips playing, the oldest clip is cut. The list cannot be empty here,
    // since a busy slot has its voice in it.
    if (oldest == voices_.end()) oldest = voices_.begin();
    log::debug("all ", channelCount(), " sound channels busy: cutting ", oldest->clip->name());
    // Saved first, because release() resets the voice's channel to -1. The slot is then free until
    // start() writes the new voice's id into it.
    const int channel = oldest->channel;
    release(*oldest);
    voices_.erase(oldest);
    return channel;
}

} // namespace engine
