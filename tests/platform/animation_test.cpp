// Clips, states, blending and events on the real loop (no window): each frame is 1/60 s.
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Animation;
using engine::AnimationClip;
using engine::AnimationClipPtr;
using engine::Engine;
using engine::WrapMode;

// Runs Animation components on a windowless Engine and checks the state times, weights, events and
// transforms that result. The fixture adds the AnimationSystem, actor() builds a root with an
// "Arm" child, and clips come from slide(), hold(), the builder or JSON. Clips are added to an
// Animation before they are played, and a pose reaches the transforms through a frame or an
// explicit sample(). The tests turn durations into frame counts with this step, so 30 frames stand
// for 0.5 s and a 0.3 s fade for 18. The clip file tests at the end hand text to the parser and
// files to the resource loader.
constexpr float kFrame = 1.0f / 60.0f;

// The other settings keep their defaults; a test that needs an asset root sets it on the returned
// copy before building its Engine.
engine::EngineConfig noWindow() {
    engine::EngineConfig c;
    c.window = false;
    return c;
}

void frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i)
        e.frame();
}

// x runs 0 -> 1 over one second.
AnimationClipPtr slide(WrapMode mode, std::string name = "Slide") {
    // The empty path addresses the object that carries the Animation. With linear keys x equals
    // the wrapped time in seconds, so a check of the pose is also a check of the time: 0.25 s
    // gives x = 0.25.
    return AnimationClip::Builder(std::move(name))
        .wrapMode(mode)
        .position("", 0.0f, {0, 0, 0})
        .position("", 1.0f, {1, 0, 0})
        .build();
}

// Holds x at `x` (and the arm's rotation at `yaw`) for one second.
AnimationClipPtr hold(std::string name, float x, float yaw = 0.0f) {
    // Two equal position keys give the clip its one-second length, while a single rotation key is
    // enough for a constant yaw. Looping keeps the clip contributing however many frames a fade or
    // a queue needs.
    return AnimationClip::Builder(std::move(name))
        .wrapMode(WrapMode::Loop)
        .position("", 0.0f, {x, 0, 0})
        .position("", 1.0f, {x, 0, 0})
        .rotation("Arm", 0.0f, {0, yaw, 0})
        .build();
}

// Starts from a directory fixed at compile time, so these clips can be read without setting an
// asset root in the engine config.
std::string sourceClip(const std::string& file) {
    return std::string(BOUNDARY_SOURCE_DIR) + "/content/clips/" + file;
}

// Holds references only; the objects belong to the world. Once a test destroys the root or the
// arm, the matching members must not be used again.
struct Actor {
    engine::GameObject& root;
    engine::GameObject& arm;
    Animation& anim;
};

// gtest builds a new fixture for each test, so no clip, object or time scale carries over. The
// engine member is constructed before the constructor body runs, which lets the body add the
// system to it.
struct AnimationTest : ::testing::Test {
    Engine e{noWindow()};
    AnimationTest() { e.addSystem<engine::AnimationSystem>(e); }

    // The root comes first because the arm is parented to its transform, and that parenting is
    // what makes the clip path "Arm" resolve. Two actors can both have an "Arm", as the path is
    // looked up below each one's own root.
    Actor actor(const std::string& name = "Actor") {
        engine::GameObject& root = e.world.createObject(name);
        engine::GameObject& arm = e.world.createObject("Arm", &root.transform());
        return {root, arm, root.addComponent<Animation>()};
    }
};

// Reads the local position, since that is what the position curves write.
float x(const engine::GameObject& go) {
    return go.transform().localPosition().x;
}

// Degrees between two rotations (atan2 stays exact near 0, where acos does not).
float angleBetween(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the conjugate is the inverse, so d is the turn that leads from a to b.
    // Its vector part has length sin(angle/2) and w is cos(angle/2): for 90 degrees both are
    // 0.7071, atan2 gives 45 and doubling gives 90. The absolute value of w makes q and -q, which
    // are the same rotation, compare as 0 degrees apart.
    const glm::quat d = glm::conjugate(a) * b;
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

// --- Clips and curves --------------------------------------------------------------

TEST_F(AnimationTest, SettingNormalizedTimeThenSamplingGivesTheKeyframePose) {
    Actor a = actor();
    AnimationClipPtr clip = engine::readAnimationClipFile(sourceClip("Test_Slide.json"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Test_Slide");
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    a.anim.addClip(clip);
    ASSERT_TRUE(a.anim.play("Test_Slide"));

    // sample() applies the pose without running a frame, so the clock does not add 1/60 s and the
    // value at exactly half the length can be checked.
    a.anim["Test_Slide"].setNormalizedTime(0.5f);
    a.anim.sample();
    EXPECT_NEAR(x(a.root), 1.0f, 1e-5f);
    EXPECT_NEAR(a.root.transform().localScale().y, 1.5f, 1e-5f);
    EXPECT_LT(angleBetween(a.arm.transform().localRotation(), engine::quatFromEuler({0, 90, 0})),
              0.01f);

    // Normalized time 1 is the end of the clip and must not wrap round to its start: x is 2, not
    // the starting value, and the state's time reads the full 1.0 s.
    a.anim["Test_Slide"].setNormalizedTime(1.0f);
    a.anim.sample();
    EXPECT_NEAR(x(a.root), 2.0f, 1e-5f);
    EXPECT_NEAR(a.root.transform().localScale().z, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(a.anim["Test_Slide"].time(), 1.0f);
    // The two lookups fail differently: play() reports an unknown name by returning false, while
    // the index operator has no state to return and throws.
    EXPECT_FALSE(a.anim.play("NoSuchClip"));
    EXPECT_THROW(a.anim["NoSuchClip"], std::out_of_range);
}

// No engine is needed here, because curves are sampled straight from the built clip and the paths
// never have to match an object.
TEST(AnimationCurves, SmoothKeysEaseLinearKeysMoveEvenlyRotationsTakeTheShortWay) {
    // interpolation() applies to the keys added after it, so the order of the builder calls
    // matters: the "Smooth" keys ease, and the later "Linear" keys do not.
    auto clip = AnimationClip::Builder("Curves")
                    .interpolation(engine::Interpolation::Smooth)
                    .position("Smooth", 0.0f, {0, 0, 0})
                    .position("Smooth", 1.0f, {1, 0, 0})
                    .interpolation(engine::Interpolation::Linear)
                    .position("Linear", 1.0f, {1, 0, 0}) // out of order on purpose
                    .position("Linear", 0.0f, {0, 0, 0})
                    .rotation("Turn", 0.0f, {0, 170, 0})
                    .rotation("Turn", 1.0f, {0, -170, 0})
                    .build();
    // These references point into the clip's curves, so the clip has to stay alive while they are
    // used.
    const auto& smooth = clip->curvesFor("Smooth")->position;
    const auto& linear = clip->curvesFor("Linear")->position;
    // The keys were added as 1 s, then 0 s. A quarter of the way gives 0.25 only if they are in
    // time order by the time the curve is sampled.
    EXPECT_NEAR(linear.sample(0.25f).x, 0.25f, 1e-6f);
    // With flat tangents the curve is 3t² - 2t³; at t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // The midpoint is 0.5 for linear keys too, so this quarter point is the one that tells the two
    // modes apart.
    EXPECT_NEAR(smooth.sample(0.25f).x, 0.15625f, 1e-5f); // flat tangents at both ends
    EXPECT_NEAR(smooth.sample(0.5f).x, 0.5f, 1e-5f);
    EXPECT_NEAR(smooth.sample(1.0f).x, 1.0f, 1e-6f);
    // 170 to -170 is 20 degrees through 180, not 340 through 0.
    const glm::quat mid = clip->curvesFor("Turn")->rotation.sample(0.5f);
    EXPECT_LT(angleBetween(mid, engine::quatFromEuler({0, 180, 0})), 0.01f);
    // No length was given to the builder, so it comes from the latest key, at 1 s.
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

// --- Playing, blending, cross-fades ------------------------------------------------

TEST_F(AnimationTest, CrossFadeWeightsSumToOneThroughoutAndEndOnTheTarget) {
    Actor a = actor();
    a.anim.addClip(hold("A", 0.0f));
    a.anim.addClip(hold("B", 1.0f));
    a.anim.play("A");
    // Lets "A" play by itself for a few frames first, so the fade starts from a running clip and
    // not from the held pose.
    frames(e, 3);
    ASSERT_TRUE(a.anim.crossFade("B", 0.3f));

    float lastB = 0.0f, lastX = 0.0f;
    int fadeFrames = 0;
    // The limit of 100 frames turns a fade that never ends into a failed count below instead of a
    // hanging test.
    while (a.anim.isFading() && fadeFrames < 100) {
        e.frame();
        ++fadeFrames;
        const float wa = a.anim["A"].weight(), wb = a.anim["B"].weight();
        EXPECT_NEAR(wa + wb, 1.0f, 1e-5f) << "frame " << fadeFrames;
        EXPECT_GE(wb, lastB);
        // The pose is the weighted blend: x = 0 * wa + 1 * wb.
        EXPECT_NEAR(x(a.root), wb, 1e-5f);
        // B holds x = 1 and A holds x = 0, so a pose that moves back would mean a weight dipped or
        // a clip dropped out of the blend during the fade.
        EXPECT_GE(x(a.root), lastX);
        lastB = wb;
        lastX = x(a.root);
    }
    EXPECT_EQ(fadeFrames, 18); // 0.3 s at 60 frames a second
    // The end of the fade stops the outgoing clip; it does not leave it running at weight 0.
    EXPECT_FALSE(a.anim.isPlaying("A"));
    EXPECT_TRUE(a.anim.isPlaying("B"));
    EXPECT_FLOAT_EQ(a.anim["B"].weight(), 1.0f);
    EXPECT_FLOAT_EQ(a.anim["A"].weight(), 0.0f);
    EXPECT_NEAR(x(a.root), 1.0f, 1e-6f);
}

TEST_F(AnimationTest, CrossFadeFromNothingPlayingBlendsFromTheHeldPose) {
    Actor a = actor();
    a.anim.addClip(hold("B", 0.0f));
    // Nothing is playing, so the x = 6 set here is the pose that the fade has to start from.
    a.root.transform().setLocalPosition({6, 0, 0});
    a.anim.crossFade("B", 0.5f);
    e.frame();
    // The held pose takes the share an outgoing clip would have had. Without it B would carry the
    // whole pose from the first frame and x would jump from 6 to 0.
    EXPECT_NEAR(a.anim.heldPoseWeight() + a.anim["B"].weight(), 1.0f, 1e-5f);
    // One frame is 1/30 of the 0.5 s fade, so x is 6 * 29/30 = 5.8.
    EXPECT_NEAR(x(a.root), 6.0f * (1.0f - kFrame / 0.5f), 1e-4f) << "no jump at the start";
    // The fade takes 30 frames in all; with the one already run this goes one frame past its end.
    frames(e, 30);
    EXPECT_FALSE(a.anim.isFading());
    EXPECT_FLOAT_EQ(a.anim.heldPoseWeight(), 0.0f);
    EXPECT_NEAR(x(a.root), 0.0f, 1e-6f);
}

TEST_F(AnimationTest, WeightedStatesBlendAndUnkeyedChannelsKeepTheirPose) {
    Actor a = actor();
    a.anim.addClip(hold("A", 0.0f, 0.0f));
    a.anim.addClip(hold("B", 2.0f, 90.0f));
    a.anim.addClip(AnimationClip::Builder("ArmOnly").rotation("Arm", 0, {0, 90, 0}).build());
    a.arm.transform().setLocalPosition({0, 3, 0}); // no clip keys the arm's position
    // Enabling the states by hand, instead of calling play(), puts both into the blend at weights
    // the test chooses. Halves of x = 0 and x = 2 give 1, and halves of 0 and 90 degrees give 45.
    for (const char* name : {"A", "B"}) {
        a.anim[name].setEnabled(true);
        a.anim[name].setWeight(0.5f);
    }
    a.anim.sample();
    EXPECT_NEAR(x(a.root), 1.0f, 1e-5f);
    EXPECT_LT(angleBetween(a.arm.transform().localRotation(), engine::quatFromEuler({0, 45, 0})),
              0.01f);
    // A channel that no clip keys must keep what was set on the transform, not fall back to zero.
    EXPECT_EQ(a.arm.transform().localPosition(), glm::vec3(0, 3, 0));

    // play() takes A and B out of the blend. If either still contributed, its position curve would
    // pull x away from 7, which "ArmOnly" cannot touch.
    a.root.transform().setLocalPosition({7, 0, 0});
    a.anim.play("ArmOnly"); // keys only the arm's rotation
    frames(e, 2);
    EXPECT_FLOAT_EQ(x(a.root), 7.0f);
    EXPECT_LT(angleBetween(a.arm.transform().localRotation(), engine::quatFromEuler({0, 90, 0})),
              0.01f);
}

TEST_F(AnimationTest, ShortOnceClipFadedInHoldsItsEndUntilTheFadeIsOver) {
    Actor a = actor();
    a.anim.addClip(hold("Idle", 0.0f));
    // The clip is over after 6 frames but the fade runs for 18, so for 12 frames it has to stand
    // on its last key. The wrap mode is left at the default, which stops a clip at its end.
    a.anim.addClip(AnimationClip::Builder("Flick")
                       .position("", 0.0f, {1, 0, 0})
                       .position("", 0.1f, {2, 0, 0})
                       .build());
    a.anim.play("Idle");
    a.anim.crossFade("Flick", 0.3f);
    float lastX = 0.0f;
    // At frame 9 the clip rests at x = 2 with weight 0.5, giving x = 1. If the clip stopped at its
    // own end, its weight would vanish and x would drop back towards Idle's 0.
    for (int i = 0; i < 17; ++i) {
        e.frame();
        EXPECT_GE(x(a.root), lastX) << "snapped back towards Idle at frame " << i;
        lastX = x(a.root);
    }
    e.frame(); // the fade ends on frame 18, the clip on the one after
    EXPECT_NEAR(x(a.root), 2.0f, 1e-5f);
    e.frame();
    // Nothing plays any more, so nothing writes to the transform and it stays at the last pose.
    EXPECT_FALSE(a.anim.isPlaying());
    EXPECT_NEAR(x(a.root), 2.0f, 1e-5f);
}

struct QueueCase {
    WrapMode currentWrap;
    float currentStartTime;
    float endsAt; // state time of the current clip at which the queued fade starts
};

// Takes the engine and actor() from the fixture and adds the case as a parameter.
class QueuedCrossFade : public AnimationTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueuedCrossFade, StartsWhenTheCurrentClipEnds) {
    const QueueCase c = GetParam();
    Actor a = actor();
    a.anim.addClip(AnimationClip::Builder("Current")
                       .wrapMode(c.currentWrap)
                       .length(0.5f)
                       .position("", 0.0f, {0, 0, 0})
                       .position("", 0.5f, {1, 0, 0})
                       .build());
    a.anim.addClip(hold("Next", 5.0f));
    a.anim.play("Current");
    // The offset is set before queueing, so the current clip is already inside the pass whose end
    // the queued fade has to wait for.
    a.anim["Current"].setTime(c.currentStartTime);
    ASSERT_TRUE(a.anim.crossFadeQueued("Next", 0.2f));

    // A second clock, advanced beside the engine's, says which frame should reach the end. The
    // 1e-4 margin absorbs float rounding: from 0 to 0.5 s the loop runs 29 frames, and the 30th,
    // outside it, must start the fade.
    float clock = c.currentStartTime;
    while (clock + kFrame < c.endsAt - 1e-4f) {
        e.frame();
        clock += kFrame;
        ASSERT_FALSE(a.anim.isPlaying("Next")) << "started early at " << clock;
    }
    e.frame();
    EXPECT_TRUE(a.anim.isPlaying("Next"));
    EXPECT_TRUE(a.anim.isFading());
    EXPECT_TRUE(a.anim.isPlaying("Current")) << "the current clip fades out, it does not cut";
    // The 0.2 s fade takes 12 frames, so 13 more are past its end.
    frames(e, 13);
    EXPECT_FALSE(a.anim.isPlaying("Current"));
    EXPECT_NEAR(x(a.root), 5.0f, 1e-5f);
}

// A ClampForever clip keeps playing after its last key, yet for the queue it counts as ended when
// it reaches its length; otherwise "Next" would never start.
INSTANTIATE_TEST_SUITE_P(Wraps, QueuedCrossFade,
                         ::testing::Values(QueueCase{WrapMode::Once, 0.0f, 0.5f},
                                           QueueCase{WrapMode::Loop, 0.6f, 1.0f},
                                           QueueCase{WrapMode::ClampForever, 0.1f, 0.5f}));

TEST_F(AnimationTest, ClipAtSpeedZeroHoldsItsPose) {
    Actor a = actor();
    a.anim.addClip(slide(WrapMode::Loop));
    a.anim.play("Slide");
    a.anim["Slide"].setTime(0.25f);
    a.anim["Slide"].setSpeed(0.0f);
    frames(e, 30);
    EXPECT_FLOAT_EQ(a.anim["Slide"].time(), 0.25f);
    EXPECT_NEAR(x(a.root), 0.25f, 1e-6f);
    a.root.transform().setLocalPosition({9, 0, 0}); // game code nudges it
    // A clip at speed 0 still writes its pose on each frame, so the x = 9 set from outside lasts
    // only until the next one. Code that wants to move the object itself has to stop the clip.
    e.frame();
    EXPECT_NEAR(x(a.root), 0.25f, 1e-6f);
    EXPECT_TRUE(a.anim.isPlaying("Slide"));
}

TEST_F(AnimationTest, UnscaledClipsRunAtTimeScaleZeroWhileScaledOnesFreeze) {
    Actor scaled = actor("Scaled");
    Actor replay = actor("Replay");
    // The choice of clock belongs to the component, not to a single state or clip.
    replay.anim.useUnscaledTime = true;
    for (Actor* a : {&scaled, &replay}) {
        // The replay clip reaches exactly its 1 s length at the end of the test. Clamping keeps
        // its time there, where a Once clip would stop and rewind to 0.
        a->anim.addClip(slide(WrapMode::ClampForever));
        a->anim.play("Slide");
    }
    e.time.timeScale = 0.0f;
    frames(e, 30);
    EXPECT_FLOAT_EQ(scaled.anim["Slide"].time(), 0.0f);
    EXPECT_NEAR(x(scaled.root), 0.0f, 1e-6f);
    EXPECT_NEAR(replay.anim["Slide"].time(), 0.5f, 1e-4f);
    EXPECT_NEAR(x(replay.root), 0.5f, 1e-4f);

    // 30 frames at half scale add 0.25 s to the scaled clip, starting from 0, and the full 0.5 s
    // to the other, starting from 0.5.
    e.time.timeScale = 0.5f;
    frames(e, 30);
    EXPECT_NEAR(scaled.anim["Slide"].time(), 0.25f, 1e-4f);
    EXPECT_NEAR(replay.anim["Slide"].time(), 1.0f, 1e-4f);
}

struct WrapCase {
    WrapMode mode;
    bool playing;
    float time; // the state's time afterwards
    float x;    // the pose afterwards
};

// The same 75 frames are run for each mode, so the cases differ only in what the wrap mode does
// with them.
class WrapModes : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, AfterOneAndAQuarterLengths) {
    const WrapCase c = GetParam();
    Actor a = actor();
    a.anim.addClip(slide(c.mode));
    a.anim.play("Slide");
    frames(e, 75); // 1.25 s
    EXPECT_EQ(a.anim.isPlaying("Slide"), c.playing);
    EXPECT_EQ(a.anim.isPlaying(), c.playing);
    // time() is not wrapped: Loop and PingPong both read 1.25 s, and only the sampled pose folds
    // it back into the clip.
    EXPECT_NEAR(a.anim["Slide"].time(), c.time, 1e-4f);
    EXPECT_NEAR(x(a.root), c.x, 1e-4f);
}

// Loop samples 1.25 - 1 = 0.25, PingPong runs back from the end to 2 - 1.25 = 0.75, and
// ClampForever stays on the last key. Once rewinds its time to 0 but leaves the transform at x =
// 1, so its time and pose disagree by design.
INSTANTIATE_TEST_SUITE_P(
    AllModes, WrapModes,
    ::testing::Values(WrapCase{WrapMode::Once, false, 0.0f, 1.0f}, // stopped, rewound, last pose
                      WrapCase{WrapMode::Loop, true, 1.25f, 0.25f},
                      WrapCase{WrapMode::PingPong, true, 1.25f, 0.75f},
                      WrapCase{WrapMode::ClampForever, true, 1.25f, 1.0f}),
    [](const auto& info) { return std::string(engine::wrapModeName(info.param.mode)); });

// --- Events ----------------------------------------------------------------------------

struct EventLog : engine::Component, engine::AnimationEventReceiver {
    // Names in order of delivery, so a test can compare the whole list and catch an unexpected
    // extra event.
    std::vector<std::string> heard;
    // Nothing registers the component: being enabled on the same object as the Animation is what
    // makes it hear events.
    void onAnimationEvent(const engine::AnimationEvent& event) override {
        heard.push_back(event.name);
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
};

TEST_F(AnimationTest, EventFiresExactlyOnceWhenItsTimeIsCrossedAlsoOnJumpsAtSpeedZero) {
    Actor a = actor();
    auto& log = a.root.addComponent<EventLog>();
    auto& deaf = a.root.addComponent<EventLog>();
    deaf.setEnabled(false);
    int callbacks = 0;
    // The callback runs in addition to the components and once per event, whatever the number of
    // receivers, which gives 3 + 2 = 5 below.
    a.anim.onEvent = [&](const engine::AnimationEvent&) { ++callbacks; };
    a.anim.addClip(AnimationClip::Builder("Loop")
                       .wrapMode(WrapMode::Loop)
                       .length(1.0f)
                       .event(0.0f, "Start")
                       .event(0.5f, "Half")
                       .build());
    a.anim.play("Loop");
    frames(e, 130); // 2.17 s: starts at 0, 1 and 2; halves at 0.5 and 1.5
    EXPECT_EQ(log.count("Start"), 3);
    EXPECT_EQ(log.count("Half"), 2);
    EXPECT_EQ(callbacks, 5);
    EXPECT_TRUE(deaf.heard.empty()) << "a disabled component hears nothing";

    // The state is kept by reference across frames, so later changes to its speed and time act on
    // the playing clip.
    engine::AnimationState& s = a.anim["Loop"];
    s.setSpeed(0.0f);
    log.heard.clear();
    frames(e, 10);
    EXPECT_TRUE(log.heard.empty()) << "at speed 0 no time is crossed";

    // The clip stands at about 2.17 s. Event times repeat with each pass, so the jump crosses 2.5
    // but not the next "Start" at 3, and comparing the whole list checks both.
    s.setTime(2.6f); // forwards past the half at 2.5
    e.frame();
    EXPECT_EQ(log.heard, std::vector<std::string>{"Half"});
    frames(e, 5);
    EXPECT_EQ(log.heard.size(), 1u) << "once, not on every frame after the jump";

    // Going back fires nothing, but it moves the point from which the next crossing is measured.
    s.setTime(2.2f); // backwards past it: nothing
    frames(e, 3);
    EXPECT_EQ(log.heard.size(), 1u);
    // From 2.2 to 2.7 crosses 2.5 once more, giving the second "Half" since the log was cleared.
    s.setTime(2.7f); // forwards past it again: a new crossing
    e.frame();
    EXPECT_EQ(log.count("Half"), 2);
}

TEST_F(AnimationTest, EventHandlersMayStopOrDestroyTheAnimatedObject) {
    Actor a = actor();
    Actor b = actor("Other");
    // Both events share one time, so they fall due in the same frame. The handler for the first
    // destroys the object, and the second must then be dropped.
    a.anim.addClip(
        AnimationClip::Builder("E").length(1).event(0.1f, "Kill").event(0.1f, "After").build());
    b.anim.addClip(slide(WrapMode::Loop));
    int heard = 0;
    a.anim.onEvent = [&](const engine::AnimationEvent& ev) {
        ++heard;
        // This runs from inside the object's own event delivery, while the frame is still in
        // progress. From here on the members of a must not be used.
        e.world.destroy(a.root);
    };
    a.anim.play("E");
    b.anim.play("Slide");
    // 12 frames are 0.2 s, well past the events at 0.1 s, so a late second delivery would also be
    // counted.
    frames(e, 12);
    EXPECT_EQ(heard, 1) << "nothing is delivered to a destroyed object";
    // The destroyed Animation has left the system, and the other actor's is the one that remains.
    EXPECT_EQ(e.system<engine::AnimationSystem>()->count(), 1u);
    EXPECT_NEAR(b.anim["Slide"].time(), 12 * kFrame, 1e-4f) << "the others carry on";
}

// --- Bones and the system ------------------------------------------------------------

TEST_F(AnimationTest, BonesAreFoundAgainWhenTheHierarchyChanges) {
    Actor a = actor();
    a.anim.addClip(hold("Turn", 0.0f, 90.0f));
    a.anim.play("Turn");
    e.frame();
    // Checked first so that the clip is known to be driving the original arm before that arm goes
    // away.
    EXPECT_LT(angleBetween(a.arm.transform().localRotation(), engine::quatFromEuler({0, 90, 0})),
              0.01f);

    e.world.destroy(a.arm);
    frames(e, 2); // the freed arm must not be written to
    engine::GameObject& newArm = e.world.createObject("Arm", &a.root.transform());
    // One frame is enough to find the replacement: the name and its place below the root decide,
    // not the identity of the old object.
    e.frame();
    EXPECT_LT(angleBetween(newArm.transform().localRotation(), engine::quatFromEuler({0, 90, 0})),
              0.01f);

    // A bone moved under another parent is no longer below the path.
    engine::GameObject& elsewhere = e.world.createObject("Elsewhere");
    newArm.transform().setParent(&elsewhere.transform());
    // Reset to no rotation, so that a write through the old link would show up as 90 degrees.
    newArm.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    e.frame();
    EXPECT_LT(angleBetween(newArm.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
}

TEST(AnimationSystemTest, AdvancesOnlyEnabledAnimationsOnActiveObjectsIncludingEarlierOnes) {
    // Built by hand instead of through the fixture, because an Animation has to exist before the
    // system is added.
    Engine e(noWindow());
    engine::GameObject& early = e.world.createObject("Early");
    auto& earlyAnim = early.addComponent<Animation>();
    earlyAnim.addClip(slide(WrapMode::Loop));
    // Naming a default clip is enough to start it; this test never calls play() on this Animation.
    earlyAnim.defaultClip = "Slide"; // playAutomatically
    auto& system = e.addSystem<engine::AnimationSystem>(e);
    EXPECT_EQ(system.count(), 1u) << "enabled before the system was added";

    engine::GameObject& off = e.world.createObject("Off");
    auto& offAnim = off.addComponent<Animation>();
    offAnim.addClip(slide(WrapMode::Loop));
    offAnim.play("Slide");
    // The clip is started and then its object is switched off. The state must stay at 0 s, not run
    // on unseen.
    off.setActive(false);
    frames(e, 6);
    EXPECT_NEAR(earlyAnim["Slide"].time(), 6 * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(offAnim["Slide"].time(), 0.0f);

    // The roles swap. The disabled Animation keeps its 0.1 s, and the other starts counting from 0
    // without a second play(), because being inactive held its clip and did not stop it.
    earlyAnim.setEnabled(false);
    off.setActive(true);
    frames(e, 6);
    EXPECT_NEAR(earlyAnim["Slide"].time(), 6 * kFrame, 1e-4f);
    EXPECT_NEAR(offAnim["Slide"].time(), 6 * kFrame, 1e-4f);
    EXPECT_EQ(system.count(), 1u);
}

// --- Clip files --------------------------------------------------------------------

struct BadClip {
    // Also used as the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* label;
    const char* text;
    const char* expected; // part of the message
};

class MalformedClip : public ::testing::TestWithParam<BadClip> {};

TEST_P(MalformedClip, YieldsNoneWithAnErrorSayingWhatIsWrong) {
    const BadClip c = GetParam();
    std::string error;
    // The file name passed in is used for messages and the other name for the clip; no file is
    // opened. A failure returns null and fills error, which has to say both where and what.
    EXPECT_EQ(engine::parseAnimationClip(c.text, "HOOK.json", "HOOK", error), nullptr);
    EXPECT_NE(error.find("HOOK.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedClip,
    ::testing::Values(
        BadClip{"NotJson", "{\"length\": 1,\n  \"wrap\": }", "line 2"},
        BadClip{"NotAnObject", "[1, 2]", "one JSON object"},
        BadClip{"UnknownWrap", R"({"wrap": "forever"})", "\"wrap\""},
        BadClip{"MisspeltField", R"({"curves": {"Arm": [{"t": 0, "rotation": [0, 0, 0]}]}})",
                "unknown field \"rotation\""},
        BadClip{"ShortVector", R"({"curves": {"Arm": [{"t": 0, "rot": [0, 90]}]}})",
                "curve \"Arm\" key 1: \"rot\""},
        BadClip{
            "KeysOutOfOrder",
            R"({"curves": {"Arm": [{"t": 0.5, "pos": [0, 0, 0]}, {"t": 0.2, "pos": [0, 0, 0]}]}})",
            "key 2: t = 0.2 comes before"},
        BadClip{"MissingTime", R"({"curves": {"Arm": [{"pos": [0, 0, 0]}]}})", "\"t\""},
        BadClip{"KeySetsNothing", R"({"curves": {"Arm": [{"t": 0}]}})", "sets none"},
        BadClip{"EmptyPathSegment", R"({"curves": {"Arm//Hand": [{"t": 0, "pos": [0, 0, 0]}]}})",
                "no empty name"},
        BadClip{"KeyAfterLength",
                R"({"length": 0.5, "curves": {"Arm": [{"t": 0.8, "pos": [0, 0, 0]}]}})",
                "after the length"},
        BadClip{"EventWithoutName", R"({"events": [{"t": 0.1}]})", "event 1: \"name\""},
        BadClip{"EventIntNotWhole", R"({"events": [{"t": 0.1, "name": "X", "int": 1.5}]})",
                "\"int\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ClipFile, HandWrittenFileWithCommentsLoadsEveryField) {
    std::string error;
    // The text carries a // comment, which the parser has to accept although plain JSON has none.
    // The outer "interp" is the default for the keys, and a key may override it.
    auto clip = engine::parseAnimationClip(R"({
        // the batsman's hook, cut down
        "length": 0.8, "wrap": "PingPong", "interp": "smooth",
        "curves": {"": [{"t": 0, "pos": [0, 1, 0], "scale": 1.5, "interp": "linear"},
                        {"t": 0.8, "pos": [0, 2, 0]}]},
        "events": [{"t": 0.3, "name": "Contact", "string": "bat", "float": 2.5, "int": -3}]
    })",
                                           "HOOK.json", "HOOK", error);
    ASSERT_TRUE(clip) << error;
    // The text has no name of its own, so the clip takes the one passed in.
    EXPECT_EQ(clip->name(), "HOOK");
    EXPECT_EQ(clip->wrapMode(), WrapMode::PingPong);
    EXPECT_FLOAT_EQ(clip->length(), 0.8f);
    const auto& keys = clip->curvesFor("")->position.keys();
    ASSERT_EQ(keys.size(), 2u);
    // The first key sets "linear" for itself; the second sets nothing and falls back to the file's
    // "smooth".
    EXPECT_EQ(keys[0].interpolation, engine::Interpolation::Linear);
    EXPECT_EQ(keys[1].interpolation, engine::Interpolation::Smooth);
    // A single number for scale stands for all three axes, and one key holds for the whole clip,
    // so 0.4 s gives the same 1.5.
    EXPECT_EQ(clip->curvesFor("")->scale.sample(0.4f), glm::vec3(1.5f));
    ASSERT_EQ(clip->events().size(), 1u);
    const engine::AnimationEvent& ev = clip->events()[0];
    EXPECT_EQ(ev.name, "Contact");
    EXPECT_EQ(ev.stringParameter, "bat");
    EXPECT_FLOAT_EQ(ev.floatParameter, 2.5f);
    EXPECT_EQ(ev.intParameter, -3);
}

TEST(ClipFile, ResourcesLoadCachedByNameAndBadFilesAreLoggedAndGiveNone) {
    // The process id keeps test runs at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("clip_test_" + std::to_string(::getpid()));
    fs::create_directories(root / "AnimationClips");
    fs::copy_file(sourceClip("Demo_Wave.json"), root / "AnimationClips" / "WAVE.json",
                  fs::copy_options::overwrite_existing);
    // The unnamed stream is closed at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "AnimationClips" / "BROKEN.json") << R"({"wrap": "sideways"})";

    engine::EngineConfig config = noWindow();
    config.assetRoot = root;
    Engine e(config);
    // Resource paths are relative to the asset root and leave out the extension.
    AnimationClipPtr first = engine::loadAnimationClip(e.resources, "AnimationClips/WAVE");
    ASSERT_TRUE(first);
    // The clip's name differs from the file name WAVE, so it is not taken from the path.
    EXPECT_EQ(first->name(), "Demo_Wave");
    EXPECT_EQ(first->wrapMode(), WrapMode::Loop);
    EXPECT_EQ(first->curves().size(), 6u);
    // Comparing the pointers shows that the second load returns the same clip instead of reading
    // the file again.
    EXPECT_EQ(engine::loadAnimationClip(e.resources, "AnimationClips/WAVE"), first);

    // The log goes to stderr, so it is captured around the failing loads and searched for their
    // messages.
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine::loadAnimationClip(e.resources, "AnimationClips/BROKEN"), nullptr);
    EXPECT_EQ(engine::loadAnimationClip(e.resources, "AnimationClips/NOPE"), nullptr);
    EXPECT_EQ(engine::loadAnimationClip(e.resources, "../AnimationClips/WAVE"), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("error: animation clip " +
                       (root / "AnimationClips" / "BROKEN.json").string() + ": \"wrap\""),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("AnimationClips/NOPE"), std::string::npos) << log;

    // A bad clip handed to an actor plays as nothing rather than crashing.
    engine::GameObject& go = e.world.createObject("Actor");
    auto& anim = go.addComponent<Animation>();
    testing::internal::CaptureStderr();
    // The name is registered even though the clip is null, which is why play() returns true here,
    // while an unknown name returns false.
    anim.addClip(nullptr, "Broken");
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(anim.play("Broken"));
    fs::remove_all(root);
}

} // namespace
