// The match clips of everyone but the batsman: each actor's clip table loads in full, the
// clips move the bones the rig has, and the key poses and moments line up with the
// times the game's actors act on (release, pick-up, stride, coin, camera hand-overs).
#include "bowling/bowler_script.h"
#include "content/characters/rig.h"
#include "content/ingame/keeper_values.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using content::CricketerRole;
namespace rig = content::rig;

engine::EngineConfig noWindow() {
    engine::EngineConfig c;
    c.window = false;
    c.headless = true;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    return c;
}

std::string clipFile(std::string_view name) {
    return std::string(BOUNDARY_SOURCE_DIR) + "/content/clips/" + std::string(name) + ".json";
}

engine::AnimationClipPtr load(std::string_view name) {
    return engine::readAnimationClipFile(clipFile(name));
}

// Clip tables in the order the actors index them (by their state or decision value): the
// actors' own where they exist, so a renamed clip is caught where it is used.
constexpr const auto& kBowlerClips = kBowlerClipNames;
constexpr std::array<const char*, 13> kFielderClips = {
    "Fielder_Idle",        "Fielder_Run",       "Fielder_PickAndThrow", "Fielder_Walk",
    "Fielder_CatchMid",    "Fielder_CatchJump", "Fielder_Appeal",       "Fielder_PickAndThrowNear",
    "Fielder_CatchBowler", "Fielder_DiveLeft",  "Fielder_DiveRight",    "Fielder_UnderArmThrow",
    "Fielder_WaitForBall"};
constexpr const auto& kKeeperClips = content::ingame::keeper::kClipNames;
const std::array<const char*, kUmpireDecisionCount> kUmpireClips = [] {
    std::array<const char*, kUmpireDecisionCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = umpireClipName(static_cast<UMPIRE_DECISION>(i));
    return names;
}();
constexpr std::array<const char*, 11> kStumpsClips = {
    "Stumps_FastBall_1",      "Stumps_FastBall_2",      "Stumps_SpinBall_1",
    "Stumps_SpinBall_2",      "Stumps_StumpingLeft_1",  "Stumps_StumpingLeft_2",
    "Stumps_StumpingLeft_3",  "Stumps_StumpingRight_1", "Stumps_StumpingRight_2",
    "Stumps_StumpingRight_3", "Stumps_Normal"};
constexpr std::array<const char*, 3> kTossClips = {"Toss_Umpire", "Toss_Captain", "Toss_Coin"};
constexpr std::array<const char*, 10> kCameraClips = {
    "BRIT OVAL_GroundView",    "EDGBASTON_GroundView", "SWALEC_GroundView",      "Camera_PaceRunUp",
    "Camera_SpinRunUp",        "Camera_BackView",      "Camera_BatsmanEntering", "Camera_Exit",
    "Camera_BowlerReturnBack", "Camera_CheerGirls"};

template <std::size_t N>
void expectAllLoad(const std::array<const char*, N>& table, const char* actor) {
    for (std::size_t i = 0; i < N; ++i) {
        ASSERT_NE(table[i], nullptr) << actor << " has no clip at " << i;
        SCOPED_TRACE(std::string(actor) + " clip " + std::to_string(i) + " " + table[i]);
        engine::AnimationClipPtr clip = load(table[i]);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), table[i]);
        EXPECT_GT(clip->length(), 0.0f);
        EXPECT_FALSE(clip->curves().empty());
    }
}

TEST(MatchClips, EveryActorsClipTableLoadsInFull) {
    expectAllLoad(kBowlerClips, "bowler");
    expectAllLoad(kFielderClips, "fielder");
    expectAllLoad(kKeeperClips, "keeper");
    expectAllLoad(kUmpireClips, "umpire");
    expectAllLoad(kStumpsClips, "stumps");
    expectAllLoad(kTossClips, "toss");
    expectAllLoad(kCameraClips, "camera");
}

// A misspelt bone only warns at run time and the limb stays still: every path a
// character clip keys must exist on the figure that plays it.
TEST(MatchClips, CharacterClipsOnlyKeyBonesTheFigureHas) {
    engine::Engine e(noWindow());
    struct Cast {
        CricketerRole role;
        std::vector<const char*> clips;
    };
    std::vector<Cast> cast = {
        {CricketerRole::Bowler, {kBowlerClips.begin(), kBowlerClips.begin() + 11}},
        {CricketerRole::Bowler, {kBowlerClips[15]}},
        {CricketerRole::Fielder, {kFielderClips.begin(), kFielderClips.end()}},
        {CricketerRole::Keeper, {kKeeperClips.begin(), kKeeperClips.end()}},
        {CricketerRole::Umpire, {kUmpireClips.begin(), kUmpireClips.end()}},
        {CricketerRole::Umpire, {"Toss_Umpire"}},
        {CricketerRole::TossFigure, {"Toss_Captain"}},
    };
    for (const Cast& c : cast) {
        engine::GameObject& figure = content::buildCricketer(e.world, {}, c.role);
        for (const char* name : c.clips) {
            engine::AnimationClipPtr clip = load(name);
            ASSERT_NE(clip, nullptr) << name;
            for (const engine::TransformCurves& curve : clip->curves()) {
                EXPECT_FALSE(curve.path.empty()) << name << " moves the figure's root";
                EXPECT_NE(figure.transform().find(curve.path), nullptr)
                    << name << ": no bone " << curve.path;
            }
        }
    }
}

// ---- Posing a figure at a moment of a clip ---------------------------------------------
struct Posed {
    engine::Engine e{noWindow()};
    engine::GameObject* root = nullptr;
    engine::Animation* anim = nullptr;

    // The object the clips play on, built in this engine's world.
    explicit Posed(const std::function<engine::GameObject&(engine::World&)>& build) {
        e.addSystem<engine::AnimationSystem>(e);
        root = &build(e.world);
        anim = &root->addComponent<engine::Animation>();
    }
    explicit Posed(CricketerRole role)
        : Posed([role](engine::World& w) -> engine::GameObject& {
              return content::buildCricketer(w, {}, role);
          }) {}
    Posed()
        : Posed([](engine::World& w) -> engine::GameObject& { return w.createObject("Posed"); }) {}
    void at(const char* clipName, float seconds) {
        if (!anim->state(clipName)) anim->addClip(load(clipName), clipName);
        anim->play(clipName);
        anim->state(clipName)->setTime(seconds);
        anim->sample();
    }
    glm::vec3 world(std::string_view path) const {
        engine::Transform* t = root->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->position() : glm::vec3(0);
    }
};

constexpr float kShoulderY = 4.27f; // the upper arms' joints on a standing figure

TEST(BowlerClips, TheBowlingArmIsOverTheTopAtTheReleaseDelay) {
    struct Case {
        const char* clip;
        float release; // the bowler lets the ball go this long after the stride
    };
    for (Case c : {Case{"Bowler_Pace_Delivery", 0.79f}, Case{"Bowler_Spin_Delivery", 0.72f}}) {
        SCOPED_TRACE(c.clip);
        Posed p(CricketerRole::Bowler);
        p.at(c.clip, 0.0f);
        const float handAtGather = p.world(rig::kPathHandR).y;
        p.at(c.clip, c.release);
        const glm::vec3 hand = p.world(rig::kPathHandR);
        const glm::vec3 head = p.world(rig::kPathHead);
        EXPECT_GT(hand.y, head.y + 0.8f) << "the arm is not up at the release";
        EXPECT_LT(handAtGather, kShoulderY) << "the arm starts the stride already up";
        const engine::AnimationClipPtr clip = load(c.clip);
        const auto& events = clip->events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "BallRelease");
        EXPECT_NEAR(events[0].time, c.release, 1e-3f);
    }
}

// The run-up path moves the bowler object itself and tells him when he reaches the
// delivery stride: once per run-up, again on the next delivery.
TEST(BowlerClips, EachRunUpFiresTheStrideOncePerPlayBehindTheCrease) {
    for (int index = 11; index <= 14; ++index) {
        const char* name = kBowlerClips[index];
        SCOPED_TRACE(name);
        Posed p;
        p.anim->addClip(load(name), name);
        int strides = 0;
        float strideZ = 0.0f;
        p.anim->onEvent = [&](const engine::AnimationEvent& ev) {
            if (ev.name != "DeliveryStride") return;
            ++strides;
            strideZ = p.root->transform().position().z;
            EXPECT_EQ(ev.intParameter, 3); // the THROWBALL state
        };
        const float length = p.anim->state(name)->length();
        const int framesPerPlay = static_cast<int>(length * 60.0f) + 60;
        for (int play = 1; play <= 2; ++play) {
            p.anim->rewind(name);
            p.anim->play(name);
            for (int f = 0; f < framesPerPlay; ++f)
                p.e.frame();
            EXPECT_EQ(strides, play);
            EXPECT_FALSE(p.anim->isPlaying(name))
                << "the path must end for the fielder to take over";
        }
        // The stride starts a few metres behind the bowler's popping crease (z -25.87).
        EXPECT_LT(strideZ, -30.0f);
        EXPECT_GT(strideZ, -40.0f);
        const bool left = index <= 12;
        p.at(name, 0.0f);
        const glm::vec3 mark = p.root->transform().localPosition();
        EXPECT_EQ(mark.x < 0, left) << "runs in on the wrong side of the stumps";
        EXPECT_LT(mark.z, -45.0f) << "the run-up starts at the mark, well behind the stumps";
        p.at(name, length);
        const glm::vec3 end = p.root->transform().localPosition();
        EXPECT_GT(end.z, -26.0f) << "the follow-through carries him past the crease";
        EXPECT_LT(end.z, -10.0f);
        EXPECT_EQ(end.x < 0, left) << "the follow-through veers off his own side";
        EXPECT_GT(std::abs(end.x), 1.5f) << "the follow-through stays on the pitch";
    }
}

// The fielders' handlers read the clip's normalised time: the hand must be at the turf
// when the ball is picked and up in the throw when it is let go.
TEST(FielderClips, ThrowsPickAtTheTurfAndReleaseHighAtTheHandlersMoments) {
    struct Case {
        const char* clip;
        float pick, release, minReleaseHeight;
    };
    const Case cases[] = {
        {"Fielder_PickAndThrow", 0.376f, 0.613f, 5.0f},
        {"Fielder_PickAndThrowNear", 0.426f, 0.644f, 5.0f},
        {"Fielder_UnderArmThrow", 0.345f, 0.554f, 2.5f}, // an under-arm lob
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Posed p(CricketerRole::Fielder);
        const float length = load(c.clip)->length();
        p.at(c.clip, c.pick * length);
        EXPECT_LT(p.world(rig::kPathHandR).y, 1.2f) << "not reaching the ball at the pick";
        p.at(c.clip, c.release * length);
        EXPECT_GT(p.world(rig::kPathHandR).y, c.minReleaseHeight) << "the hand is low at release";
    }
}

TEST(FielderClips, DivesGoToTheirOwnSide) {
    for (const char* clip : {"Fielder_DiveLeft", "Keeper_DiveLeft"}) {
        Posed p(CricketerRole::Fielder);
        p.at(clip, 0.8f);
        EXPECT_LT(p.world(rig::kPathHips).x, -1.5f) << clip; // left is -x on the figure
        EXPECT_LT(p.world(rig::kPathHips).y, 1.5f) << clip << ": not down on the grass";
    }
    for (const char* clip : {"Fielder_DiveRight", "Keeper_DiveRight"}) {
        Posed p(CricketerRole::Fielder);
        p.at(clip, 0.8f);
        EXPECT_GT(p.world(rig::kPathHips).x, 1.5f) << clip;
    }
}

// ---- The umpire's signals --------------------------------------------------------------------
TEST(UmpireClips, EachDecisionIsItsOwnSignal) {
    enum class Hand { Low, AboveHead, LevelOut };
    struct Case {
        const char* clip;
        Hand right, left;
    };
    const Case cases[] = {
        {"Umpire_Idle", Hand::Low, Hand::Low},
        {"Umpire_Six", Hand::AboveHead, Hand::AboveHead},
        {"Umpire_Out", Hand::AboveHead, Hand::Low},
        {"Umpire_NoBall", Hand::LevelOut, Hand::Low},
        {"Umpire_Wide", Hand::LevelOut, Hand::LevelOut},
        {"Umpire_Bye", Hand::AboveHead, Hand::Low},
        {"Umpire_FreeHit", Hand::AboveHead, Hand::Low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Posed p(CricketerRole::Umpire);
        p.at(c.clip, 1.3f); // the signal is held through the middle of the clip
        const float head = p.world(rig::kPathHead).y;
        auto check = [&](std::string_view hand, Hand want, float side) {
            const glm::vec3 at = p.world(hand);
            switch (want) {
            case Hand::Low:
                EXPECT_LT(at.y, kShoulderY - 0.5f) << hand;
                break;
            case Hand::AboveHead:
                EXPECT_GT(at.y, head + 0.6f) << hand;
                break;
            case Hand::LevelOut:
                EXPECT_NEAR(at.y, kShoulderY, 0.4f) << hand;
                EXPECT_GT(at.x * side, 1.8f) << hand << " is not out to the side";
                break;
            }
        };
        check(rig::kPathHandR, c.right, 1.0f);
        check(rig::kPathHandL, c.left, -1.0f);
    }
}

// Decisions play at twice their pace and the decision camera holds for 1.5 s before the
// next pitch view: a signal must be over by then.
TEST(UmpireClips, EverySignalIsOverWithinTheDecisionShot) {
    for (std::size_t i = 1; i < kUmpireClips.size(); ++i) {
        const engine::AnimationClipPtr clip = load(kUmpireClips[i]);
        ASSERT_NE(clip, nullptr) << kUmpireClips[i];
        EXPECT_LE(clip->length() / 2.0f, 1.5f + 1e-3f) << kUmpireClips[i];
        EXPECT_EQ(clip->wrapMode(), engine::WrapMode::Once) << kUmpireClips[i] << " never ends";
    }
}

// The four is waved: the hand crosses in front of the chest from side to side.
TEST(UmpireClips, TheFourIsAWaveAcrossTheChest) {
    Posed p(CricketerRole::Umpire);
    float minX = 1e9f, maxX = -1e9f;
    for (float t = 0.4f; t <= 2.4f; t += 0.05f) {
        p.at("Umpire_Four", t);
        const glm::vec3 hand = p.world(rig::kPathHandR);
        minX = std::min(minX, hand.x);
        maxX = std::max(maxX, hand.x);
        EXPECT_GT(hand.z, 0.8f) << "the wave is in front of the body, t " << t;
    }
    EXPECT_GT(maxX - minX, 1.5f);
}

// ---- Stumps ------------------------------------------------------------------------------
// The wicket as the match builds it: three stumps and two bails under one object.
engine::GameObject& wicket(engine::World& world) {
    engine::GameObject& stumps = world.createObject("Stumps");
    const char* names[] = {"Off Stump", "Middle Stump", "Leg Stump"};
    for (int i = 0; i < 3; ++i)
        world.createObject(names[i], &stumps.transform())
            .transform()
            .setLocalPosition({(i - 1) * 0.3f, 1.05f, 0});
    for (int i = 0; i < 2; ++i) {
        auto& bail = world.createObject(i == 0 ? "Bail_Off" : "Bail_Leg", &stumps.transform());
        bail.transform().setLocalPosition({(i - 0.5f) * 0.3f, 2.14f, 0});
        bail.transform().setLocalEulerAngles({0, 0, 90});
    }
    return stumps;
}

TEST(StumpsClips, EveryBreakKnocksTheBailsOffTheWayTheBallOrGlovesWent) {
    for (std::size_t i = 0; i < kStumpsClips.size(); ++i) {
        const char* name = kStumpsClips[i];
        SCOPED_TRACE(name);
        Posed p(wicket);
        engine::GameObject& stumps = *p.root;
        const engine::AnimationClipPtr clip = load(name);
        for (const auto& curve : clip->curves())
            EXPECT_NE(stumps.transform().find(curve.path), nullptr) << curve.path;
        p.at(name, clip->length());
        const glm::vec3 off = p.world("Bail_Off"), leg = p.world("Bail_Leg");
        if (i == 10) { // NORMAL: the wicket stands
            EXPECT_NEAR(off.y, 2.14f, 1e-3f);
            EXPECT_NEAR(leg.y, 2.14f, 1e-3f);
            continue;
        }
        EXPECT_LT(off.y, 0.5f) << "the off bail is still up";
        EXPECT_LT(leg.y, 0.5f) << "the leg bail is still up";
        const float back = (off.z + leg.z) / 2;
        if (i <= 3)
            EXPECT_GT(back, 0.5f) << "a bowled ball sends the bails on toward the keeper";
        else
            EXPECT_LT(back, -0.5f) << "the keeper's gloves sweep them toward the bowler";
    }
}

// ---- Toss ----------------------------------------------------------------------------------
// The toss coin shows itself between 0.336 and 0.769 of its clip: it must be in the air
// then, and down on the pitch by the time it hides.
TEST(TossClips, TheCoinFliesWhileItIsShownAndTheUmpireFinishes) {
    Posed p;
    const float length = load("Toss_Coin")->length();
    float highest = 0.0f;
    for (float f = 0.34f; f < 0.76f; f += 0.02f) {
        p.at("Toss_Coin", f * length);
        highest = std::max(highest, p.root->transform().localPosition().y);
    }
    EXPECT_GT(highest, 8.0f) << "the coin is not tossed up";
    p.at("Toss_Coin", 0.769f * length);
    EXPECT_LT(p.root->transform().localPosition().y, 0.5f) << "the coin has not landed";
    // The toss screen moves on when the umpire's clip ends: it must not loop.
    EXPECT_EQ(load("Toss_Umpire")->wrapMode(), engine::WrapMode::Once);
    EXPECT_NEAR(load("Toss_Umpire")->length(), length, 1e-3f);
}

// ---- Cameras --------------------------------------------------------------------------------
struct CameraPose {
    glm::vec3 position;
    glm::vec3 euler;
};
constexpr CameraPose kFrontView{{-2, 63, -245}, {10, 0, 0}};
constexpr CameraPose kBowlerView{{0, 42.5f, -126.2f}, {18, 0, 0}};
constexpr CameraPose kBackViewStart{{0, 16, 29.46f + 34}, {11, 180, 0}};
constexpr CameraPose kBackViewEnd{{-0.02f, 14.5f, 51.5f}, {11.53f, 180, 0}};

void expectPose(Posed& p, const char* clip, float t, const CameraPose& want, const char* what) {
    p.at(clip, t);
    const engine::Transform& cam = p.root->transform();
    EXPECT_LT(glm::distance(cam.position(), want.position), 1.0f) << clip << " " << what;
    const glm::vec3 wantForward = engine::quatFromEuler(want.euler) * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(cam.forward(), wantForward), 0.999f) << clip << " " << what;
}

TEST(CameraClips, MovesStartAndEndOnTheViewsTheyHandOverTo) {
    struct Case {
        const char* clip;
        const CameraPose* start; // none: anywhere, but well away from the end
        const CameraPose* end;
    };
    const Case cases[] = {
        {"BRIT OVAL_GroundView", nullptr, &kFrontView},
        {"EDGBASTON_GroundView", nullptr, &kFrontView},
        {"SWALEC_GroundView", nullptr, &kFrontView},
        {"Camera_PaceRunUp", &kFrontView, &kBowlerView},
        {"Camera_SpinRunUp", &kFrontView, &kBowlerView},
        {"Camera_BackView", &kBackViewStart, &kBackViewEnd},
    };
    for (const Case& c : cases) {
        Posed p;
        const auto clip = load(c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        for (const auto& curve : clip->curves())
            EXPECT_EQ(curve.path, "") << c.clip << " must move the camera itself";
        expectPose(p, c.clip, clip->length(), *c.end, "end");
        if (c.start) {
            expectPose(p, c.clip, 0.0f, *c.start, "start");
        } else {
            p.at(c.clip, 0.0f);
            EXPECT_GT(glm::distance(p.root->transform().position(), c.end->position), 100.0f)
                << c.clip << ": the fly-over hardly flies";
        }
    }
    // A fly-over shows the ground all the way: the centre of the view is on the field
    // (the boundary is about 200 units out), never the sky or the stands.
    for (const char* flyOver :
         {"BRIT OVAL_GroundView", "EDGBASTON_GroundView", "SWALEC_GroundView"}) {
        Posed p;
        const float length = load(flyOver)->length();
        for (float t = 0.0f; t <= length; t += 0.25f) {
            p.at(flyOver, t);
            const engine::Transform& cam = p.root->transform();
            const glm::vec3 eye = cam.position(), ahead = cam.forward();
            ASSERT_LT(ahead.y, -0.05f) << flyOver << " looks at the horizon at " << t;
            const glm::vec3 onGround = eye + ahead * (-eye.y / ahead.y);
            EXPECT_LT(glm::length(glm::vec2(onGround.x, onGround.z)), 200.0f)
                << flyOver << " looks off the field at " << t;
        }
    }
    // The three grounds each have their own fly-over.
    Posed a, b, c;
    a.at("BRIT OVAL_GroundView", 0);
    b.at("EDGBASTON_GroundView", 0);
    c.at("SWALEC_GroundView", 0);
    EXPECT_GT(glm::distance(a.root->transform().position(), b.root->transform().position()), 50.f);
    EXPECT_GT(glm::distance(b.root->transform().position(), c.root->transform().position()), 50.f);
    EXPECT_GT(glm::distance(a.root->transform().position(), c.root->transform().position()), 50.f);
}

// The run-up moves must reach the bowler's-end view by the ball's release, not after it.
TEST(CameraClips, RunUpMovesSettleByTheRelease) {
    EXPECT_LE(load("Camera_PaceRunUp")->length(), 3.99f + 1e-3f);
    EXPECT_LE(load("Camera_SpinRunUp")->length(), 2.72f + 1e-3f);
    // The release is the stride plus the bowler's release delay.
    for (const char* path : {"Bowler_RunUp_Left_Pace", "Bowler_RunUp_Left_Spin"}) {
        const auto clip = load(path);
        ASSERT_EQ(clip->events().size(), 1u);
        const float release =
            clip->events()[0].time + (std::string_view(path).ends_with("Pace") ? 0.79f : 0.72f);
        const char* move =
            std::string_view(path).ends_with("Pace") ? "Camera_PaceRunUp" : "Camera_SpinRunUp";
        EXPECT_NEAR(load(move)->length(), release, 0.05f) << move;
    }
}

} // namespace
