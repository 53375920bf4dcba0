#include "app/ingame_scene.h"

#include "batting/batsman_script.h"
#include "batting/batsman_slow_animation.h"
#include "batting/joystick_control.h"
#include "batting/tap_control.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "bowling/stumps.h"
#include "content/ingame/ingame_values.h"
#include "content/ingame/match_cameras.h"
#include "content/ingame/match_cast.h"
#include "content/ingame/match_field.h"
#include "content/ingame/match_props.h"
#include "content/stadium/stadium.h"
#include "economy/store.h"
#include "fielding/fielder.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "match/ingame_controller.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "presentation/catch_sound.h"
#include "presentation/effects.h"
#include "presentation/field_map.h"
#include "presentation/toss_coin.h"
#include "shell/game_manager.h"
#include "shell/squads.h"

#include <algorithm>

namespace app {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::World;

// An asked-for ground wins over the game manager's, and both are clamped: 7 gives ground 2, while
// -1 falls through to the manager's tournament or quick-match index. With neither, the ground is
// 0.
int matchGround(const World& world) {
    const SceneOptions& options = sceneOptions();
    if (options.ground >= 0) return std::clamp(options.ground, 0, 2);
    if (const auto* manager = world.findObjectOfType<GameManager>(true))
        return std::clamp(
            manager->isPlayingTournament ? manager->TourGroundIndex : manager->GroundIndex, 0, 2);
    return 0;
}

// With no game manager the teams keep the defaults of MatchTeams. Indices are clamped to the
// table, so -1 names the first team.
content::ingame::MatchTeams matchTeams(const World& world) {
    content::ingame::MatchTeams teams;
    if (const auto* manager = world.findObjectOfType<GameManager>(true)) {
        const auto& all = builtInTeams();
        auto name = [&](int i) { return std::string(all[std::clamp(i, 0, kTeamCount - 1)].name); };
        // Until the toss decides, the player's side is shown batting.
        teams.batting = name(manager->playerTeamIndex);
        teams.fielding = name(manager->opponentTeamIndex);
    }
    return teams;
}

// The viewer: only the asked-for camera draws, full screen; a pose mark puts the main
// camera on it.
void applyView(World& world, const std::string& view) {
    GameObject* target = world.find(view);
    if (!target) {
        sceneOptions().problem = "no camera or view named \"" + view + "\" in the scene";
        return;
    }
    Camera* chosen = target->getComponent<Camera>();
    if (!chosen) {
        // A name without a camera may still be a pose mark. The main camera then takes over the
        // mark's position and rotation, and its field of view from the broadcast pose of the same
        // name; if either is missing, only the problem text changes.
        GameObject* main = world.find("Main Camera");
        const content::ingame::CameraPose* pose = content::ingame::broadcastPose(view);
        if (!main || !pose) {
            sceneOptions().problem = "\"" + view + "\" is neither a camera nor a view";
            return;
        }
        main->transform().setPosition(target->transform().position());
        main->transform().setRotation(target->transform().rotation());
        chosen = main->getComponent<Camera>();
        chosen->fieldOfView = pose->fieldOfView;
    }
    for (Camera* camera : world.findObjectsOfType<Camera>(true))
        camera->setEnabled(camera == chosen);
    // The chosen camera may have been drawing into part of the window or in a later layer, so both
    // settings go back to plain values.
    chosen->rect = {};
    chosen->depth = 0.0f;
    chosen->gameObject().tag = "MainCamera";
}

// The batsman frozen at `time` seconds into the clip.
void applyPose(World& world, const std::string& clipName, float time) {
    GameObject* batsman = world.find(content::ingame::kPlayerBatsman);
    auto clip = engine::loadAnimationClip(world.engine().resources, "AnimationClips/" + clipName);
    if (!batsman || !clip) {
        sceneOptions().problem = "no clip \"AnimationClips/" + clipName + "\"";
        return;
    }
    auto& animation = batsman->addComponent<engine::Animation>();
    engine::AnimationState& state = animation.addClip(clip, clipName);
    animation.play(clipName);
    // At speed 0 the clip does not advance, so the time set next holds. Sampling comes last
    // because it has to see that time, and it poses the figure without waiting for an update.
    state.setSpeed(0.0f);
    state.setTime(time);
    animation.sample();
}

// The match's prefabs, with the behaviour of each copy: the striker's stumps break the
// way they are hit; the toss coin shows itself only while it is in the air.
void registerMatchPrefabs(engine::Resources& resources, const content::ingame::MatchTeams& teams,
                          const content::StadiumLook& look) {
    if (!resources.hasPrefab(content::ingame::kStumpsPrefab))
        resources.registerPrefab(content::ingame::kStumpsPrefab, [](World& world) -> GameObject& {
            GameObject& stumps = content::ingame::buildStrikerStumps(world);
            stumps.addComponent<Stumps>();
            return stumps;
        });
    for (content::ingame::TossFigurePrefab& figure :
         content::ingame::tossFigurePrefabs(teams, look))
        resources.registerPrefab(figure.name,
                                 [build = std::move(figure.build)](World& world) -> GameObject& {
                                     GameObject& f = build(world);
                                     for (engine::Transform* child : f.transform().children())
                                         if (child->gameObject().name == "Toss_Coin")
                                             child->gameObject().addComponent<Toss_Coin>();
                                     return f;
                                 });
}

// The actors' state holders on their figures.
void addActorScripts(World& world) {
    for (const char* rig : {content::ingame::kPlayerBatsman, content::ingame::kOpponentBatsman})
        for (const auto& object : world.objects())
            if (object->name == rig && !object->getComponent<BatsmanScript>())
                object->addComponent<BatsmanScript>();
    if (GameObject* bowler = world.find("Bowler")) bowler->addComponent<BowlerScript>();
    if (GameObject* umpire = world.find("Umpire")) umpire->addComponent<Umpire>();
    addDeliverySetUp(world); // the pitching cursor, pace meter and spin arrow
    if (GameObject* controls = world.find("Controllers_MJ"))
        controls->addComponent<JoystickControl>(); // the batting joystick
    // The tap recogniser; the cursor is confirmed by the set-up's own zones, so nothing
    // runs it during play.
    world.createObject("TapControl").addComponent<TapControl>();
    if (GameObject* keeper = world.find("WicketKeeper")) keeper->addComponent<WicketKeeper>();
    if (GameObject* runner = world.find("Runner")) runner->addComponent<Runner>();
    for (GameObject* fielder : world.findAllWithTag("Fielder_Body"))
        fielder->addComponent<Fielder>();
    // The replay figure stays hidden until a lofted stroke calls it up.
    for (const auto& object : world.objects())
        if (object->name == "Batsman_SlowMotion" && !object->getComponent<Batsman_Slow_Animation>())
            object->addComponent<Batsman_Slow_Animation>();
    if (GameObject* ball = world.find("Ball")) ball->addComponent<BallScript>();
    world.createObject("Store").addComponent<Store>();
    addMatchOverlays(world);
}

// Made last: the controller finds every other object of the scene when it wakes.
void addMatchController(World& world) {
    GameObject& controller = world.createObject("InGamecontroller");
    // The audio source goes on first, so it is already there when the controller is attached.
    controller.addComponent<engine::AudioSource>();
    controller.addComponent<InGamecontroller>();
}

void buildMatchScene(World& world, bool funMode) {
    engine::Engine& engine = world.engine();
    sceneOptions().problem.clear();
    content::StadiumLook look = content::StadiumLook::forGround(matchGround(world));
    look.stumps = false; // the match has its own, the striker's copied every delivery
    content::buildStadium(world, look).tag = "Stadium";

    const content::ingame::MatchTeams teams = matchTeams(world);
    if (!engine.resources.hasPrefab("Prefabs/caughtsound"))
        registerCatchSoundPrefab(engine.resources);
    registerMatchPrefabs(engine.resources, teams, look);

    content::ingame::buildMatchProps(world);
    content::ingame::buildMatchField(world, look.boundaryRadius);
    Fielder::ropeRadius = look.boundaryRadius;
    if (funMode) content::ingame::buildFunModeField(world);
    content::ingame::buildMatchCast(world, teams, look.boundaryRadius);
    content::ingame::buildMatchCameras(world).addComponent<CameraManager>(); // the director
    addFieldMap(world, look.boundaryRadius);

    addActorScripts(world);
    const SceneOptions& options = sceneOptions();
    // The viewer's stills show the scene as built; so does a scene built with no game
    // to play it (the content's own tests).
    const bool viewer = !options.view.empty() || !options.poseClip.empty();
    if (!viewer && world.findObjectOfType<GameManager>(true)) addMatchController(world);
    if (!options.poseClip.empty()) applyPose(world, options.poseClip, options.poseTime);
    std::string view = options.view;
    // A pose with no view is shown square-on, where the bat's line reads best.
    if (view.empty() && !options.poseClip.empty()) view = "ShotAccuracyCamera";
    if (!view.empty()) applyView(world, view);
    engine.stateLog.publishForScene("scene", funMode ? "FunGame" : "InGame");
}

} // namespace

SceneOptions& sceneOptions() {
    static SceneOptions options;
    return options;
}
namespace {
// A scene's options are the run's: the next engine starts without them.
const bool kResetAtEnd = engine::Engine::resetAtEnd([] { sceneOptions() = {}; });
} // namespace

void buildInGameScene(World& world) {
    buildMatchScene(world, false);
}
void buildFunGameScene(World& world) {
    buildMatchScene(world, true);
}

} // namespace app
