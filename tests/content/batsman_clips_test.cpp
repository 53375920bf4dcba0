// The striker's clips on the real cricketer: every batting state has a clip that loads
// and fits the rig, and each stroke's contact pose puts the blade in its collider.
#include "batting/batsman_script.h"
#include "content/batting/stroke_colliders.h"
#include "content/characters/rig.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using content::CricketerRole;
using engine::WrapMode;

struct StrokeCase {
    const char* state;
    float contactTime; // the batsman's animationLength: normalized time of contact
    const char* returnClip;
};

constexpr std::array<StrokeCase, 20> kStrokes = {{
    {"HOOK", 0.81f, "HOOK_RETURN"},
    {"LEG_GLANCE", 0.642f, "LEG_GLANCE_RETURN"},
    {"BYE_AREA", 0.678f, "BYE_AREA_RETURN"},
    {"SCOOP", 0.536f, "SCOOP_RETURN"},
    {"LATE_CUT", 0.809f, "LATE_CUT_RETURN"},
    {"SQUARE_CUT", 0.718f, "SQUARE_CUT_RETURN"},
    {"FRONTFOOT_COVER_DRIVE", 0.704f, "FRONTFOOT_COVER_DRIVE_RETURN"},
    {"COVER_DRIVE", 0.525f, "COVER_DRIVE_RETURN"},
    {"FRONTFOOT_OFF_DRIVE", 0.689f, "FRONTFOOT_OFF_DRIVE_RETURN"},
    {"OFF_DRIVE", 0.435f, "OFF_DRIVE_RETURN"},
    {"STRAIGHT_DRIVE", 0.575f, "STRAIGHT_DRIVE_RETURN"},
    {"ON_DRIVE", 0.509f, "ON_DRIVE_RETURN"},
    {"BIG_SHOT", 0.663f, "BIG_SHOT_RETURN"},
    {"PULL", 0.81f, "PULL_RETURN"},
    {"HOOK_BOUNCE", 0.484f, "HOOK_BOUNCE_RETURN"},
    {"PULL_BOUNCE", 0.502f, "PULL_BOUNCE_RETURN"},
    {"LEG_GLANCE_BOUNCE", 0.547f, "LEG_GLANCE_BOUNCE_RETURN"},
    {"SQUARE_CUT_BOUNCE", 0.565f, "SQUARE_CUT_BOUNCE_RETURN"},
    {"LATE_CUT_BOUNCE", 0.561f, "LATE_CUT_BOUNCE_RETURN"},
    {"UPPER_CUT", 0.549f, "UPPER_CUT_RETURN"},
}};

const std::string kBladePath = std::string(content::rig::kPathBat) + "/Blade";

struct BatsmanClips : ::testing::Test {
    engine::Engine e{config()};
    BatsmanClips() { e.addSystem<engine::AnimationSystem>(e); }

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.headless = true;
        c.window = false;
        c.assetRoot = BOUNDARY_TEST_ASSETS;
        return c;
    }

    engine::AnimationClipPtr clip(const std::string& name) {
        return engine::loadAnimationClip(e.resources, "AnimationClips/" + name);
    }

    engine::GameObject& batsman(bool leftHanded = false) {
        content::CricketerLook look;
        look.leftHanded = leftHanded;
        return content::buildCricketer(e.world, look, CricketerRole::Batsman);
    }

    // The blade's centre in the root's space with `name` held at `normalizedTime`.
    glm::vec3 bladeAt(engine::GameObject& root, const std::string& name, float normalizedTime) {
        auto* anim = root.getComponent<engine::Animation>();
        if (!anim) anim = &root.addComponent<engine::Animation>();
        if (!anim->state(name)) anim->addClip(clip(name), name);
        anim->play(name);
        (*anim)[name].setNormalizedTime(normalizedTime);
        anim->sample();
        const engine::Transform* blade = root.transform().find(kBladePath);
        return blade ? root.transform().inverseTransformPoint(blade->position()) : glm::vec3(1e9f);
    }
};

bool inside(const glm::vec3& p, const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 d = glm::abs(p - center);
    return d.x <= size.x * 0.5f && d.y <= size.y * 0.5f && d.z <= size.z * 0.5f;
}

TEST_F(BatsmanClips, EveryStateAndTheReplayHaveAClipThatFitsTheRig) {
    engine::GameObject& root = batsman();
    // Every batting state by value (its clip is "AnimationClips/" + the name), and the replay.
    std::vector<std::string> names;
    for (int i = 0; i < kBatsmanStateCount; ++i)
        names.emplace_back(batsmanStateName(static_cast<BATSMAN_STATES>(i)));
    names.push_back("Batsman_SlowMotion");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::AnimationClipPtr c = clip(name);
        ASSERT_TRUE(c) << "no clip loads";
        EXPECT_GT(c->length(), 0.2f);
        // Every curve drives a bone the cricketer has (a misspelt path would be skipped).
        for (const engine::TransformCurves& curves : c->curves())
            EXPECT_NE(root.transform().find(curves.path), nullptr) << curves.path;
        EXPECT_NE(c->curvesFor(content::rig::kPathHandR), nullptr);
    }
}

TEST_F(BatsmanClips, StatesThatWaitForTheirClipToEndDoNotLoop) {
    // The stance, the run and the walk off repeat; the game moves on when the others end.
    const std::array<std::pair<const char*, WrapMode>, 9> expected = {{
        {"IDLE_TAP", WrapMode::Loop},
        {"IDLE_STAND", WrapMode::Loop},
        {"RUN", WrapMode::Loop},
        {"RUNNER_STAND", WrapMode::Loop},
        {"EXIT_GROUND", WrapMode::Loop},
        {"IDLE_STAND_TO_TAP", WrapMode::Once},
        {"DISSAPOINTMENT", WrapMode::Once},
        {"BATSMAN_ENTER_GROUND_TYPE_1", WrapMode::Once},
        {"BATSMAN_ENTER_GROUND_TYPE_2", WrapMode::Once},
    }};
    for (const auto& [name, wrap] : expected) {
        engine::AnimationClipPtr c = clip(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->wrapMode(), wrap) << name;
    }
    for (const StrokeCase& s : kStrokes) {
        ASSERT_TRUE(clip(s.state)) << s.state;
        EXPECT_EQ(clip(s.state)->wrapMode(), WrapMode::Once) << s.state;
    }
}

TEST_F(BatsmanClips, EachStrokeMeetsTheBallInItsColliderAtItsContactTime) {
    engine::GameObject& right = batsman(false);
    engine::GameObject& left = batsman(true);
    ASSERT_EQ(content::batting::strokeColliders().size(), kStrokes.size());
    for (const StrokeCase& s : kStrokes) {
        SCOPED_TRACE(s.state);
        const content::batting::StrokeCollider* box = content::batting::findStrokeCollider(s.state);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(clip(s.state));
        // Some follow-through is left after the contact.
        EXPECT_GT(clip(s.state)->length() * (1.0f - s.contactTime), 0.2f);

        // Inside the trigger box the scene builds for the stroke.
        const content::batting::StrokeReach reach = content::batting::strokeReach(*box);
        const glm::vec3 blade = bladeAt(right, s.state, s.contactTime);
        EXPECT_TRUE(inside(blade, box->center + reach.offset, reach.size))
            << "blade at " << blade.x << ", " << blade.y << ", " << blade.z;
        // The table is the pose's own point, not just somewhere in a big box.
        EXPECT_LT(glm::distance(blade, box->center), 0.15f);
        // Before the swing the bat is nowhere near the ball's point of contact.
        EXPECT_GT(glm::distance(bladeAt(right, s.state, 0.0f), box->center), 1.0f);

        // The left-hander (root mirrored, at the origin) swings through the mirror image
        // of the box: the same table serves both once the scene mirrors it in z.
        const glm::vec3 leftBlade =
            left.transform().transformPoint(bladeAt(left, s.state, s.contactTime));
        const glm::vec3 boxCenter = box->center + reach.offset;
        const glm::vec3 mirroredCenter{boxCenter.x, boxCenter.y, -boxCenter.z};
        EXPECT_TRUE(inside(leftBlade, mirroredCenter, reach.size));
    }
}

TEST_F(BatsmanClips, ReturnClipsEndInTheStanceTheNextDeliveryStartsFrom) {
    engine::GameObject& root = batsman();
    const glm::vec3 stance = bladeAt(root, "IDLE_TAP", 0.0f);
    for (const StrokeCase& s : kStrokes) {
        SCOPED_TRACE(s.returnClip);
        // The return starts from the stroke's finish and ends in the stance.
        EXPECT_LT(glm::distance(bladeAt(root, s.returnClip, 0.0f), bladeAt(root, s.state, 1.0f)),
                  0.05f);
        EXPECT_LT(glm::distance(bladeAt(root, s.returnClip, 1.0f), stance), 0.05f);
    }
}

TEST(BatsmanClipScript, WrittenClipsAreWhatTheScriptMakes) {
    // The JSON files are generated: a hand edit, or a script change not run, shows here.
    const std::string command = std::string("python3 '") + BOUNDARY_SOURCE_DIR +
                                "/tools/clips/batsman_clips.py' --check > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0)
        << "run: python3 tools/clips/batsman_clips.py --check";
}

TEST(StrokeColliders, NamesAndLookUps) {
    using namespace content::batting;
    EXPECT_EQ(strokeColliderName("COVER_DRIVE"), "Collider - COVER_DRIVE");
    EXPECT_EQ(findStrokeCollider("RUN"), nullptr);
    EXPECT_EQ(findStrokeCollider("UPPER_CUT_RETURN"), nullptr);
    for (const StrokeCollider& c : strokeColliders())
        EXPECT_EQ(findStrokeCollider(c.state), &c);
}

} // namespace
