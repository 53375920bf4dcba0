// Builds a cricketer: the bone chain of rig.h, a mesh piece below each bone, and the
// role's kit. Pieces are children named "<what> Mesh" so they never shadow a bone name.
#include "content/characters/figure_meshes.h"
#include "content/characters/kit_materials.h"
#include "content/characters/rig.h"
#include "platform/app/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>

namespace content {
namespace {

using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshData;
using engine::Transform;
namespace shapes = engine::shapes;
using figure::inRegion;
using figure::scaled;

// Mirrors a left-side position to the right side.
glm::vec3 right(glm::vec3 left) {
    // Only x changes sign, so this holds for offsets in the space of an unrotated parent. Bones
    // are created without a rotation, so the upper arm's offset within its shoulder can be
    // mirrored the same way as the shoulder's within the chest.
    return {-left.x, left.y, left.z};
}

// Decides three things at once: the helmet, both gloves and both leg pads. A role added here gets
// them all.
bool wearsPads(CricketerRole role) {
    return role == CricketerRole::Batsman || role == CricketerRole::Runner ||
           role == CricketerRole::Keeper;
}
// Narrower than wearsPads: the keeper has pads and gloves but no bat.
bool carriesBat(CricketerRole role) {
    return role == CricketerRole::Batsman || role == CricketerRole::Runner;
}
bool wearsCap(CricketerRole role) {
    return role == CricketerRole::Bowler || role == CricketerRole::Fielder;
}

// Builds one figure. The constructor settles every material first, then build() walks down the
// skeleton, making each bone before the pieces and bones that hang from it, because a child needs
// its parent's Transform.
class FigureBuilder {
  public:
    FigureBuilder(engine::World& world, const CricketerLook& look, CricketerRole role)
        : world_(world), resources_(world.engine().resources), role_(role),
          skinTint_(skinColor(look.skinTone)) {
        // The umpire ignores the look's team and material overrides. The props and helmet slots
        // get his coat material too, so no slot is left unset whatever the role.
        if (role == CricketerRole::Umpire) {
            kit_ = umpireMaterial(resources_);
            props_ = helmet_ = kit_;
        } else {
            const KitMaterials team = teamKitMaterials(resources_, look.team);
            // Each slot falls back on its own: a look that sets only a helmet still takes its kit
            // and props from the team.
            kit_ = look.kit ? look.kit : team.kit;
            props_ = look.props ? look.props : team.props;
            helmet_ = look.helmet ? look.helmet : team.helmet;
        }
        skin_ = skinMaterial(resources_);
        hair_ = hairMaterial(resources_);
    }

    // The root carries no mesh of its own; it places, turns and scales the whole figure. The
    // returned object outlives this builder, which buildCricketer uses only as a temporary.
    GameObject& build(const std::string& name) {
        GameObject& root = world_.createObject(name);
        Transform& hips = bone(root.transform(), rig::kHips, rig::kHipsAt);
        body(hips);
        return root;
    }

  private:
    // The position is relative to the parent bone, not to the root, so moving or turning a bone
    // carries everything below it along.
    Transform& bone(Transform& parent, std::string_view name, const glm::vec3& at) {
        GameObject& object = world_.createObject(std::string(name), &parent);
        object.transform().setLocalPosition(at);
        return object.transform();
    }

    // `buildMesh(far)` makes the piece, or its coarser copy for a figure far away.
    engine::MeshRenderer& piece(Transform& parent, std::string name, const glm::vec3& at,
                                const std::string& meshKey,
                                const std::function<MeshData(bool far)>& buildMesh,
                                const MaterialPtr& material) {
        GameObject& object = world_.createObject(std::move(name), &parent);
        object.transform().setLocalPosition(at);
        // The key alone identifies the shared mesh, so anything that changes a piece's shape or
        // its picture region must also change its key. With one key for two shapes, both figures
        // would get whichever was built first.
        auto& renderer = object.addComponent<engine::MeshRenderer>(
            figure::cachedMesh(resources_, meshKey, [&] { return buildMesh(false); }), material);
        // The suffix keeps the coarse copy apart from the full one in the same cache.
        renderer.farMesh =
            figure::cachedMesh(resources_, meshKey + " far", [&] { return buildMesh(true); });
        // The height of the whole figure, not of the piece, so a nose and a chest carry the same
        // value.
        renderer.farSize = rig::kFigureHeight;
        return renderer;
    }
    void skinPiece(Transform& parent, std::string name, const glm::vec3& at,
                   const std::string& meshKey, const std::function<MeshData(bool far)>& buildMesh) {
        // The tint is set on this renderer and not on the skin material, which all figures share;
        // figures of different skin tones can therefore use one material.
        piece(parent, std::move(name), at, meshKey, buildMesh, skin_).tint = skinTint_;
    }

    bool umpire() const { return role_ == CricketerRole::Umpire; }

    // The trunk is a chain of hips, spine, chest, neck and head. The arms hang from the chest and
    // the legs from the hips, so bending the spine carries the arms and head but leaves the legs
    // in place.
    void body(Transform& hips) {
        // The umpire's coat hangs over his hips; everyone else shows trousers there.
        const kits::Region hipsRegion =
            umpire() ? kits::Region{0.0f, 0.5f, 0.5f, 0.62f} : kits::kTrousers;
        // Both variants have the same shape, but the region is baked into the mesh's uvs, so the
        // umpire's needs its own key or he and the players would share one picture region.
        piece(
            hips, "Pelvis Mesh", {0, 0.02f, 0}, umpire() ? "coat hem" : "pelvis",
            [hipsRegion](bool far) {
                // The scale flattens the body front to back: a radius of 0.44 becomes about 0.49
                // to the sides and 0.35 in depth.
                return inRegion(scaled(shapes::capsule(0.44f, 1.0f, far ? 6 : 10, far ? 1 : 3),
                                       {1.12f, 1, 0.8f}),
                                hipsRegion);
            },
            kit_);

        Transform& spine = bone(hips, rig::kSpine, rig::kSpineAt);
        piece(
            spine, "Waist Mesh", {0, 0.35f, 0}, "waist",
            [](bool far) {
                return inRegion(scaled(shapes::capsule(0.43f, 1.0f, far ? 6 : 10, far ? 1 : 3),
                                       {1.12f, 1, 0.78f}),
                                {0.0f, 0.5f, 0.5f, 0.78f});
            },
            kit_);
        Transform& chest = bone(spine, rig::kChest, rig::kChestAt);
        piece(
            chest, "Chest Mesh", {0, 0.3f, 0}, "chest",
            [](bool far) {
                return inRegion(scaled(shapes::capsule(0.48f, 1.15f, far ? 7 : 12, far ? 1 : 3),
                                       {1.18f, 1, 0.8f}),
                                {0.0f, 0.7f, 0.5f, 1.0f});
            },
            kit_);

        Transform& neck = bone(chest, rig::kNeck, rig::kNeckAt);
        skinPiece(neck, "Neck Mesh", {0, 0.1f, 0}, "neck",
                  [](bool far) { return shapes::capsule(0.15f, 0.5f, far ? 5 : 8, far ? 1 : 2); });
        head(bone(neck, rig::kHead, rig::kHeadAt));

        arm(chest, rig::kShoulderL, rig::kUpperArmL, rig::kForearmL, rig::kHandL, rig::kShoulderLAt,
            rig::kUpperArmLAt, false);
        // Only the shoulder and upper arm offsets are mirrored here; from the elbow down, arm()
        // uses the same offsets for both sides.
        arm(chest, rig::kShoulderR, rig::kUpperArmR, rig::kForearmR, rig::kHandR,
            right(rig::kShoulderLAt), right(rig::kUpperArmLAt), true);

        leg(hips, rig::kThighL, rig::kShinL, rig::kFootL, rig::kThighLAt, rig::kPadL);
        leg(hips, rig::kThighR, rig::kShinR, rig::kFootR, right(rig::kThighLAt), rig::kPadR);
    }

    void head(Transform& head) {
        skinPiece(head, "Face Mesh", {0, 0.3f, 0.02f}, "face", [](bool far) {
            return scaled(shapes::sphere(0.33f, far ? 6 : 12, far ? 4 : 9), {0.92f, 1.08f, 1.0f});
        });
        skinPiece(head, "Nose Mesh", {0, 0.26f, 0.33f}, "nose", [](bool far) {
            return shapes::box({0.08f, 0.13f, 0.09f});
        });
        // Both eyes share one mesh and borrow the hair material, which serves for eyes as well.
        for (float x : {-0.115f, 0.115f})
            piece(
                head, "Eye Mesh", {x, 0.34f, 0.3f}, "eye",
                [](bool far) { return shapes::sphere(0.045f, far ? 4 : 6, far ? 2 : 4); }, hair_)
                .castShadows = false;
        // In front the hair's edge is level at y = 0.1; behind the centre it drops by 0.6 per unit
        // of depth, so at z = -0.3 it lies at 0.1 - 0.18 = -0.08.
        piece(
            head, "Hair Mesh", {0, 0.32f, -0.02f}, "hair",
            [](bool far) {
                // Over the crown and down the back, clear of the forehead.
                return figure::clipped(
                    shapes::sphere(0.35f, far ? 6 : 12, far ? 4 : 9),
                    [](const glm::vec3& p) { return p.y > 0.1f - (p.z < 0 ? -p.z * 0.6f : 0.0f); });
            },
            hair_);

        // At most one kind of headgear is added, over the hair; a role that matches no branch
        // stays bare-headed.
        if (wearsPads(role_))
            helmet(head);
        else if (wearsCap(role_))
            cap(head);
        else if (umpire())
            hat(head);
    }

    void helmet(Transform& head) {
        auto& shell = piece(
            head, std::string(rig::kHelmet), {0, 0.34f, -0.01f}, "helmet",
            [](bool far) {
                // The cut slopes with z: at z = 0.4 the rim is at -0.1 + 0.18 = 0.08, at z = -0.4
                // it is at -0.28. The dome is scaled before it is clipped, so these heights are
                // those of the finished helmet.
                constexpr float r = 0.4f;
                // The rim rides over the brow at the front, down to the
                // nape at the back.
                MeshData dome = figure::clipped(
                    scaled(shapes::sphere(r, far ? 7 : 14, far ? 4 : 9), {1.0f, 0.92f, 1.08f}),
                    [](const glm::vec3& p) { return p.y > -0.1f + 0.18f * p.z / r; });
                MeshData out = inRegion(std::move(dome), kits::kHelmet);
                // The peak is centred at z = 0.44, just past the dome's front at 0.4 * 1.08 =
                // 0.432, so it overlaps the shell and leaves no gap.
                out.append(inRegion(shapes::box({0.5f, 0.04f, 0.2f}), kits::kHelmet),
                           glm::translate(glm::mat4(1.0f), {0, 0.06f, 0.44f}));
                return out;
            },
            helmet_);
        // A child of the shell, so it follows the helmet if that is moved. It needs no offset
        // because the mesh is already modelled in front of the head, and near and far use the same
        // bars.
        piece(
            shell.transform(), "Grille", {0, 0, 0}, "grille",
            [](bool) { return figure::grilleMesh(); }, helmet_);
    }

    void cap(Transform& head) {
        piece(
            head, std::string(rig::kCap), {0, 0.33f, 0}, "cap",
            [](bool far) {
                // The rim is almost level, from 0.08 at the front (z = r) to -0.04 at the back,
                // much flatter than the helmet's.
                constexpr float r = 0.36f;
                MeshData crown = figure::clipped(
                    shapes::sphere(r, far ? 6 : 12, far ? 4 : 9),
                    [](const glm::vec3& p) { return p.y > 0.02f + 0.06f * p.z / r; });
                // Crown and peak are mapped to their regions before they are joined. Mapping the
                // joined mesh would squeeze both into one region and lose the peak's separate
                // colour.
                MeshData out = inRegion(std::move(crown), kits::kCap);
                // The rotation applies first, about the peak's own centre, and the move second, so
                // the front edge dips by 12 degrees. In the other order the peak would swing
                // around the head's centre.
                const glm::mat4 peak =
                    glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.07f, 0.44f}),
                                glm::radians(12.0f), {1, 0, 0});
                out.append(inRegion(shapes::box({0.46f, 0.03f, 0.3f}), kits::kCollar), peak);
                return out;
            },
            kit_);
    }

    void hat(Transform& head) {
        piece(
            head, std::string(rig::kHat), {0, 0.36f, 0}, "umpire hat",
            [](bool far) {
                // The crown is cut slightly below y = 0, where the brim sits, so the brim hides
                // the cut edge.
                MeshData crown = figure::clipped(
                    scaled(shapes::sphere(0.37f, far ? 6 : 12, far ? 4 : 9), {1, 0.9f, 1}),
                    [](const glm::vec3& p) { return p.y > -0.02f; });
                MeshData out = inRegion(std::move(crown), kits::kCap);
                out.append(inRegion(shapes::cylinder(0.62f, 0.03f, far ? 8 : 16), kits::kCollar),
                           glm::translate(glm::mat4(1.0f), {0, 0.0f, 0}));
                return out;
            },
            kit_);
    }

    void arm(Transform& chest, std::string_view shoulderName, std::string_view upperName,
             std::string_view forearmName, std::string_view handName, const glm::vec3& shoulderAt,
             const glm::vec3& upperAt, bool rightSide) {
        // The shoulder bone has no piece directly on it; the deltoid hangs from the upper arm and
        // so turns with either bone.
        Transform& shoulder = bone(chest, shoulderName, shoulderAt);
        Transform& upper = bone(shoulder, upperName, upperAt);
        piece(
            upper, "Shoulder Mesh", {0, -0.02f, 0}, "deltoid",
            [](bool far) {
                return inRegion(shapes::sphere(0.19f, far ? 4 : 8, far ? 3 : 6),
                                {0.5f, 0.9f, 0.75f, 1.0f});
            },
            kit_);
        // A limb bone sits at its joint, so the piece is shifted down to run along the limb from
        // there; the forearm, thigh and shin do likewise.
        piece(
            upper, "UpperArm Mesh", {0, -0.42f, 0}, "upper arm",
            [](bool far) {
                return inRegion(shapes::capsule(0.17f, 1.0f, far ? 5 : 8, far ? 1 : 2),
                                kits::kSleeve);
            },
            kit_);

        Transform& forearm = bone(upper, forearmName, rig::kForearmAt);
        // Bare and sleeved forearms share an object name but not a key or material. The sleeve is
        // a little thicker, 0.145 against 0.135.
        if (umpire())
            piece(
                forearm, "Forearm Mesh", {0, -0.4f, 0}, "long sleeve",
                [](bool far) {
                    return inRegion(shapes::capsule(0.145f, 0.9f, far ? 5 : 8, far ? 1 : 2),
                                    kits::kCuff);
                },
                kit_);
        else
            skinPiece(forearm, "Forearm Mesh", {0, -0.4f, 0}, "forearm", [](bool far) {
                return shapes::capsule(0.135f, 0.9f, far ? 5 : 8, far ? 1 : 2);
            });

        Transform& hand = bone(forearm, handName, rig::kHandAt);
        skinPiece(hand, "Hand Mesh", {0, -0.17f, 0}, "hand", [](bool far) {
            return scaled(shapes::sphere(0.15f, far ? 4 : 8, far ? 3 : 6), {0.75f, 1.3f, 0.95f});
        });
        if (wearsPads(role_)) {
            const bool keeper = role_ == CricketerRole::Keeper;
            // The glove goes over the hand piece, at the same offset but larger, so the hand stays
            // inside. The side only picks the name: left and right share one mesh, while keeper
            // and batting gloves need separate keys because their shapes differ.
            piece(
                hand, std::string(rightSide ? rig::kGloveR : rig::kGloveL), {0, -0.17f, 0},
                keeper ? "keeper glove" : "batting glove",
                [keeper](bool far) {
                    const float r = keeper ? 0.25f : 0.19f;
                    const glm::vec3 s =
                        keeper ? glm::vec3(1.1f, 1, 1.3f) : glm::vec3(0.9f, 1, 1.1f);
                    return inRegion(
                        scaled(shapes::capsule(r, keeper ? 0.64f : 0.52f, far ? 5 : 8, far ? 1 : 2),
                               s),
                        kits::kGlove);
                },
                props_);
        }
        // Only the right hand gets a bat bone; the left hand can meet the handle only through the
        // pose.
        if (rightSide && carriesBat(role_)) bat(hand);
    }

    void bat(Transform& hand) {
        Transform& bat = bone(hand, rig::kBat, rig::kBatAt);
        // The handle's top stands above the grip; the blade runs on from its foot.
        constexpr float handleTop = rig::kHandleAboveGrip;
        // Heights are measured from the bat bone, at the grip. The handle is centred between its
        // top and foot, and the blade half its length below the foot, so the two meet exactly even
        // if the lengths in rig.h change.
        const float handleFoot = handleTop - rig::kHandleLength;
        piece(
            bat, std::string(rig::kBatHandle), {0, (handleTop + handleFoot) * 0.5f, 0},
            "bat handle",
            [](bool far) {
                return inRegion(shapes::cylinder(0.065f, rig::kHandleLength, far ? 5 : 10),
                                kits::kGrip);
            },
            props_);
        piece(
            bat, std::string(rig::kBatBlade), {0, handleFoot - rig::kBladeLength * 0.5f, 0},
            "bat blade", [](bool) { return figure::bladeMesh(); }, props_);
    }

    void leg(Transform& hips, std::string_view thighName, std::string_view shinName,
             std::string_view footName, const glm::vec3& thighAt, std::string_view padName) {
        Transform& thigh = bone(hips, thighName, thighAt);
        piece(
            thigh, "Thigh Mesh", {0, -0.6f, 0}, "thigh",
            [](bool far) {
                return inRegion(shapes::capsule(0.25f, 1.45f, far ? 5 : 8, far ? 1 : 2),
                                kits::kTrousers);
            },
            kit_);
        Transform& shin = bone(thigh, shinName, rig::kShinAt);
        piece(
            shin, "Shin Mesh", {0, -0.58f, 0}, "shin",
            [](bool far) {
                return inRegion(shapes::capsule(0.19f, 1.35f, far ? 5 : 8, far ? 1 : 2),
                                kits::kTrousers);
            },
            kit_);
        // The pad hangs from the shin, so it follows the lower leg when the knee bends. It is
        // moved forward by 0.07: a batting pad reaches 0.25 * 0.85 + 0.07, about 0.28, in front
        // but only 0.14 behind, where the shin's 0.19 still shows.
        if (wearsPads(role_)) {
            const bool keeper = role_ == CricketerRole::Keeper;
            piece(
                shin, std::string(padName), {0, -0.5f, 0.07f}, keeper ? "keeper pad" : "pad",
                [keeper](bool far) {
                    return inRegion(scaled(shapes::capsule(keeper ? 0.23f : 0.25f,
                                                           keeper ? 1.45f : 1.62f, 10, 2),
                                           {1.2f, 1, 0.85f}),
                                    kits::kPad);
                },
                props_);
        }
        Transform& foot = bone(shin, footName, rig::kFootAt);
        // The boot is centred ahead of the ankle so that more of it points to the toes. A box has
        // nothing to simplify, so both copies are alike.
        piece(
            foot, "Boot Mesh", {0, -0.08f, 0.14f}, "boot",
            [](bool far) {
                return inRegion(shapes::box({0.3f, 0.24f, 0.72f}), kits::kShoes);
            },
            kit_);
    }

    // Held by reference, so the world and its engine must outlive the builder.
    engine::World& world_;
    engine::Resources& resources_;
    CricketerRole role_;
    glm::vec4 skinTint_;
    // The kit covers clothes, boots, cap and umpire's hat; the props cover pads, gloves and bat;
    // the helmet material also covers the grille.
    MaterialPtr kit_, props_, helmet_, skin_, hair_;
};

} // namespace

GameObject& buildCricketer(engine::World& world, const CricketerLook& look, CricketerRole role) {
    GameObject& root = FigureBuilder(world, look, role).build(look.name);
    // Mirroring z swaps front and back while left and right keep their x, which reverses the
    // body's handedness: the bat stays on the bone named as the right hand but now reads as held
    // in the left. Everything parented to the root is mirrored with it, and setting another scale
    // on the root later must keep the negative z.
    if (look.leftHanded) root.transform().setLocalScale({1, 1, -1});
    return root;
}

} // namespace content
