// The cricketer rig: its bones in every role, the kit each role wears, the team and
// umpire pictures, the bat, and left-handers as mirror images.
#include "content/characters/kit_materials.h"
#include "content/characters/rig.h"
#include "content/characters/team_kits.h"
#include "platform/app/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "shell/squads.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using content::CricketerLook;
using content::CricketerRole;
namespace rig = content::rig;
namespace kits = content::kits;

// Each test makes its own engine from this, so the figures one test builds are not in another's
// world. No window is opened, and assets come from the folder the build passes in as
// BOUNDARY_TEST_ASSETS.
engine::EngineConfig noWindow() {
    engine::EngineConfig c;
    c.window = false;
    c.headless = true;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    return c;
}

// The rig tests loop over this list, so a role added to the enum is covered only once it is added
// here too. Their traces print the enum's number, not the place in this list.
constexpr CricketerRole kRoles[] = {
    CricketerRole::Batsman, CricketerRole::Runner, CricketerRole::Bowler,    CricketerRole::Fielder,
    CricketerRole::Keeper,  CricketerRole::Umpire, CricketerRole::TossFigure};

// Each call adds another figure to the engine's world and leaves the earlier ones standing, so the
// reference is good only while that engine lives. Two calls on one engine share its resources,
// which the tests of shared materials depend on.
engine::GameObject& build(engine::Engine& e, CricketerRole role, std::string team = "CHENNAI TEAM",
                          bool leftHanded = false) {
    CricketerLook look;
    look.team = std::move(team);
    look.leftHanded = leftHanded;
    return content::buildCricketer(e.world, look, role);
}

engine::Transform* at(engine::GameObject& root, std::string_view path) {
    return root.transform().find(path);
}

// Null means either that nothing stands at the path or that the object there has no mesh renderer.
// The kit test uses this as its check for presence; a caller that dereferences the result at once
// needs the piece to be there.
engine::MeshRenderer* rendererAt(engine::GameObject& root, std::string_view path) {
    engine::Transform* t = at(root, path);
    return t ? t->gameObject().getComponent<engine::MeshRenderer>() : nullptr;
}

// World-space box around every mesh below the root.
engine::Bounds worldBounds(engine::GameObject& root) {
    // There is no check for inactive objects here, so a caller that hides a piece relies on this
    // search passing over it.
    std::vector<engine::MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers);
    // The box starts inside out, so the first vertex sets both corners. A root with no meshes
    // gives back this inverted box, which cannot pass for a real size.
    engine::Bounds b{glm::vec3(std::numeric_limits<float>::max()),
                     glm::vec3(std::numeric_limits<float>::lowest())};
    for (engine::MeshRenderer* r : renderers)
        for (const glm::vec3& p : r->mesh->data().positions) {
            // Vertices are moved one by one, not the corners of each mesh's box, so the result
            // stays tight around a turned piece.
            const glm::vec3 w = r->transform().transformPoint(p);
            b.min = glm::min(b.min, w);
            b.max = glm::max(b.max, w);
        }
    return b;
}

// The path leads from the root down to the bone, while the parent is a bare object name. Checking
// both shows that the bone is found and that it hangs from the right object.
struct BoneCase {
    std::string_view path;
    std::string_view parent; // empty: the root
};
// The nineteen bones of the skeleton: five from hips to head, four in each arm and three in each
// leg. Kit and mesh pieces are left out, since they differ by role.
constexpr BoneCase kBones[] = {
    {rig::kPathHips, ""},
    {rig::kPathSpine, "Hips"},
    {rig::kPathChest, "Spine"},
    {rig::kPathNeck, "Chest"},
    {rig::kPathHead, "Neck"},
    {rig::kPathShoulderL, "Chest"},
    {rig::kPathUpperArmL, "Shoulder_L"},
    {rig::kPathForearmL, "UpperArm_L"},
    {rig::kPathHandL, "Forearm_L"},
    {rig::kPathShoulderR, "Chest"},
    {rig::kPathUpperArmR, "Shoulder_R"},
    {rig::kPathForearmR, "UpperArm_R"},
    {rig::kPathHandR, "Forearm_R"},
    {rig::kPathThighL, "Hips"},
    {rig::kPathShinL, "Thigh_L"},
    {rig::kPathFootL, "Shin_L"},
    {rig::kPathThighR, "Hips"},
    {rig::kPathShinR, "Thigh_R"},
    {rig::kPathFootR, "Shin_R"},
};

TEST(CricketerRig, EveryRoleHasEveryBoneBelowItsParentAtRest) {
    engine::Engine e(noWindow());
    for (CricketerRole role : kRoles) {
        SCOPED_TRACE(static_cast<int>(role));
        engine::GameObject& root = build(e, role);
        // The clips' pose starts at the root's first child.
        ASSERT_GT(root.transform().childCount(), 0u);
        EXPECT_EQ(root.transform().child(0)->gameObject().name, "Hips");
        for (const BoneCase& bone : kBones) {
            engine::Transform* t = at(root, bone.path);
            // This has to be an ASSERT because the lines below dereference the bone. It ends the
            // whole test, so the roles after a failing one are not tried.
            ASSERT_NE(t, nullptr) << bone.path;
            ASSERT_NE(t->parent(), nullptr);
            if (bone.parent.empty())
                EXPECT_EQ(t->parent(), &root.transform());
            else
                EXPECT_EQ(t->parent()->gameObject().name, bone.parent) << bone.path;
            // A unit quaternion with w at 1 or -1 is no rotation at all, as q and -q are the same
            // turn; hence the absolute value. Since w is the cosine of half the angle, the
            // tolerance of 1e-6 lets through a turn of about 0.16 degrees.
            const glm::quat q = t->localRotation();
            EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-6f) << bone.path << " is not at rest";
        }
    }
}

TEST(CricketerRig, StandsOnItsFeetAtAPlayersHeightFacingForward) {
    engine::Engine e(noWindow());
    for (CricketerRole role : kRoles) {
        SCOPED_TRACE(static_cast<int>(role));
        // Roles without a bat have nothing at this path, so the lookup may be null.
        engine::GameObject& root = build(e, role);
        // Leave the bat out: at rest it hangs below the feet until a clip lifts it.
        if (engine::Transform* bat = at(root, rig::kPathBat)) bat->gameObject().setActive(false);
        const engine::Bounds b = worldBounds(root);
        EXPECT_NEAR(b.min.y, 0.0f, 0.02f);
        // The box takes in headgear as well as the body. At the 0.34 m a unit used in the bat
        // test, 5.1 to 5.6 units is about 1.73 to 1.90 m.
        EXPECT_GT(b.max.y, 5.1f);
        EXPECT_LT(b.max.y, 5.6f);
        EXPECT_LT(b.size().x, 2.0f); // arms hanging, not spread
        // The face is on the +z side of the head.
        engine::Transform* nose = at(root, rig::kPathHead)->find("Nose Mesh");
        ASSERT_NE(nose, nullptr);
        // Both positions are in the world, so this reads as the figure's forward only because the
        // root has not been turned. The same holds for the hands on x below.
        EXPECT_GT(nose->position().z, at(root, rig::kPathHead)->position().z + 0.2f);
        // The right arm is on +x.
        EXPECT_GT(at(root, rig::kPathHandR)->position().x, 0.3f);
        EXPECT_LT(at(root, rig::kPathHandL)->position().x, -0.3f);
    }
}

// One row of expected kit. A false flag is tested as firmly as a true one: the piece must then be
// missing.
struct KitCase {
    CricketerRole role;
    bool helmet, cap, hat, gloves, pads, bat;
};
// The keeper differs from the batsman here only in having no bat, and the toss figure wears none
// of these pieces. This table is separate from kRoles, so a new role needs a row here as well.
constexpr KitCase kKits[] = {
    {CricketerRole::Batsman, true, false, false, true, true, true},
    {CricketerRole::Runner, true, false, false, true, true, true},
    {CricketerRole::Keeper, true, false, false, true, true, false},
    {CricketerRole::Bowler, false, true, false, false, false, false},
    {CricketerRole::Fielder, false, true, false, false, false, false},
    {CricketerRole::Umpire, false, false, true, false, false, false},
    {CricketerRole::TossFigure, false, false, false, false, false, false},
};

TEST(CricketerKit, EachRoleWearsItsOwnKit) {
    engine::Engine e(noWindow());
    const std::string head(rig::kPathHead), handL(rig::kPathHandL), handR(rig::kPathHandR);
    for (const KitCase& k : kKits) {
        SCOPED_TRACE(static_cast<int>(k.role));
        engine::GameObject& root = build(e, k.role);
        EXPECT_EQ(rendererAt(root, head + "/Helmet") != nullptr, k.helmet);
        EXPECT_EQ(rendererAt(root, head + "/Helmet/Grille") != nullptr, k.helmet);
        EXPECT_EQ(rendererAt(root, head + "/Cap") != nullptr, k.cap);
        EXPECT_EQ(rendererAt(root, head + "/Hat") != nullptr, k.hat);
        EXPECT_EQ(rendererAt(root, handL + "/Glove_L") != nullptr, k.gloves);
        EXPECT_EQ(rendererAt(root, handR + "/Glove_R") != nullptr, k.gloves);
        EXPECT_EQ(rendererAt(root, std::string(rig::kPathShinL) + "/Pad_L") != nullptr, k.pads);
        EXPECT_EQ(rendererAt(root, std::string(rig::kPathShinR) + "/Pad_R") != nullptr, k.pads);
        EXPECT_EQ(rendererAt(root, std::string(rig::kPathBat) + "/Handle") != nullptr, k.bat);
        EXPECT_EQ(rendererAt(root, std::string(rig::kPathBat) + "/Blade") != nullptr, k.bat);
    }
    // The keeper's gauntlets are bigger than a batsman's gloves.
    const std::string glove = handR + "/Glove_R";
    // The radius comes from the mesh's own bounds, before any transform. Gauntlets made bigger by
    // scaling their object would not count here; the mesh itself has to be larger.
    const float keeper =
        rendererAt(build(e, CricketerRole::Keeper), glove)->mesh->bounds().radius();
    const float batsman =
        rendererAt(build(e, CricketerRole::Batsman), glove)->mesh->bounds().radius();
    EXPECT_GT(keeper, batsman * 1.15f);
}

TEST(CricketerKit, PiecesWearTheTeamsPicturesSharedAcrossTheSide) {
    engine::Engine e(noWindow());
    engine::Resources& res = e.resources;
    engine::GameObject& mumbai = build(e, CricketerRole::Batsman, "MUMBAI TEAM");
    // The teammate is a fielder, not a second batsman, so the match below shows that the material
    // goes with the team and not with the role.
    engine::GameObject& teammate = build(e, CricketerRole::Fielder, "MUMBAI TEAM");
    engine::GameObject& delhi = build(e, CricketerRole::Fielder, "DELHI TEAM");
    const std::string thigh = std::string(rig::kPathThighL) + "/Thigh Mesh";
    const std::string pad = std::string(rig::kPathShinL) + "/Pad_L";
    const std::string helmet = std::string(rig::kPathHead) + "/Helmet";

    const auto kit = rendererAt(mumbai, thigh)->material;
    ASSERT_TRUE(kit && kit->texture);
    EXPECT_EQ(kit->texture, res.texture(content::teamShirtTexture("MUMBAI TEAM")));
    EXPECT_EQ(rendererAt(mumbai, pad)->material->texture,
              res.texture(content::teamPropsTexture("MUMBAI TEAM")));
    // The helmet is its own material on the props picture, so a scene can retexture it.
    EXPECT_NE(rendererAt(mumbai, helmet)->material, rendererAt(mumbai, pad)->material);
    EXPECT_EQ(rendererAt(mumbai, helmet)->material->texture,
              rendererAt(mumbai, pad)->material->texture);
    // These compare pointers: teammates must hold the very same material object, not two that look
    // equal. Separate copies would fail here even with the same picture.
    EXPECT_EQ(rendererAt(teammate, thigh)->material, kit);
    EXPECT_NE(rendererAt(delhi, thigh)->material, kit);

    // The shirt wraps the whole torso (the number on the back, the badge at the front).
    const auto& chest =
        rendererAt(mumbai, std::string(rig::kPathChest) + "/Chest Mesh")->mesh->data().uvs;
    // The limits start crossed over, so the first coordinate inside the region sets both. A chest
    // mesh with no coordinates would leave hi - lo at -1 and fail the width check below.
    float lo = 1, hi = 0;
    for (const glm::vec2& uv : chest) {
        EXPECT_GE(uv.x, kits::kShirt.u0);
        EXPECT_LE(uv.x, kits::kShirt.u1);
        EXPECT_GE(uv.y, kits::kShirt.v0);
        EXPECT_LE(uv.y, kits::kShirt.v1);
        lo = std::min(lo, uv.x);
        hi = std::max(hi, uv.x);
    }
    EXPECT_GT(hi - lo, 0.9f * (kits::kShirt.u1 - kits::kShirt.u0));

    // A scene's own side materials replace the shared ones.
    CricketerLook look;
    look.team = "MUMBAI TEAM";
    look.kit = engine::makeMaterial(glm::vec4(1.0f));
    look.props = engine::makeMaterial(glm::vec4(1.0f));
    // Only the kit and props are set in this look, so the helmet must still be the side's shared
    // one. That is why it is compared with the Mumbai batsman's.
    engine::GameObject& own = content::buildCricketer(e.world, look, CricketerRole::Keeper);
    EXPECT_EQ(rendererAt(own, thigh)->material, look.kit);
    EXPECT_EQ(rendererAt(own, pad)->material, look.props);
    EXPECT_EQ(rendererAt(own, helmet)->material, rendererAt(mumbai, helmet)->material);
}

TEST(CricketerKit, TheUmpireWearsTheUmpireMaterialWithItsPicture) {
    engine::Engine e(noWindow());
    const engine::MaterialPtr umpire = content::umpireMaterial(e.resources);
    ASSERT_TRUE(umpire);
    EXPECT_EQ(umpire->name, "Materials/Cricket_Umpire_01");
    EXPECT_EQ(content::umpireMaterial(e.resources), umpire); // one cached material
    EXPECT_EQ(umpire->texture, e.resources.texture(content::kUmpireTexture));
    ASSERT_NE(umpire->texture, nullptr);

    // The team is passed on purpose: the umpire must come out in his own material whatever side
    // the look names.
    engine::GameObject& root = build(e, CricketerRole::Umpire, "DELHI TEAM");
    for (std::string_view piece : {"Hips/Pelvis Mesh", "Hips/Spine/Chest/Chest Mesh",
                                   "Hips/Thigh_R/Thigh Mesh", "Hips/Spine/Chest/Neck/Head/Hat"})
        EXPECT_EQ(rendererAt(root, piece)->material, umpire) << piece;
}

// The pictures' average colour over a region, to tell kits apart at a glance.
glm::vec3 averageColor(const engine::Texture& t, const kits::Region& r) {
    glm::vec3 sum(0.0f);
    int n = 0;
    const int x0 = static_cast<int>(r.u0 * t.width()), x1 = static_cast<int>(r.u1 * t.width());
    // Texture coordinates run up the picture while pixel rows run down from its top, so v1 gives
    // the first row. With v0 = 0.5, v1 = 1 and a height of 100, the rows are 0 to 49.
    const int y0 = static_cast<int>((1 - r.v1) * t.height());
    const int y1 = static_cast<int>((1 - r.v0) * t.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Pixels are four bytes each, row after row, and the fourth byte is left out of the
            // average. At width 100, x = 3 and y = 2 start at byte (200 + 3) * 4 = 812.
            const std::uint8_t* p = &t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4];
            sum += glm::vec3(p[0], p[1], p[2]) / 255.0f;
            ++n;
        }
    // A region too small to cover a pixel gives black instead of a division by zero.
    return sum / static_cast<float>(std::max(1, n));
}

TEST(TeamKitPictures, EveryTeamHasItsOwnKitAndProps) {
    engine::Engine e(noWindow());
    std::vector<glm::vec3> looks; // shirt, trousers and helmet colours side by side
    for (const auto& team : builtInTeams()) {
        SCOPED_TRACE(std::string(team.name));
        ASSERT_NE(kits::findTeamKit(team.name), nullptr);
        const engine::TexturePtr shirt = e.resources.texture(content::teamShirtTexture(team.name));
        const engine::TexturePtr props = e.resources.texture(content::teamPropsTexture(team.name));
        ASSERT_TRUE(shirt && props);
        EXPECT_EQ(shirt->width(), kits::kPictureSize);
        EXPECT_EQ(props->height(), kits::kPictureSize);
        looks.push_back(averageColor(*shirt, kits::kShirt));
        looks.push_back(averageColor(*shirt, kits::kTrousers));
        looks.push_back(averageColor(*props, kits::kHelmet));
    }
    // Eight teams with three colours each, team t starting at t * 3. The loops below index by
    // these numbers, so this must stop the test if the count differs; adding a team means changing
    // both 24 and 8.
    ASSERT_EQ(looks.size(), 24u);
    for (std::size_t a = 0; a < 8; ++a)
        for (std::size_t b = a + 1; b < 8; ++b) {
            // The three distances are added up, so two sides may share a colour if the rest sets
            // them apart. With the same shirt and trousers, helmets 0.3 apart are still enough.
            float apart = 0.0f;
            for (std::size_t k = 0; k < 3; ++k)
                apart += glm::length(looks[a * 3 + k] - looks[b * 3 + k]);
            EXPECT_GT(apart, 0.25f) << "kits " << a << " and " << b << " look alike";
        }
    EXPECT_TRUE(e.resources.texture(content::kUmpireTexture));
    EXPECT_EQ(kits::findTeamKit("NOWHERE TEAM"), nullptr);
}

TEST(CricketerBat, IsAFullSizeBatWithTheFaceForward) {
    engine::Engine e(noWindow());
    engine::GameObject& root = build(e, CricketerRole::Batsman);
    engine::MeshRenderer* handle = rendererAt(root, std::string(rig::kPathBat) + "/Handle");
    engine::MeshRenderer* blade = rendererAt(root, std::string(rig::kPathBat) + "/Blade");
    ASSERT_TRUE(handle && blade);
    EXPECT_NEAR(blade->mesh->bounds().size().y, rig::kBladeLength, 1e-3f);
    EXPECT_NEAR(handle->mesh->bounds().size().y, rig::kHandleLength, 1e-3f);
    EXPECT_LT(blade->mesh->bounds().size().x, 0.4f); // 10.8 cm wide at most

    // Handle top to toe, measured in the world: 0.97 m at 0.34 m a unit.
    const engine::Transform& bat = *at(root, rig::kPathBat);
    float top = -1e9f, toe = 1e9f;
    for (engine::MeshRenderer* r : {handle, blade})
        for (const glm::vec3& p : r->mesh->data().positions) {
            // Each vertex goes out to the world through its own piece and back into the bat's
            // space. That counts how the handle and blade are placed on the bat, which their
            // separate mesh bounds cannot show.
            const float along = bat.inverseTransformPoint(r->transform().transformPoint(p)).y;
            top = std::max(top, along);
            toe = std::min(toe, along);
        }
    EXPECT_NEAR(top - toe, rig::kBatLength, 1e-3f);
    EXPECT_NEAR(rig::kBatLength * 0.34f, 0.97f, 0.01f);
    // The grip is in the hand: the handle's top stands just above the bat's origin.
    EXPECT_NEAR(top, rig::kHandleAboveGrip, 1e-3f);
    EXPECT_LT(top, rig::kHandleLength * 0.5f);

    // The sticker is on the face (the front surface, toward the hand's forward), not on
    // the edges.
    const engine::MeshData& mesh = blade->mesh->data();
    const float front = blade->mesh->bounds().max.z;
    int faceTriangles = 0;
    // The first corner stands for the whole triangle. Writing i + 2 < size, not size - 2, keeps an
    // empty index list from wrapping round.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t v = mesh.indices[i];
        const glm::vec2 uv = mesh.uvs[v];
        const bool onSticker = uv.x >= kits::kBlade.u0 && uv.x <= kits::kBlade.u1 &&
                               uv.y >= kits::kBlade.v0 && uv.y <= kits::kBlade.v1;
        // A face triangle must both point forward and lie on the front plane. A forward-leaning
        // surface set further back is therefore not held to the sticker rule.
        if (mesh.normals[v].z > 0.5f && mesh.positions[v].z > front - 1e-4f) {
            ++faceTriangles;
            EXPECT_TRUE(onSticker);
        } else if (std::abs(mesh.normals[v].x) > 0.5f) {
            EXPECT_FALSE(onSticker);
        }
    }
    // Without this, a blade on which no triangle counted as face would pass the loop untested.
    EXPECT_GT(faceTriangles, 0);
}

// Which side of its facing a point is on: > 0 the figure's right.
float sideOf(const engine::GameObject& root, const glm::vec3& point) {
    // The third column is where the figure's local z points in the world, mirror scale included,
    // so a root scaled by -1 on z faces -z. Normalizing takes out the size of the scale but keeps
    // that flip.
    const glm::vec3 forward = glm::normalize(glm::vec3(root.transform().localToWorld()[2]));
    // Facing (0, 0, 1) gives (1, 0, 0) as right; facing (0, 0, -1) gives (-1, 0, 0). A mirrored
    // figure's bat keeps its x of, say, 0.5 but now measures -0.5, on his left.
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    return glm::dot(point - root.transform().position(), right);
}

TEST(LeftHandedCricketer, IsAMirrorImageWithTheBatInTheOtherHand) {
    engine::Engine e(noWindow());
    engine::GameObject& rightHander = build(e, CricketerRole::Batsman);
    engine::GameObject& leftHander = build(e, CricketerRole::Batsman, "CHENNAI TEAM", true);
    EXPECT_EQ(leftHander.transform().localScale(), glm::vec3(1, 1, -1));
    EXPECT_EQ(rightHander.transform().localScale(), glm::vec3(1, 1, 1));

    // Both places are read before the left-hander is turned below, since sideOf needs the bat and
    // the root from the same moment.
    const glm::vec3 rightBat = at(rightHander, rig::kPathBat)->position();
    const glm::vec3 leftBat = at(leftHander, rig::kPathBat)->position();
    EXPECT_GT(sideOf(rightHander, rightBat), 0.3f);
    EXPECT_LT(sideOf(leftHander, leftBat), -0.3f);

    // Turned half round as well, the left-hander faces the way the right-hander does,
    // with his bat on the other side of the world.
    leftHander.transform().setLocalEulerAngles({0, 180.0f, 0});
    const glm::vec3 forward = glm::vec3(leftHander.transform().localToWorld()[2]);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    EXPECT_LT(at(leftHander, rig::kPathBat)->position().x, -0.3f);
    EXPECT_GT(rightBat.x, 0.3f);
}

// A figure's pieces are small: those of one look draw as one merged mesh in world space,
// a left-hander's with his triangles turned back, so every merged triangle still faces
// the way its surface does (its corners run clockwise seen from outside).
TEST(LeftHandedCricketer, DrawsMergedWithHisTrianglesTurnedBackThroughTheMirror) {
    engine::Engine e(noWindow());
    engine::GameObject& rightHander = build(e, CricketerRole::Batsman);
    engine::GameObject& leftHander = build(e, CricketerRole::Batsman, "CHENNAI TEAM", true);
    leftHander.transform().setLocalPosition({4, 0, 0});

    engine::SceneRenderers scene;
    std::vector<engine::MeshRenderer*> rights, lefts;
    rightHander.getComponentsInChildren(rights);
    leftHander.getComponentsInChildren(lefts);
    scene.meshes = rights;
    scene.meshes.insert(scene.meshes.end(), lefts.begin(), lefts.end());

    // The view is centred between the figures at x = 0 and x = 4 and reaches 20 units each way, so
    // neither is culled and the counts below cover both.
    const glm::mat4 view =
        glm::lookAt(glm::vec3(2, 3, -30), glm::vec3(2, 3, 0), glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::ortho(-20.0f, 20.0f, -20.0f, 20.0f, 0.1f, 100.0f);
    engine::DrawList list;
    list.build(scene, engine::Frustum(projection * view), {2, 3, -30}, 0xffffffffu,
               engine::DrawList::Pass::Camera);
    std::size_t pieces = 0, mergedTriangles = 0, facingAway = 0;
    const auto& vertices = list.mergedVertices();
    const auto& indices = list.mergedIndices();
    for (const engine::DrawBatch& b : list.opaque()) {
        // What stays unmerged is counted here and must be very little. None of it may be mirrored,
        // so the left-hander's pieces have to be in the merged mesh.
        if (!b.merged) {
            pieces += b.count;
            EXPECT_FALSE(b.mirrored) << b.mesh->name() << " should have merged";
            continue;
        }
        for (std::size_t t = b.firstIndex; t < b.firstIndex + b.indexCount; t += 3) {
            const auto& a = vertices[indices[t]];
            const auto& c1 = vertices[indices[t + 1]];
            const auto& c2 = vertices[indices[t + 2]];
            // Corners (0,0,0), (1,0,0), (0,1,0) give a face of (0,0,1), along a normal of +z.
            // Mirroring z leaves those corners alone but turns the normal to -z, so the two
            // disagree until two corners are swapped.
            const glm::vec3 face = glm::cross(c1.position - a.position, c2.position - a.position);
            // The length is twice the triangle's area. A sliver near zero has no dependable
            // direction, so it is neither counted nor judged.
            if (glm::length(face) < 1e-6f) continue;
            ++mergedTriangles;
            // Only the sign matters, so the three normals are summed without being normalized.
            if (glm::dot(face, a.normal + c1.normal + c2.normal) < 0.0f) ++facingAway;
        }
    }
    // Two figures' worth of small pieces merged, hardly any left to instance.
    EXPECT_GT(mergedTriangles, 2000u);
    EXPECT_LT(pieces, 4u);
    EXPECT_EQ(facingAway, 0u);
}

} // namespace
