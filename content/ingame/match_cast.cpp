#include "content/ingame/match_cast.h"

#include "content/characters/kit_materials.h"
#include "content/characters/rig.h"
#include "content/ingame/fielding_layouts.h"
#include "content/ingame/ingame_values.h"
#include "content/ingame/keeper_values.h"
#include "content/ingame/scene_parts.h"
#include "content/ingame/stroke_collider_placement.h"
#include "content/ingame/toss_ground.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace content::ingame {
namespace {

using engine::GameObject;
using engine::World;
namespace g = content::stadium;

// The kit a figure wears for its role in the match. The match retextures these when the
// sides are known, so every figure of a role changes with one material.
struct RoleKit {
    engine::MaterialPtr kit, props, helmet;
};

// The role's material "Materials/Match/<role>", dressed like `from` (the team's own). It
// is kept in the resources across matches, so each build dresses it afresh.
engine::MaterialPtr roleMaterial(engine::Resources& resources, const char* role,
                                 const engine::MaterialPtr& from) {
    const std::string name = std::string("Materials/Match/") + role;
    engine::MaterialPtr material = resources.cached<engine::Material>(
        name, [] { return std::make_shared<engine::Material>(); });
    const std::uint64_t serial = material->serial ? material->serial : engine::nextRenderSerial();
    *material = *from;
    material->name = name;
    material->serial = serial;
    return material;
}

struct CastKits {
    RoleKit player, opponent, runner, fielder, keeper;
};

CastKits castKits(engine::Resources& resources, const MatchTeams& teams) {
    const KitMaterials batting = teamKitMaterials(resources, teams.batting);
    const KitMaterials fielding = teamKitMaterials(resources, teams.fielding);
    CastKits k;
    k.player = {roleMaterial(resources, "playerMaterial", batting.kit),
                roleMaterial(resources, "playerPropsMaterial", batting.props),
                roleMaterial(resources, "PlayerhelmetPropsMaterial", batting.helmet)};
    k.opponent = {roleMaterial(resources, "opponentMaterial", fielding.kit),
                  roleMaterial(resources, "opponentPropsMaterial", fielding.props),
                  roleMaterial(resources, "OpponenthelmatePropsmaterial", fielding.helmet)};
    k.runner = {roleMaterial(resources, "RunnerMaterial", batting.kit),
                roleMaterial(resources, "RunnerPropsMaterial", batting.props),
                roleMaterial(resources, "RunnerHelmateMaterial", batting.helmet)};
    k.fielder = {roleMaterial(resources, "fielderMaterial", fielding.kit),
                 roleMaterial(resources, "FielderPropsMaterial", fielding.props), nullptr};
    k.keeper = {k.fielder.kit, k.fielder.props,
                roleMaterial(resources, "WicketkeeperHelmateMaterial", fielding.helmet)};
    return k;
}

GameObject& cricketer(World& world, const std::string& name, const std::string& team,
                      CricketerRole role, engine::Transform* parent = nullptr,
                      const RoleKit& kit = {}) {
    CricketerLook look;
    look.team = team;
    look.name = name;
    look.kit = kit.kit;
    look.props = kit.props;
    look.helmet = kit.helmet;
    // Skin tones vary across the side so the field is not eleven copies.
    look.skinTone = static_cast<float>(std::hash<std::string>{}(name) % 100) / 100.0f;
    GameObject& figure = buildCricketer(world, look, role);
    if (parent) figure.transform().setParent(parent, false);
    return figure;
}

// A person's mass, for the bodies the animation carries.
constexpr float kPlayerMass = 75.0f;

void buildBatsman(World& world, const char* name, const std::string& team, bool active,
                  const RoleKit& kit) {
    GameObject& rig = cricketer(world, name, team, CricketerRole::Batsman, nullptr, kit);
    rig.transform().setLocalPosition(kRightHandIdlePos);
    // Side-on in the stance: the root faces the off side, its -x down the pitch.
    rig.transform().setLocalEulerAngles(kStanceEuler);
    GameObject& body = placeTagged(world, "BatsMan", kBatsmanBodyOffset, &rig.transform());
    addCapsuleCollider(body, kBatsmanBodyRadius, kBatsmanBodyHeight, false);
    addKinematicBody(body, kPlayerMass);
    placeStrokeColliders(world, rig);
    // The bat point: the middle of the blade, where a struck ball leaves from.
    if (auto* bat = rig.transform().find(rig::kPathBat))
        place(world, "BatPoint", {0, -(rig::kHandleLength + 0.55f * rig::kBladeLength), 0}, bat);
    rig.setActive(active);
}

// A fielder: the object tagged "Fielder_Body" carries his pick-up volume; the figure and
// the interception mark are its children.
GameObject& buildFielder(World& world, const std::string& name, const std::string& team,
                         const glm::vec3& at, const RoleKit& kit) {
    GameObject& fielder = place(world, name, at);
    fielder.tag = "Fielder_Body";
    addCapsuleCollider(fielder, kFielderBodyRadius, kFielderBodyHeight, true);
    addKinematicBody(fielder, kPlayerMass);
    GameObject& figure =
        cricketer(world, name + " Figure", team, CricketerRole::Fielder, &fielder.transform(), kit);
    if (auto* hand = figure.transform().find(rig::kPathHandR)) {
        GameObject& ball = place(world, "HandBall", {0, -0.25f, 0.1f}, hand);
        ball.setActive(false);
    }
    placeTagged(world, "NearPointToBall", {0, 0, 0}, &fielder.transform());
    fielder.transform().lookAt({0, 0, g::kStumpsZ}); // facing the striker
    return fielder;
}

// The keeper's marks: his facing at spawn, the throw-taking spot behind the stumps, the
// two stumping stances and the ball in his right glove.
void buildKeeperMarks(World& world, GameObject& figure) {
    namespace k = content::ingame::keeper;
    const glm::vec3 facing{0, k::kFacingYaw, 0};
    place(world, k::kIdlePositionName, kKeeperRightHand).transform().setLocalEulerAngles(facing);
    place(world, k::kStumpPositionName, k::kStumpPosition).transform().setLocalEulerAngles(facing);
    place(world, k::kRightStumpingName, k::kRightStumpingPosition)
        .transform()
        .setLocalEulerAngles(facing);
    place(world, k::kLeftStumpingName, k::kLeftStumpingPosition)
        .transform()
        .setLocalEulerAngles(facing);
    if (auto* hand = figure.transform().find(rig::kPathHandR))
        place(world, k::kGloveBallName, {0, -0.3f, 0.1f}, hand).setActive(false);
}

void buildKeeper(World& world, const std::string& team, const RoleKit& kit) {
    GameObject& keeper =
        cricketer(world, "WicketKeeper", team, CricketerRole::Keeper, nullptr, kit);
    keeper.transform().setLocalPosition(kKeeperRightHand);
    keeper.transform().setLocalEulerAngles({0, 180, 0});
    GameObject& body =
        placeTagged(world, "Wk_Body", {0, kKeeperBodySize.y * 0.5f, 0}, &keeper.transform());
    addBoxTrigger(body, kKeeperBodySize);
    addKinematicBody(body, kPlayerMass);
    // In the keeper's frame +z is toward the bowler and +x is his right: a right-hander's
    // off side.
    GameObject& gloves = placeTagged(world, "WK_catchPos", kKeeperCatchOffset * glm::vec3(1, 1, -1),
                                     &keeper.transform());
    addBoxCollider(gloves, kKeeperCatchSize, true, kKeeperCatchCenter);
    struct Zone {
        const char* name;
        glm::vec3 center;
    };
    const float w = kKeeperZoneWidth, h = kKeeperZoneHeight * 0.5f, z = kKeeperZoneZ;
    const std::array<Zone, 5> zones{{{"WK_OFF_SIDE", {w, h, z}},
                                     {"WK_FRONT_SIDE", {0, h, z}},
                                     {"WK_LEG_SIDE", {-w, h, z}},
                                     {"WK_LONG_OFF_SIDE", {2.5f * w, h, z}},
                                     {"WK_LONG_LEG_SIDE", {-2.5f * w, h, z}}}};
    GameObject& zoneRoot = place(world, "WK_TakeZones", {0, 0, 0}, &keeper.transform());
    for (const Zone& z : zones) {
        GameObject& zone = place(world, z.name, z.center, &zoneRoot.transform());
        zone.layer = kKeeperZoneLayer;
        // The front zone is one glove-width across, the side zones the next, and the long
        // takes (a dive) twice that beyond them.
        const bool longTake = std::string_view(z.name).starts_with("WK_LONG");
        addBoxTrigger(zone, {longTake ? 2 * w : w, 2 * h, 1.0f});
    }
    GameObject& rh = place(world, "WK_RightSidePosition", kKeeperRightHand);
    GameObject& lh = place(world, "WK_LeftSidePosition", kKeeperLeftHand);
    rh.transform().setLocalEulerAngles({0, 180, 0});
    lh.transform().setLocalEulerAngles({0, 180, 0});
    buildKeeperMarks(world, keeper);
}

// The toss umpire's coin: a gold disc below his root that plays its own flight (the
// scene makes it show itself only while it is in the air).
void addTossCoin(World& world, GameObject& umpire) {
    GameObject& coin = place(world, "Toss_Coin", {0, 0, 0}, &umpire.transform());
    auto gold = engine::makeMaterial({0.93f, 0.74f, 0.25f, 1});
    gold->specular = 0.6f;
    coin.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(engine::shapes::cylinder(0.3f, 0.05f, 20), "toss coin"), gold);
    auto& animation = coin.addComponent<engine::Animation>();
    if (engine::AnimationClipPtr clip =
            engine::loadAnimationClip(world.engine().resources, "AnimationClips/Toss_Coin")) {
        animation.addClip(clip, "Toss_Coin");
        animation.defaultClip = "Toss_Coin";
    }
}

void buildLayouts(World& world, float ropeRadius) {
    for (int i = 0; i < kFieldingLayoutCount; ++i) {
        const FieldingLayout& layout = fieldingLayouts()[i];
        GameObject& object = place(world, fieldingLayoutObjectName(i), {0, 0, 0});
        for (int k = 0; k < kFieldersPerLayout; ++k)
            place(world, "Position " + std::to_string(k + 1),
                  placeForRope(layout.positions[k], ropeRadius), &object.transform());
    }
}

} // namespace

std::vector<TossFigurePrefab> tossFigurePrefabs(const MatchTeams& teams,
                                                const StadiumLook& ground) {
    std::vector<TossFigurePrefab> prefabs;
    auto figure = [&](const char* prefab, const char* name, std::string team, CricketerRole role,
                      glm::vec3 at, float yaw, std::optional<TossGroundLook> plain = {}) {
        prefabs.push_back({prefab, [=](World& world) -> GameObject& {
                               GameObject& f = cricketer(world, name, team, role);
                               if (role == CricketerRole::Umpire) addTossCoin(world, f);
                               f.transform().setLocalPosition(at);
                               f.transform().setLocalEulerAngles({0, yaw, 0});
                               if (plain) addTossGround(world, f, *plain);
                               return f;
                           }});
    };
    // The captains face each other across the umpire, who faces the toss camera; the
    // umpire brings the grass they stand on.
    figure("Toss/Toss - Umpire", "Toss - Umpire(Clone)", "", CricketerRole::Umpire, kTossUmpire,
           180, makeTossGroundLook(ground));
    figure("Toss/Toss - Player_Captain", "Toss - Player_Captain(Clone)", teams.batting,
           CricketerRole::TossFigure, kTossPlayerCaptain, 120);
    figure("Toss/Toss -Opponent_Captain", "Toss -Opponent_Captain(Clone)", teams.fielding,
           CricketerRole::TossFigure, kTossOpponentCaptain, 240);
    return prefabs;
}

void buildMatchCast(World& world, const MatchTeams& teams, float ropeRadius) {
    const CastKits kits = castKits(world.engine().resources, teams);
    buildBatsman(world, kPlayerBatsman, teams.batting, true, kits.player);
    buildBatsman(world, kOpponentBatsman, teams.fielding, false, kits.opponent);

    // The slow-motion replay of a lofted stroke: a second striker the replay shows (with the
    // match frozen) in place of the live one.
    GameObject& replay =
        cricketer(world, "Batsman_SlowMotion", teams.batting, CricketerRole::Batsman, nullptr,
                  kits.runner); // dressed as the batting side, like the runner
    replay.transform().setLocalPosition(kRightHandIdlePos);
    replay.transform().setLocalEulerAngles(kStanceEuler);
    replay.setActive(false);

    GameObject& runner =
        cricketer(world, "Runner", teams.batting, CricketerRole::Runner, nullptr, kits.runner);
    runner.transform().setLocalPosition(kRunnerPos);

    // The bowler object runs the path of his run-up; the figure below it plays the limbs.
    GameObject& bowler = place(world, "Bowler", kBowlerMark);
    GameObject& bowlerFigure = cricketer(world, "Bowler Figure", teams.fielding,
                                         CricketerRole::Bowler, &bowler.transform(), kits.fielder);
    if (auto* hand = bowlerFigure.transform().find(rig::kPathHandR)) {
        GameObject& inHand = place(world, "BallReleasePosition", {0, -0.25f, 0.1f}, hand);
        auto look = engine::makeMaterial({0.74f, 0.06f, 0.05f, 1});
        inHand.addComponent<engine::MeshRenderer>(
            engine::Mesh::create(engine::shapes::sphere(kBallRadius, 12, 8), "ball in hand"), look);
    }

    // The bowler-fielder takes over from the bowler after the follow-through; until then
    // the bowler's figure is the one on show.
    GameObject& bowlerFielder =
        buildFielder(world, "BowlerFielder", teams.fielding, kBowlerFielderPos, kits.fielder);
    if (auto* figure = bowlerFielder.transform().find("BowlerFielder Figure"))
        figure->gameObject().setActive(false);

    const FieldingLayout& normal = fieldingLayouts()[10]; // "Normal 1", right-hander
    for (int k = 0; k < kFieldersPerLayout; ++k)
        buildFielder(world, "Fielder " + std::to_string(k + 1), teams.fielding,
                     placeForRope(normal.positions[k], ropeRadius), kits.fielder);

    buildKeeper(world, teams.fielding, kits.keeper);

    GameObject& umpire = cricketer(world, "Umpire", "", CricketerRole::Umpire);
    umpire.transform().setLocalPosition(kUmpirePos);

    buildLayouts(world, ropeRadius);
}

} // namespace content::ingame
