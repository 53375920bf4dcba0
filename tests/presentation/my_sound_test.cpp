// The sound manager on a real engine loop with a few generated tones as its clips: the
// two settings, loops that carry on, StopSound's reload, the listener, commentary in a
// match, and clips that do not exist.
#include "presentation/my_sound.h"

#include "presentation/catch_sound.h"

#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "tests/support/test_wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioSource;

// Drives the sound manager through its static calls and checks the audio sources, listener and
// stored settings that result. Each test gets a new engine with an audio system and one manager
// object, while the generated tone files are shared by the whole suite. Requests act at once, so
// many checks need no frame; frames are run where time must pass, a clip is let go or an object
// ends. Frame counts turn into seconds through this step, so the expected play positions depend on
// it.
constexpr double kFrame = 1.0 / 60.0;

// A 16-bit mono tone; the manager only needs something the engine can load and time.
void writeTone(const fs::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    // The length in seconds sets the sample count, so 0.5 s gives 11025 samples. Tests that wait
    // for a clip to end rely on this.
    const auto frames = std::uint32_t(seconds * rate);
    testing_support::writeBytes(file, testing_support::monoWav16(frames, rate, [](std::uint32_t i) {
                                    return std::int16_t(6000 *
                                                        std::sin(6.2831853 * 330.0 * i / rate));
                                }));
}

// Only some clips exist in this asset folder; YOU_WIN, for one, does not.
class MySoundTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id in the folder name keeps test processes running at the same time from
        // sharing or deleting each other's files.
        root_ = fs::temp_directory_path() / ("boundary_mysound_" + std::to_string(getpid()));
        writeTone(root_ / "assets/SOUNDS/BUTTON_CLICK.wav", 0.1);
        writeTone(root_ / "assets/SOUNDS/INGAME_CROWD_MUSIC.wav", 1.0);
        writeTone(root_ / "assets/SOUNDS/MAIN_MENU.wav", 2.0);
        writeTone(root_ / "assets/SOUNDS/COMMENTARY_INTRO.wav", 0.5);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        // Clears the stored settings of the previous test, so that each engine starts without
        // saved sound or commentary choices. The tones beside this folder stay.
        fs::remove_all(root_ / "data");
        engine::EngineConfig config;
        config.window = false;
        config.assetRoot = root_ / "assets";
        config.dataDir = root_ / "data";
        engine_ = std::make_unique<engine::Engine>(config);
        audio_ = &engine_->addSystem<engine::AudioSystem>(*engine_);
        manager_ = &engine_->world.createObject("GameManager");
        sound_ = &manager_->addComponent<MySound>();
    }
    void TearDown() override { engine_.reset(); }

    engine::GameObject& object(const std::string& name) {
        return engine_->world.createObject(name);
    }
    // Gives null when the object has no source, which is how tests see that a call added none.
    static AudioSource* sourceOn(const engine::GameObject& o) {
        return o.getComponent<AudioSource>();
    }
    // A missing source counts as silent, so a refused request passes the same check whether or not
    // a source was created.
    static bool playing(const engine::GameObject& o) {
        const AudioSource* s = sourceOn(o);
        return s && s->isPlaying();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->frame();
    }
    // Puts a match controller in the scene, as the match scene's controller does.
    engine::GameObject& startMatch() {
        engine::GameObject& controller = object("InGamecontroller");
        // The manager finds the match through this static hook. Setting it is what turns a test
        // into a match, and the lambda hands back the scene's own object.
        MySound::matchControllerObject = [&controller] { return &controller; };
        return controller;
    }

    static fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
    engine::AudioSystem* audio_ = nullptr;
    engine::GameObject* manager_ = nullptr;
    MySound* sound_ = nullptr;
};
fs::path MySoundTest::root_;

TEST_F(MySoundTest, SoundSettingGatesEffectsAndCommentarySettingGatesCommentary) {
    struct Case {
        bool soundOn, commentaryOn;
        bool effectPlays, commentaryPlays;
    };
    const Case cases[] = {
        {true, true, true, true},
        {false, true, false, true}, // sound off: the commentary still speaks
        {true, false, true, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "sound " << c.soundOn << ", commentary " << c.commentaryOn);
        // Both settings go in before the requests, because the table describes what a new request
        // does under them. The same manager serves all four rows, so the settings also change
        // between rows.
        sound_->setSoundMode(c.soundOn);
        sound_->setCommentaryMode(c.commentaryOn);
        engine::GameObject& click = object("button");
        engine::GameObject& crowd = object("crowd");
        engine::GameObject& menu = object("camera");
        engine::GameObject& batsman = object("batsman");
        MySound::playSound(SOUND_CLIP::BUTTON_CLICK, &click, false);
        MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &crowd, true);
        MySound::playSound(SOUND_CLIP::MAIN_MENU, &menu, true);
        MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &batsman, false);
        EXPECT_EQ(playing(click), c.effectPlays);
        EXPECT_EQ(playing(crowd), c.effectPlays);
        EXPECT_EQ(playing(menu), c.effectPlays);
        EXPECT_EQ(playing(batsman), c.commentaryPlays);
        // The sources are looked into only when the effects should have played; in the other rows
        // there may be none to read.
        if (c.effectPlays) {
            EXPECT_TRUE(sourceOn(crowd)->loop);
            EXPECT_FALSE(sourceOn(click)->loop);
        }
        // The settings are stored, and sound sets the listener.
        EXPECT_EQ(engine_->prefs().getInt("soundON", -1), c.soundOn ? 1 : 0);
        EXPECT_EQ(engine_->prefs().getInt("commentaryON", -1), c.commentaryOn ? 1 : 0);
        EXPECT_FLOAT_EQ(audio_->listenerVolume(), c.soundOn ? 1.0f : 0.0f);
        engine_->world.destroy(click);
        engine_->world.destroy(crowd);
        engine_->world.destroy(menu);
        engine_->world.destroy(batsman);
        // Clears the destroyed objects before the next row creates new ones under the same names,
        // so no source carries over.
        engine_->world.flushDestroyed();
    }
}

TEST_F(MySoundTest, ClickIgnoresTheListenerAndOtherClipsDoNot) {
    engine::GameObject& button = object("button");
    engine::GameObject& crowd = object("crowd");
    MySound::playSound(SOUND_CLIP::BUTTON_CLICK, &button, false);
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &crowd, true);
    // With both flags set, a button click can be heard while the listener is paused or silent.
    EXPECT_TRUE(sourceOn(button)->ignoreListenerPause);
    EXPECT_TRUE(sourceOn(button)->ignoreListenerVolume);
    EXPECT_FALSE(sourceOn(crowd)->ignoreListenerPause);
    EXPECT_FALSE(sourceOn(crowd)->ignoreListenerVolume);
}

TEST_F(MySoundTest, LoopAlreadyPlayingCarriesOnAndOtherRequestsRestart) {
    engine::GameObject& crowd = object("crowd");
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &crowd, true);
    AudioSource* source = sourceOn(crowd);
    ASSERT_TRUE(source && source->isPlaying());
    // The match asks for the crowd at every delivery; it must not jump back to the start.
    for (int i = 0; i < 30; ++i) {
        engine_->frame();
        MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &crowd, true);
    }
    // Thirty frames are 0.5 s, half of the one-second clip, so the loop has not wrapped. A restart
    // on any request would leave the position near zero.
    EXPECT_NEAR(source->time(), 30 * kFrame, 1e-6);
    // One sound means the repeated requests did not stack copies on the source.
    EXPECT_EQ(source->soundCount(), 1u);

    // Once, not looped: restarts from the top.
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &crowd, false);
    EXPECT_NEAR(source->time(), 0.0, 1e-9);
    EXPECT_FALSE(source->loop);

    // A loop of another clip on the same source takes over.
    frames(5);
    MySound::playSound(SOUND_CLIP::MAIN_MENU, &crowd, true);
    EXPECT_EQ(source->clip, sound_->SoundClip.at(SOUND_CLIP::MAIN_MENU));
    EXPECT_NEAR(source->time(), 0.0, 1e-9);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MySoundTest, StopSoundForgetsTheClipSoItIsLoadedAgain) {
    engine::GameObject& camera = object("camera");
    MySound::playSound(SOUND_CLIP::MAIN_MENU, &camera, true);
    ASSERT_TRUE(sound_->SoundClip.count(SOUND_CLIP::MAIN_MENU));
    AudioSource* source = sourceOn(camera);

    // Playback and the cache entry end within this call, while the source holds its clip until a
    // later frame.
    MySound::StopSound(SOUND_CLIP::MAIN_MENU, &camera);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sound_->SoundClip.count(SOUND_CLIP::MAIN_MENU), 0u);
    EXPECT_TRUE(source->clip) << "let go only on the next frame";
    frames(2);
    EXPECT_FALSE(source->clip);

    MySound::playSound(SOUND_CLIP::MAIN_MENU, &camera, true);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(sound_->SoundClip.count(SOUND_CLIP::MAIN_MENU));
    // The source must hold the very clip that was put back in the cache by this request.
    EXPECT_EQ(source->clip, sound_->SoundClip.at(SOUND_CLIP::MAIN_MENU));

    // Restarted before the next frame: the source keeps its clip and plays on.
    MySound::StopSound(SOUND_CLIP::MAIN_MENU, &camera);
    MySound::playSound(SOUND_CLIP::MAIN_MENU, &camera, true);
    // Without the new request, these frames would have taken the clip from the source, as they did
    // above. Playing again has to cancel that pending release.
    frames(2);
    EXPECT_TRUE(source->clip);
    EXPECT_TRUE(source->isPlaying());

    // An object without a source only loses the cache entry.
    engine::GameObject& bare = object("bare");
    // The replay above cached the clip again, so this call has an entry to remove. The null call
    // after it finds the entry already gone and must still be harmless.
    MySound::StopSound(SOUND_CLIP::MAIN_MENU, &bare);
    MySound::StopSound(SOUND_CLIP::MAIN_MENU, nullptr);
    EXPECT_EQ(sound_->SoundClip.count(SOUND_CLIP::MAIN_MENU), 0u);
    EXPECT_FALSE(sourceOn(bare));
}

TEST_F(MySoundTest, PauseAndResumeHoldTheListenerButNeverUndoSoundOff) {
    engine::GameObject& crowd = object("crowd");
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &crowd, true);
    MySound::setVolume(0.5f);
    EXPECT_FLOAT_EQ(audio_->listenerVolume(), 0.5f);

    MySound::PauseSound();
    EXPECT_TRUE(audio_->listenerPaused());
    EXPECT_FLOAT_EQ(audio_->listenerVolume(), 0.0f);
    // Read after the pause, so the ten frames that follow, a sixth of a second, must not move it
    // at all.
    const double heldAt = sourceOn(crowd)->time();
    frames(10);
    EXPECT_NEAR(sourceOn(crowd)->time(), heldAt, 1e-9) << "the crowd waits in the pause";

    MySound::ResumeSound();
    EXPECT_FALSE(audio_->listenerPaused());
    // Resuming sets full volume and does not bring back the 0.5 set before the pause.
    EXPECT_FLOAT_EQ(audio_->listenerVolume(), 1.0f);

    // With sound switched off the listener stays silent whatever the game asks.
    sound_->setSoundMode(false);
    MySound::PauseSound();
    MySound::ResumeSound();
    EXPECT_FALSE(audio_->listenerPaused());
    EXPECT_FLOAT_EQ(audio_->listenerVolume(), 0.0f);
    MySound::setVolume(0.5f);
    EXPECT_FLOAT_EQ(audio_->listenerVolume(), 0.0f);
    sound_->setSoundMode(true);
    // Switching sound on also gives full volume; the 0.5 asked for while it was off is not kept
    // for later.
    EXPECT_FLOAT_EQ(audio_->listenerVolume(), 1.0f);
}

TEST_F(MySoundTest, CommentaryInAMatchIgnoresTheListenerAndFallsSilentWhenSwitchedOff) {
    // Outside a match commentary is a plain source, and nothing is recorded.
    engine::GameObject& menuVoice = object("menu voice");
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &menuVoice, false);
    EXPECT_FALSE(sourceOn(menuVoice)->ignoreListenerVolume);
    EXPECT_TRUE(MySound::CommentryTransformList.empty());

    startMatch();
    engine::GameObject& batsman = object("batsman");
    engine::GameObject& ball = object("ball");
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &batsman, false);
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &batsman, false);
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &ball, false);
    AudioSource* voice = sourceOn(batsman);
    EXPECT_TRUE(voice->ignoreListenerPause);
    EXPECT_TRUE(voice->ignoreListenerVolume);
    EXPECT_EQ(MySound::CommentryTransformList.size(), 2u) << "each source once";

    // Paused, the commentary carries on.
    MySound::PauseSound();
    frames(3);
    // No frame ran between the request and the pause, so three frames put the line at exactly 0.05
    // s although the listener is paused.
    EXPECT_NEAR(voice->time(), 3 * kFrame, 1e-6);
    MySound::ResumeSound();

    // Off mid-line: silenced at once, and back on restores it. A source gone with its
    // scene is skipped.
    engine_->world.destroy(ball);
    engine_->world.flushDestroyed();
    sound_->setCommentaryMode(false);
    // The source's own volume is what must drop here, because a commentary source in a match
    // ignores the listener's volume.
    EXPECT_FLOAT_EQ(voice->volume, 0.0f);
    EXPECT_EQ(MySound::CommentryTransformList.size(), 1u);
    sound_->setCommentaryMode(true);
    EXPECT_FLOAT_EQ(voice->volume, 1.0f);
}

TEST_F(MySoundTest, OneShotsOverlapOnTheMatchControllerOnly) {
    MySound::playSoundOneShot(SOUND_CLIP::BUTTON_CLICK); // no match: nothing, no crash
    engine::GameObject& controller = startMatch();
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &controller, true);
    MySound::playSoundOneShot(SOUND_CLIP::BUTTON_CLICK);
    MySound::playSoundOneShot(SOUND_CLIP::BUTTON_CLICK);
    // One loop plus two one-shots make three sounds. No frame runs in this test, so neither click
    // can have ended, and a click that replaced another would give a smaller count.
    EXPECT_EQ(sourceOn(controller)->soundCount(), 3u) << "the crowd and two clicks";

    sound_->setSoundMode(false);
    MySound::playSoundOneShot(SOUND_CLIP::BUTTON_CLICK);
    // The refused click adds nothing, and the sounds already counted stay on the source.
    EXPECT_EQ(sourceOn(controller)->soundCount(), 3u);
}

TEST_F(MySoundTest, MissingClipsAndObjectsAreSkipped) {
    engine::GameObject& stage = object("stage");
    MySound::playSound(SOUND_CLIP::YOU_WIN, &stage, false);
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_RUN_OUT, &stage, false);
    // This clip does exist, so the call tests the null object alone.
    MySound::playSound(SOUND_CLIP::BUTTON_CLICK, nullptr, false);
    startMatch();
    MySound::playSoundOneShot(SOUND_CLIP::YOU_LOST);
    EXPECT_FALSE(playing(stage));
    // Counts sounds over the whole audio system, which also covers the one-shot sent to the match
    // controller.
    EXPECT_EQ(audio_->soundCount(), 0u);
    EXPECT_EQ(sound_->SoundClip.count(SOUND_CLIP::YOU_WIN), 0u) << "nothing cached for a miss";

    // A clip that turns up later is found on the next request.
    writeTone(root_ / "assets/SOUNDS/YOU_WIN.wav", 0.2);
    // This works because the earlier miss left no cache entry, so the file is looked for again.
    MySound::playSound(SOUND_CLIP::YOU_WIN, &stage, false);
    EXPECT_TRUE(playing(stage));
    // The asset folder is shared by the suite, and this test itself needs the clip to be absent at
    // its start.
    fs::remove(root_ / "assets/SOUNDS/YOU_WIN.wav");

    // With no sound manager at all, every call is a no-op.
    engine_->world.destroy(*sound_);
    engine_->world.flushDestroyed();
    engine::GameObject& quiet = object("quiet");
    MySound::playSound(SOUND_CLIP::BUTTON_CLICK, &quiet, false);
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &quiet, false);
    MySound::StopSound(SOUND_CLIP::BUTTON_CLICK, &quiet);
    MySound::playSoundOneShot(SOUND_CLIP::BUTTON_CLICK);
    // The calls must not even add a source to the object they were given.
    EXPECT_FALSE(sourceOn(quiet));
}

TEST_F(MySoundTest, CatchSoundObjectGoesWhenItsLineEnds) {
    registerCatchSoundPrefab(engine_->resources);
    // Without the clip the object still builds, and is gone after its first frame.
    ASSERT_TRUE(engine_->resources.instantiate("Prefabs/caughtsound", engine_->world));
    // The "(Clone)" ending belongs to the instantiated copy's name, so the search looks for that
    // copy and not the prefab's path.
    frames(1);
    EXPECT_FALSE(engine_->world.find("caughtsound(Clone)"));

    writeTone(root_ / "assets/SOUNDS/COMMENTARY_CATCHOUT.wav", 0.5); // 30 frames
    engine::GameObject* caught =
        engine_->resources.instantiate("Prefabs/caughtsound", engine_->world);
    // The clip was loaded during instantiation, so the file can go now. Removing it before the
    // assertion keeps the shared folder as it was even if the assertion ends the test.
    fs::remove(root_ / "assets/SOUNDS/COMMENTARY_CATCHOUT.wav");
    ASSERT_TRUE(caught);
    EXPECT_TRUE(playing(*caught));
    EXPECT_TRUE(sourceOn(*caught)->ignoreListenerVolume) << "heard over the match's crowd";
    // Stops five frames short of the 30-frame line, so the object must still be there.
    frames(25);
    EXPECT_TRUE(engine_->world.find("caughtsound(Clone)")) << "still speaking";
    // Brings the total to 35 frames, past the end of the line, with a few frames to spare for the
    // object to be removed.
    frames(10);
    EXPECT_FALSE(engine_->world.find("caughtsound(Clone)"));
}

} // namespace
