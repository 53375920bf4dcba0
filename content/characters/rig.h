#pragma once
// The cricketer: a low-poly articulated figure of primitive meshes, one object per bone,
// dressed for its role in a team's kit.
//
// The root stands at the feet, faces local +z and is about 5.3 units (1.8 m) tall. Every
// bone's rest pose is a zero local rotation: standing upright with the arms hanging, so
// clips rotate bones from there. Bones are found by path from the root, e.g.
//   root.transform().find("Hips/Spine/Chest/Shoulder_R/UpperArm_R")
// (the constants below, joined with '/'; kPath* give the full paths).
//
// Left-handers are the same figure mirrored: the root's local scale z is -1, and the
// same clips play on it. That mirror also turns the figure to face local -z, so a scene
// that wants a left-hander facing the same way as a right-hander adds half a turn about
// y to the root (half a turn with scale z -1 is a mirror across x: same facing, hands
// swapped sides).
//
// The figure faces local +z with its right at +x (the world's right): the _R bones sit
// at +x, the _L at -x.
// The bat hangs from Hand_R in the rest pose. Its origin is the grip, 0.3 below the top
// of the handle; the blade runs on down the hand's -y to the toe, its face toward the
// hand's +z. With the arms hanging the toe would be below the feet; the stance clips
// lift it.
//
//   content::CricketerLook look;
//   look.team = "MUMBAI TEAM";
//   auto& batsman = content::buildCricketer(world, look, content::CricketerRole::Batsman);
//   batsman.transform().setLocalPosition(stancePoint);
//   batsman.transform().setLocalEulerAngles({0, 180, 0}); // facing the bowler, along -z
// (a left-hander takes no half turn: his mirror already faces him along -z).
//
// The umpire wears "Materials/Cricket_Umpire_01" whatever the look's team and materials.
#include "platform/render/material.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

enum class CricketerRole {
    Batsman = 0,   // pads, gloves, helmet with grille, bat
    Runner = 1,    // the non-striker: same kit as the batsman
    Bowler = 2,    // team shirt, trousers, cap
    Fielder = 3,   // team shirt, trousers, cap
    Keeper = 4,    // pads, big gloves, helmet
    Umpire = 5,    // white coat, black trousers, hat
    TossFigure = 6 // the captain at the toss: team shirt, trousers, no cap
};

struct CricketerLook {
    std::string team = "CHENNAI TEAM"; // one of the game's eight team names
    std::string name = "Cricketer";    // the root object's name
    bool leftHanded = false;           // mirrors the figure (root scale z = -1)
    float skinTone = 0.5f;             // 0 light .. 1 dark
    // The kit's materials. None: the team's shared ones (teamKitMaterials in
    // kit_materials.h), textured from its pictures. A scene that retextures a side's kit
    // at run time passes its own and changes their texture later.
    engine::MaterialPtr kit;    // shirt, sleeves, trousers, cap, shoes: "Team/<team>"
    engine::MaterialPtr props;  // pads, gloves, bat: "Props/<team>"
    engine::MaterialPtr helmet; // the helmet and grille: "Props/<team>" too
};

namespace rig {
// Bone object names.
inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kSpine = "Spine";
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kNeck = "Neck";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kShoulderL = "Shoulder_L";
inline constexpr std::string_view kUpperArmL = "UpperArm_L";
inline constexpr std::string_view kForearmL = "Forearm_L";
inline constexpr std::string_view kHandL = "Hand_L";
inline constexpr std::string_view kShoulderR = "Shoulder_R";
inline constexpr std::string_view kUpperArmR = "UpperArm_R";
inline constexpr std::string_view kForearmR = "Forearm_R";
inline constexpr std::string_view kHandR = "Hand_R";
inline constexpr std::string_view kThighL = "Thigh_L";
inline constexpr std::string_view kShinL = "Shin_L";
inline constexpr std::string_view kFootL = "Foot_L";
inline constexpr std::string_view kThighR = "Thigh_R";
inline constexpr std::string_view kShinR = "Shin_R";
inline constexpr std::string_view kFootR = "Foot_R";

// Kit object names (children of the bone named in the comment).
inline constexpr std::string_view kHelmet = "Helmet";    // Head: batsmen, runner, keeper
inline constexpr std::string_view kCap = "Cap";          // Head: bowler, fielders
inline constexpr std::string_view kHat = "Hat";          // Head: umpire
inline constexpr std::string_view kGloveL = "Glove_L";   // Hand_L: batsmen, runner, keeper
inline constexpr std::string_view kGloveR = "Glove_R";   // Hand_R
inline constexpr std::string_view kPadL = "Pad_L";       // Shin_L: batsmen, runner, keeper
inline constexpr std::string_view kPadR = "Pad_R";       // Shin_R
inline constexpr std::string_view kBat = "Bat";          // Hand_R: batsmen, runner
inline constexpr std::string_view kBatHandle = "Handle"; // Bat
inline constexpr std::string_view kBatBlade = "Blade";   // Bat

// Full paths from the root, for clips and look-ups.
inline constexpr std::string_view kPathHips = "Hips";
inline constexpr std::string_view kPathSpine = "Hips/Spine";
inline constexpr std::string_view kPathChest = "Hips/Spine/Chest";
inline constexpr std::string_view kPathNeck = "Hips/Spine/Chest/Neck";
inline constexpr std::string_view kPathHead = "Hips/Spine/Chest/Neck/Head";
inline constexpr std::string_view kPathShoulderL = "Hips/Spine/Chest/Shoulder_L";
inline constexpr std::string_view kPathUpperArmL = "Hips/Spine/Chest/Shoulder_L/UpperArm_L";
inline constexpr std::string_view kPathForearmL =
    "Hips/Spine/Chest/Shoulder_L/UpperArm_L/Forearm_L";
inline constexpr std::string_view kPathHandL =
    "Hips/Spine/Chest/Shoulder_L/UpperArm_L/Forearm_L/Hand_L";
inline constexpr std::string_view kPathShoulderR = "Hips/Spine/Chest/Shoulder_R";
inline constexpr std::string_view kPathUpperArmR = "Hips/Spine/Chest/Shoulder_R/UpperArm_R";
inline constexpr std::string_view kPathForearmR =
    "Hips/Spine/Chest/Shoulder_R/UpperArm_R/Forearm_R";
inline constexpr std::string_view kPathHandR =
    "Hips/Spine/Chest/Shoulder_R/UpperArm_R/Forearm_R/Hand_R";
inline constexpr std::string_view kPathBat =
    "Hips/Spine/Chest/Shoulder_R/UpperArm_R/Forearm_R/Hand_R/Bat";
inline constexpr std::string_view kPathThighL = "Hips/Thigh_L";
inline constexpr std::string_view kPathShinL = "Hips/Thigh_L/Shin_L";
inline constexpr std::string_view kPathFootL = "Hips/Thigh_L/Shin_L/Foot_L";
inline constexpr std::string_view kPathThighR = "Hips/Thigh_R";
inline constexpr std::string_view kPathShinR = "Hips/Thigh_R/Shin_R";
inline constexpr std::string_view kPathFootR = "Hips/Thigh_R/Shin_R/Foot_R";

// Joint positions: each bone's local position in its parent, in world units. Clip
// authors rotate about these.
inline constexpr glm::vec3 kHipsAt{0, 2.75f, 0};          // root: the feet
inline constexpr glm::vec3 kSpineAt{0, 0.3f, 0};          // Hips
inline constexpr glm::vec3 kChestAt{0, 0.6f, 0};          // Spine
inline constexpr glm::vec3 kNeckAt{0, 0.8f, 0};           // Chest
inline constexpr glm::vec3 kHeadAt{0, 0.2f, 0};           // Neck
inline constexpr glm::vec3 kShoulderLAt{-0.2f, 0.62f, 0}; // Chest; _R mirrored in x
inline constexpr glm::vec3 kUpperArmLAt{-0.42f, 0, 0};    // Shoulder_L; _R mirrored
inline constexpr glm::vec3 kForearmAt{0, -0.9f, 0};       // UpperArm_*
inline constexpr glm::vec3 kHandAt{0, -0.8f, 0};          // Forearm_*
inline constexpr glm::vec3 kThighLAt{-0.32f, -0.1f, 0};   // Hips; _R mirrored in x
inline constexpr glm::vec3 kShinAt{0, -1.25f, 0};         // Thigh_*
inline constexpr glm::vec3 kFootAt{0, -1.2f, 0};          // Shin_*
inline constexpr glm::vec3 kBatAt{0, -0.22f, 0};          // Hand_R: the grip

// Figure and bat measures in world units (1 unit is about 0.34 m).
inline constexpr float kFigureHeight = 5.3f;
// A full-size bat is 0.97 m from the top of the handle to the toe: 2.85 units, of which
// the blade is 1.9 (0.65 m) and the handle 0.95 (0.32 m).
inline constexpr float kBladeLength = 1.9f;
inline constexpr float kHandleLength = 0.95f;
inline constexpr float kBatLength = kBladeLength + kHandleLength;
inline constexpr float kHandleAboveGrip = 0.3f; // the handle's top over the Bat origin
} // namespace rig

// Texture names of a team's kit and the umpire's.
std::string teamShirtTexture(std::string_view team); // "TEXTURES/CricketTeamTextures/Team/<team>"
std::string teamPropsTexture(std::string_view team); // ".../Props/<team>"
inline constexpr std::string_view kUmpireTexture =
    "TEXTURES/CricketTeamTextures/Umpire/Cricket_Umpire";
inline constexpr std::string_view kUmpireMaterial = "Materials/Cricket_Umpire_01";

engine::GameObject& buildCricketer(engine::World& world, const CricketerLook& look,
                                   CricketerRole role);

} // namespace content
