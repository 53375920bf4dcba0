// Sounds on the real loop, with the dummy sound driver and with no device at all: the
// playing state follows the loop clock, so both must behave the same.
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/wav_length.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Engine;

// Plays generated WAV tones through AudioSource components and checks what is still playing after
// a counted number of frames. AudioAssets writes the tones once per suite, and Audio builds an
// Engine with an AudioSystem for each test, run once with a device and once without. The header
// tests need only Riff, which builds byte streams for the length reader. Mixer calls are made only
// while a device is open; sound counts and times are checked in both runs. A 0.3 s tone lasts 18
// of these steps and a 1 s one 60.
constexpr double kFrame = 1.0 / 60.0;

// Little-endian RIFF writer for the test sounds and the header cases.
struct Riff {
    std::vector<std::uint8_t> bytes;
    // Copies exactly four characters, so a shorter name needs its padding written out, as in "fmt
    // ".
    void tag(const char* t) { bytes.insert(bytes.end(), t, t + 4); }
    void u16(std::uint16_t v) {
        bytes.push_back(std::uint8_t(v));
        bytes.push_back(std::uint8_t(v >> 8));
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(std::uint8_t(v >> (8 * i)));
    }
    // The alignment is the bytes in one frame over all channels: 8-bit stereo gives 2, and at 8000
    // Hz 16000 bytes a second. Four-bit mono gives 4 / 8 = 0 in integers, so such a header holds
    // no byte rate from which a length could be worked out.
    void fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
        const std::uint16_t align = std::uint16_t(channels * bits / 8);
        tag("fmt ");
        // The size of the fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
        u32(16);
        u16(format);
        u16(channels);
        u32(rate);
        u32(rate * align);
        u16(align);
        u16(bits);
    }
    // The size in the header and the bytes written are separate, so a test can build a cut-off
    // file. No padding is added; for an odd size the caller asks for one byte more.
    void chunk(const char* id, std::uint32_t declared, std::size_t present) {
        tag(id);
        u32(declared);
        bytes.insert(bytes.end(), present, 0);
    }
    // Starts a file; the RIFF size is not read by anything here.
    static Riff wave() {
        Riff r;
        r.tag("RIFF");
        r.u32(0);
        r.tag("WAVE");
        return r;
    }
};

std::vector<std::uint8_t> sineWav(double seconds, int rate = 22050) {
    Riff r = Riff::wave();
    r.fmt(1, 1, std::uint32_t(rate), 16);
    // Rounded, so that 0.3 s at 22050 Hz gives exactly 6615 frames and the length read back is 0.3
    // again, not one frame less.
    const auto frames = std::uint32_t(std::lround(seconds * rate));
    r.tag("data");
    r.u32(frames * 2);
    // The peak of 8000 fits in 16 bits. Going through the signed type first keeps the bit pattern
    // of negative samples when they are written as unsigned.
    for (std::uint32_t i = 0; i < frames; ++i)
        r.u16(std::uint16_t(std::int16_t(8000 * std::sin(2 * M_PI * 440.0 * i / rate))));
    return r.bytes;
}

void writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(WavDuration, ReadsTheLengthFromTheHeader) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::optional<double> seconds;
    };
    // Declares exactly the bytes it writes. At 8000 Hz 16-bit mono uses 16000 bytes a second, so
    // 16000 bytes are 1 s; 8-bit stereo uses as many, so 4000 bytes are 0.25 s.
    auto pcm = [](std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes) {
        Riff r = Riff::wave();
        r.fmt(1, channels, 8000, bits);
        r.chunk("data", dataBytes, dataBytes);
        return r.bytes;
    };
    Riff padded = Riff::wave();
    // A reader that moves on by the declared 3 bytes lands on the padding byte and misses the fmt
    // chunk.
    padded.chunk("LIST", 3, 4); // odd chunk, padded to even
    padded.fmt(1, 1, 8000, 16);
    padded.chunk("data", 16000, 16000);
    Riff truncated = Riff::wave();
    truncated.fmt(1, 1, 8000, 16);
    // The header promises 1 s but half the data is there. The bytes present decide, giving 8000 /
    // 16000 = 0.5 s.
    truncated.chunk("data", 16000, 8000);
    Riff compressedWithFact = Riff::wave();
    compressedWithFact.fmt(2, 1, 8000, 4); // ADPCM
    compressedWithFact.tag("fact");
    compressedWithFact.u32(4);
    // The fact chunk holds the number of samples, and 12000 at 8000 Hz are 1.5 s. The 100 bytes of
    // compressed data say nothing about the length.
    compressedWithFact.u32(12000);
    compressedWithFact.chunk("data", 100, 100);
    Riff compressedNoFact = Riff::wave();
    compressedNoFact.fmt(2, 1, 8000, 4);
    compressedNoFact.chunk("data", 100, 100);
    Riff noData = Riff::wave();
    noData.fmt(1, 1, 8000, 16);

    // The case that is not RIFF is 12 bytes long, as much as a full RIFF/WAVE opening, so it has
    // to be refused by its tag and not by its size.
    const std::vector<Case> cases = {
        {"16-bit mono", pcm(1, 16, 16000), 1.0},
        {"8-bit stereo", pcm(2, 8, 4000), 0.25},
        {"chunk of odd size before fmt", padded.bytes, 1.0},
        {"data longer than the file", truncated.bytes, 0.5},
        {"compressed, length in fact", compressedWithFact.bytes, 1.5},
        {"compressed, no fact", compressedNoFact.bytes, std::nullopt},
        {"no data chunk", noData.bytes, std::nullopt},
        {"not RIFF", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto seconds = engine::wavDuration(c.bytes);
        // Stops the test on a mismatch, so the comparison below never reads an empty optional.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_DOUBLE_EQ(*seconds, *c.seconds);
        }
    }
}

// Two sounds in a temporary asset folder: a 0.3 s tone (18 frames) and a 1 s one.
class AudioAssets : public ::testing::Test {
  protected:
    // Runs once per suite, not per test, because the tones are only read. The process id keeps
    // test runs at the same time apart.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("boundary_audio_" + std::to_string(getpid()));
        writeFile(root_ / "SOUNDS" / "TONE.wav", sineWav(0.3));
        writeFile(root_ / "SOUNDS" / "LONG.wav", sineWav(1.0));
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.window = false;
        c.assetRoot = root_;
        return c;
    }
    static fs::path root_;
};
fs::path AudioAssets::root_;

// The same behaviour with the dummy driver (a device that really mixes) and with no
// device at all (an audio driver that does not exist).
class Audio : public AudioAssets, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // The variable has to be set before the AudioSystem is built, as the device is already
        // open or refused when the constructor returns.
        setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "no-such-driver", 1);
        engine_ = std::make_unique<Engine>(config());
        audio_ = &engine_->addSystem<AudioSystem>(*engine_);
        // Without this check a run meant for one mode could pass in the other and prove nothing.
        ASSERT_EQ(audio_->deviceOpen(), GetParam());
        tone_ = audio_->clip("SOUNDS/TONE");
        long_ = audio_->clip("SOUNDS/LONG");
        ASSERT_TRUE(tone_ && long_);
    }
    void TearDown() override {
        // The engine goes first, while its driver is still the chosen one. The variable then
        // returns to "dummy", so later tests do not inherit the driver that cannot open.
        engine_.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    AudioSource& source(const std::string& name = "speaker") {
        return engine_->world.createObject(name).addComponent<AudioSource>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->frame();
    }
    // Whether the mixer plays the channel; with no device there is nothing to ask.
    bool mixerPlays(int channel) const { return !audio_->deviceOpen() || Mix_Playing(channel); }

    // Held by pointer so that setup can choose the driver before building it and teardown can
    // decide when it ends. audio_ points into it and is invalid after the reset.
    std::unique_ptr<Engine> engine_;
    AudioSystem* audio_ = nullptr;
    AudioClipPtr tone_;
    AudioClipPtr long_;
};

TEST_P(Audio, ClipsComeFromTheResourcesWithTheirLength) {
    EXPECT_EQ(tone_->name(), "TONE");
    EXPECT_NEAR(tone_->duration(), 0.3, 1e-9);
    EXPECT_NEAR(long_->duration(), 1.0, 1e-9);
    EXPECT_EQ(audio_->clip("SOUNDS/TONE"), tone_) << "cached";
    EXPECT_EQ(audio_->clip("SOUNDS/NO_SUCH_SOUND"), nullptr);
    EXPECT_EQ(audio_->clip("../SOUNDS/TONE"), nullptr);
}

TEST_P(Audio, PlayWithNoClipDoesNothing) {
    AudioSource& s = source();
    s.play();
    s.playOneShot(nullptr);
    s.playLooped(nullptr);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.soundCount(), 0u);
    EXPECT_EQ(audio_->soundCount(), 0u);
    // Also shows that no request was put aside to start on a later frame.
    frames(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(Audio, LoopingRequestOnAPlayingSourceDoesNotRestartIt) {
    AudioSource& s = source();
    s.playLooped(tone_);
    // Remembered so the checks after the loop can tell a sound that kept running from one that was
    // started anew on another channel.
    const int channel = s.channel();
    ASSERT_GE(channel, 0);
    // The game asks every frame; the loop goes on through several passes of the clip.
    for (int i = 0; i < 50; ++i) {
        engine_->frame();
        s.playLooped(tone_);
    }
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.channel(), channel);
    // 50 frames are 0.833 s, two full passes and 0.233 s. A restart by the last request would
    // leave the time at 0.
    EXPECT_NEAR(s.time(), std::fmod(50 * kFrame, 0.3), 1e-6) << "never restarted";
    EXPECT_TRUE(mixerPlays(channel));

    // A different clip does replace it; play() always restarts.
    s.playLooped(long_);
    frames(6);
    EXPECT_EQ(s.clip, long_);
    EXPECT_NEAR(s.time(), 6 * kFrame, 1e-6);
    // playLooped() also made long_ the source's clip, so this restarts that one. The count of 1
    // shows that the old sound was replaced, not left to play under the new one.
    s.play();
    EXPECT_NEAR(s.time(), 0.0, 1e-9);
    EXPECT_EQ(s.soundCount(), 1u);
}

TEST_P(Audio, NonLoopingClipPlaysForItsLengthOnTheLoopClock) {
    AudioSource& s = source();
    s.clip = tone_;
    s.play();
    frames(17);
    EXPECT_TRUE(s.isPlaying()) << "0.283 s into a 0.3 s clip";
    frames(1);
    EXPECT_FALSE(s.isPlaying()) << "ends on frame 18";
    // A source whose clip has ended has no channel, so its index must not be kept across frames.
    EXPECT_EQ(s.channel(), -1);
    EXPECT_EQ(audio_->soundCount(), 0u);

    // Paused time does not count, and a paused source does not report playing.
    s.play();
    // 9 frames before the pause and 9 after it make up the 18 of the tone; the 60 in between add
    // nothing.
    frames(9);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    frames(60);
    // A paused source keeps its sound, and so its place, although isPlaying() is false.
    EXPECT_EQ(s.soundCount(), 1u);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    frames(8);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());

    // Scaled time stops (a paused match); sounds run on.
    engine_->time.timeScale = 0.0f;
    // Runs the full 18 frames at time scale 0. If sounds used scaled time, this one would never
    // end.
    s.play();
    frames(18);
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(Audio, LoopingClipPlaysUntilStoppedAndEndsItsPassWhenLoopIsCleared) {
    AudioSource& s = source();
    s.clip = tone_;
    s.loop = true;
    s.play();
    frames(100);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), std::fmod(100 * kFrame, 0.3), 1e-6);
    // 100 frames is 5 passes and 10 frames; the pass ends 8 frames later.
    s.loop = false;
    // Clearing loop does not cut the sound: the source reads the flag while playing and lets the
    // current pass finish.
    frames(7);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());

    // One-shots never loop, even on a looping source.
    s.loop = true;
    s.play();
    s.playOneShot(tone_);
    frames(18);
    // The sound that is left is the looping clip; the one-shot ended with its 18 frames although
    // loop is set on the source.
    EXPECT_EQ(s.soundCount(), 1u);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio_->soundCount(), 0u);
}

TEST_P(Audio, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& s = source();
    s.clip = long_;
    s.play();
    s.playOneShot(tone_);
    frames(3);
    s.playOneShot(tone_, 0.5f);
    // A copy taken while all three sounds play, so the same channels can be asked again after
    // stop().
    const std::vector<int> channels = s.channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels.front(), s.channel()) << "the clip's channel comes first";
    EXPECT_EQ(std::set<int>(channels.begin(), channels.end()).size(), 3u) << "own channels";
    for (int channel : channels)
        EXPECT_TRUE(mixerPlays(channel)) << channel;

    // Restarting the clip leaves the one-shots alone.
    s.play();
    // The clip starts again in its own place: no fourth sound appears and both one-shots stay.
    EXPECT_EQ(s.soundCount(), 3u);
    // The first one-shot ends 18 frames after it started, the second 3 frames later.
    frames(15);
    // 3 + 15 frames complete the first one-shot. The clip was restarted at frame 3 and has most of
    // its 60 frames left.
    EXPECT_EQ(s.soundCount(), 2u);
    frames(3);
    EXPECT_EQ(s.soundCount(), 1u);
    EXPECT_TRUE(s.isPlaying());

    s.playOneShot(tone_);
    // stop() ends the one-shots along with the clip, including the one started just before it.
    s.stop();
    EXPECT_EQ(s.soundCount(), 0u);
    EXPECT_FALSE(s.isPlaying());
    if (audio_->deviceOpen()) {
        for (int channel : channels) {
            EXPECT_EQ(Mix_Playing(channel), 0) << channel;
        }
    }
}

TEST_P(Audio, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource& held = source("held");
    AudioSource& menu = source("menu");
    menu.ignoreListenerPause = true;
    // Both play the same 1 s clip, so the pause flag is all that separates their results.
    held.clip = menu.clip = long_;
    held.play();
    menu.play();
    frames(6);

    audio_->setListenerPaused(true);
    AudioSource& late = source("late");
    late.clip = tone_;
    late.play(); // starts held
    // 120 frames are twice the length of the clip, enough for the source that ignores the pause to
    // finish.
    frames(120);
    // Unlike pause() on the source itself, the listener's pause leaves isPlaying() true, so code
    // waiting for a sound to end keeps waiting.
    EXPECT_TRUE(held.isPlaying()) << "waiting, not ended";
    EXPECT_NEAR(held.time(), 6 * kFrame, 1e-6);
    EXPECT_NEAR(late.time(), 0.0, 1e-9);
    EXPECT_FALSE(menu.isPlaying()) << "ran on and ended";
    if (audio_->deviceOpen()) {
        EXPECT_EQ(Mix_Paused(held.channel()), 1);
        EXPECT_EQ(Mix_Paused(late.channel()), 1);
    }

    audio_->setListenerPaused(false);
    if (audio_->deviceOpen()) {
        EXPECT_EQ(Mix_Paused(held.channel()), 0);
    }
    // The held clip is now at 6 + 53 = 59 of its 60 frames. The late tone counted its 18 frames
    // from the release and is over.
    frames(53);
    EXPECT_TRUE(held.isPlaying());
    EXPECT_FALSE(late.isPlaying());
    frames(1);
    EXPECT_FALSE(held.isPlaying()) << "resumed where it was: 6 + 54 frames";

    // The system's own one-shots hold too.
    audio_->setListenerPaused(true);
    audio_->playOneShot(tone_);
    // Longer than the 18 frames of the tone, so it would be gone if the pause did not reach sounds
    // that have no source.
    frames(30);
    EXPECT_EQ(audio_->soundCount(), 1u);
    audio_->setListenerPaused(false);
    frames(18);
    EXPECT_EQ(audio_->soundCount(), 0u);
}

TEST_P(Audio, DisablingOrDestroyingTheSourceStopsItsSounds) {
    AudioSource& s = source();
    s.clip = long_;
    s.play();
    s.playOneShot(tone_);
    // Takes effect at once, before any frame runs, and covers the clip and the one-shot.
    s.setEnabled(false);
    EXPECT_EQ(audio_->soundCount(), 0u);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "a disabled source does not play";

    s.setEnabled(true);
    s.play();
    s.gameObject().setActive(false);
    EXPECT_EQ(audio_->soundCount(), 0u);

    s.gameObject().setActive(true);
    // The flag acts when the source becomes enabled. It already is, so it has to be switched off
    // and on again for the clip to start.
    s.playOnAwake = true;
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying()) << "play on awake";
    s.playOneShot(tone_);
    // The sounds end with the call itself. s refers to a destroyed component from here on, so only
    // the system is asked below.
    engine_->world.destroy(s.gameObject());
    EXPECT_EQ(audio_->soundCount(), 0u);
    frames(1);
    EXPECT_EQ(audio_->soundCount(), 0u);
}

TEST_P(Audio, BusyChannelsCutTheOldestOneShotAndNeverAClip) {
    AudioSource& clicks = source("clicks");
    // Fills the mixer's starting channels, so the next sound can only get one by taking it from
    // another.
    for (int i = 0; i < AudioSystem::kChannels; ++i)
        clicks.playOneShot(tone_);
    // One-shots are listed in the order they started, so the first is the oldest and next to be
    // cut.
    const int first = clicks.channels().front();
    clicks.playOneShot(long_);
    EXPECT_EQ(audio_->soundCount(), std::size_t(AudioSystem::kChannels));
    EXPECT_EQ(clicks.channels().back(), first) << "took the oldest one-shot's channel";
    EXPECT_EQ(audio_->channelCount(), AudioSystem::kChannels);

    // Clips are not cut: when one-shots run out, the mixer gets more channels.
    std::vector<AudioSource*> loops;
    // The first kChannels loops push out the one-shots one by one. The last four find only clips,
    // which may not be cut, so the channel count has to grow.
    for (int i = 0; i < AudioSystem::kChannels + 4; ++i) {
        AudioSource& s = source("loop" + std::to_string(i));
        s.playLooped(long_);
        loops.push_back(&s);
    }
    for (AudioSource* s : loops)
        EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(clicks.soundCount(), 0u);
    EXPECT_GT(audio_->channelCount(), AudioSystem::kChannels);
    if (audio_->deviceOpen()) {
        // Passing -1 asks SDL_mixer for its number of channels without changing it.
        EXPECT_EQ(Mix_AllocateChannels(-1), audio_->channelCount());
        EXPECT_TRUE(Mix_Playing(loops.back()->channel()));
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceAndNone, Audio, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dummy" : "NoDevice"; });

// What the mixer is told: volume, mute, the listener's volume and those that ignore it.
TEST_F(AudioAssets, VolumeAndMuteReachTheChannel) {
    // This test is outside the two-mode fixture, so it picks the driver itself. It needs a real
    // mixer to ask for volumes.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine e(config());
    AudioSystem& audio = e.addSystem<AudioSystem>(e);
    if (!audio.deviceOpen()) GTEST_SKIP() << "the dummy sound driver did not open";
    const AudioClipPtr tone = audio.clip("SOUNDS/TONE");

    // The clip is expected at 128 * volume * listener, leaving out the listener if the source
    // ignores it. The one-shot is multiplied by its own scale as well.
    struct Case {
        float volume;
        bool mute;
        float listener;
        bool ignoreListener;
        float oneShotScale;
        int clipVolume;
        int oneShotVolume;
    };
    // 128 is the mixer's full volume. Volume 0.5 with scale 0.5 gives 64 for the clip and 32 for
    // the one-shot, while 3.0 is limited to 128 instead of passing the maximum.
    const Case cases[] = {
        {1.0f, false, 1.0f, false, 1.0f, 128, 128}, {0.5f, false, 1.0f, false, 0.5f, 64, 32},
        {0.5f, false, 0.5f, false, 1.0f, 32, 32},   {0.5f, false, 0.5f, true, 1.0f, 64, 64},
        {0.8f, true, 1.0f, false, 1.0f, 0, 0},      {3.0f, false, 1.0f, false, 2.0f, 128, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "volume " << c.volume << " mute " << c.mute << " listener " << c.listener);
        AudioSource& s = e.world.createObject("speaker").addComponent<AudioSource>(tone);
        s.volume = c.volume;
        s.mute = c.mute;
        s.ignoreListenerVolume = c.ignoreListener;
        s.loop = true;
        audio.setListenerVolume(c.listener);
        s.play();
        s.playOneShot(tone, c.oneShotScale);
        // The clip comes first in the list and the one-shot second. A volume of -1 reads the
        // channel without setting it.
        EXPECT_EQ(Mix_Volume(s.channels()[0], -1), c.clipVolume) << "at play";
        EXPECT_EQ(Mix_Volume(s.channels()[1], -1), c.oneShotVolume);

        // A change reaches the channel at the end of the frame.
        s.volume = 0.25f;
        s.mute = false;
        e.frame();
        const float listener = c.ignoreListener ? 1.0f : c.listener;
        // With the listener at 0.5 this is 0.25 * 0.5 * 128 = 16, and 32 if the source ignores the
        // listener. The muted case also shows that unmuting takes effect while the sound plays.
        EXPECT_EQ(Mix_Volume(s.channel(), -1), std::lround(0.25f * listener * 128));
        audio.setListenerVolume(1.0f);
        // Read with no frame in between. At full listener volume 0.25 * 128 is 32 for each case,
        // whether it ignores the listener or not.
        EXPECT_EQ(Mix_Volume(s.channel(), -1), 32) << "the listener's change is at once";
        // The looping clip would otherwise play on into the next case.
        e.world.destroy(s.gameObject());
        e.frame();
    }
}

TEST(AudioWithoutSystem, SourceStaysSilent) {
    engine::EngineConfig config;
    config.window = false;
    Engine e(config);
    AudioSource& s = e.world.createObject("speaker").addComponent<AudioSource>();
    // The clip is built by hand with a length of 1 s, so the silence comes from there being no
    // AudioSystem and not from an empty clip.
    s.clip = std::make_shared<engine::AudioClip>("X", "x.wav", 1.0);
    s.play();
    s.playOneShot(s.clip);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.soundCount(), 0u);
    e.frame();
}

} // namespace
