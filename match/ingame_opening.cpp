// The opening of a match and the play outside the delivery cycle: the start-up of the
// match scene (a new match, a resumed saved one, or hit and score), the resume's landing
// state, the ground fly-over, the toss, the target of a one-innings match, and hit and
// score's out-and-reward screen.
#include "framework/control_rects.h"
#include "match/ingame_controller.h"

#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "content/characters/kit_materials.h"
#include "content/ingame/fielder_values.h"
#include "content/stadium/stadium.h"
#include "fielding/fielder.h"
#include "fielding/wicket_keeper.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/stored_match_limits.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace {

using S = INGAME_STATES;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::TextAnchor kCentre = engine::TextAnchor::MiddleCenter;

// Where the ground waits while the toss is shown in the middle.
constexpr glm::vec3 kStadiumAwayForToss{-704.0104f, 0.0f, 0.0f};
constexpr const char* kSunnySky = "SkyBox/Sunny3 Skybox";
constexpr const char* kNightSky = "SkyBox/StarryNight Skybox";

// The toss: the player calls right 60 times in 100; a computer that wins bowls 40 times
// in 100; the screen of a lost toss reads for 4 s before the openers are chosen.
constexpr int kPlayerWinsTossBelow = 60;
constexpr int kComputerBowlsBelow = 40;
constexpr float kLostTossReadSeconds = 4.0f;
constexpr const char* kTossUmpireClip = "Toss_Umpire";
constexpr const char* kTossCaptainClip = "Toss_Captain";

// The game has no sign-in: the player never has an account to post a new best to.
constexpr bool kSignedInToPostScores = false;

// A squad has eleven records: the saved crease and bowler slots stay inside it.
constexpr int kLastSquadSlot = 10;

// Target run rates per over by difficulty (easy, medium, hard): low and high end.
constexpr std::array<std::array<float, 2>, 3> kTargetRates{
    {{7.4f, 8.5f}, {8.8f, 10.0f}, {12.0f, 18.0f}}};

// By name, active or not.
engine::GameObject* findAny(engine::World& world, const std::string& name) {
    for (const auto& object : world.objects())
        if (!object->destroyed() && object->name == name) return object.get();
    return nullptr;
}

int groundCount(const GameManager* m) {
    return m ? static_cast<int>(m->GROUND.size()) : 3;
}

// The ground of a new match: the set-up's choice, or the tournament round's ground (a
// tournament match keeps its ground in the manager, not in the slot).
int newMatchGround(InGamecontroller& c, const GameManager* m) {
    if (m && m->isPlayingTournament) return m->TourGroundIndex;
    return c.settingsKeys().getInt("GroundIndex");
}

// Makes the live "Stadium" the ground at `index` (clamped into the ground list) and sets
// its sky: the sunny one on the first ground, the starry night on the others. The scene
// builds the chosen ground already; only a resumed match saved on another ground gets
// its ground rebuilt.
void showGround(InGamecontroller& c, const GameManager* m, int index) {
    index = std::clamp(index, 0, groundCount(m) - 1);
    engine::World& world = c.world();
    content::StadiumLook look = content::StadiumLook::forGround(index);
    look.stumps = false; // the match's own stumps stand in the middle
    engine::GameObject* stadium = world.findWithTag("Stadium");
    if (!stadium || stadium->name != look.name) {
        if (stadium) world.destroy(*stadium);
        content::buildStadium(world, look).tag = "Stadium";
    }
    if (auto* renderer = c.engine().system<engine::Renderer>())
        renderer->setSky(index != 0 ? kNightSky : kSunnySky);
}

void readTutorialFlags(InGamecontroller& c) {
    SettingsKeys p = c.settingsKeys();
    c.showBowlingTutorial = p.getInt("showBowlingTutorial") == 0;
    c.showBattingtutorial = p.getInt("showBattingtutorial") == 0;
    c.showFunModeTutorial = p.getInt("showFunModeTutorial") == 0;
}

// The camera and the control scheme from the player's options.
void applyMatchOptions(GameManager& m) {
    m.isBackview = m.cameraCount != 0;
    switch (m.controlCount) {
    case 0:
        m.isJoyStickMode = m.isButtonMode = false;
        break;
    case 1:
        m.isJoyStickMode = false;
        m.isButtonMode = true;
        break;
    case 2:
        m.isJoyStickMode = true;
        m.isButtonMode = false;
        break;
    default:
        break;
    }
}

// Hit and score is played from behind the batsman with the buttons.
void forceFunModeControls(GameManager& m) {
    m.isBackview = true;
    m.isButtonMode = true;
    m.isJoyStickMode = false;
}

// The mode's keys say a match is saved in its slot.
void markSlotInUse(SettingsKeys p, const GameManager* m) {
    if (m && m->isPlayingTournament) {
        p.inSlot("T").setInt("isShowGameSaveDataPopup", 1);
        p.setInt("isPlayingTournamentSET", 1);
    } else if (m && m->isFunMode) {
        p.inSlot("H").setInt("isShowGameSaveDataPopup", 1);
        p.setInt("isFunModeSET", 1);
    } else {
        p.inSlot("Q").setInt("isShowGameSaveDataPopup", 1);
    }
    p.setInt("GroupNormal", 1);
}

void startNewMatch(InGamecontroller& c, GameManager* m) {
    SettingsKeys p = c.settingsKeys();
    c.isBowlingOnly = p.getInt("isBowlingOnly") != 0;
    c.isBattingOnly = p.getInt("isBattingOnly") != 0;
    c.isBattingBowling = p.getInt("isBattingBowling") != 0;
    p.setInt("CoinsAdded", 0);
    // The slot's last match, decided or left, is not offered back once this one starts;
    // this one is, from its first pitch view on.
    p.setInt("MatchEnd", 0);
    p.setInt("TotalOversToPlaySET", 0);
    c.isDisplayHud = false;

    showGround(c, m, newMatchGround(c, m));
    c.NoOfBallsThrown = 0;
    c.loadFieldingPositions();
    c.loadFielderScripts();
    readTutorialFlags(c);

    if (m && m->isPlayingTournament) c.TournamentWicketCount = p.getInt("TournamentWicketCount");
    c.TotalWicketCount = p.getInt("TotalWicketCount");
    if (m) m->isLoading = false;

    c.resetGameStartVariables();
    c.MatchEnd = false;
    readTutorialFlags(c);
    c.StumpsObject = findAny(c.world(), "Stumps_Batsman(Clone)");
    c.setCurrentInGameStateTo(m && m->isFunMode ? S::SET_FUN_MODE : S::SHOW_ENTIRE_GROUND_VIEW);
}

// A stored figure brought inside what a match can hold (see stored_match_limits.h), for
// the keys whose other readers take them as stored; the catalogue clamps the rest itself.
int storedInRange(const SettingsKeys& p, std::string_view key, int lowest, int highest) {
    return std::clamp(p.getInt(key), lowest, highest);
}

// Everything the slot saved at the last pitch view, boundary, extra or exit.
void restoreScore(InGamecontroller& c) {
    const SettingsKeys p = c.settingsKeys();
    c.TotalOversToPlay = p.getInt("TotalOversToPlaySET");
    c.TotalWicketCount = p.getInt("TotalWicketCountSET");
    c.NoOfOversDone = std::min(p.getInt("NoOfOversDoneSET"), c.TotalOversToPlay);
    c.TotalGameExtras = p.getInt("TotalGameExtrasSET");
    c.Byes = p.getInt("ByesSET");
    c.LegByes = p.getInt("LegByesSET");
    c.WicketCount = p.getInt("WicketCountSET");
    c.RunRate = p.getFloat("RunRateSET");
    c.NoOfBallsThrown = p.getInt("NoOfBallsThrownSET");
    c.goodBallCnt = storedInRange(p, "goodBallCnt", 0, 5);
    c.OverExtras = p.getInt("OverExtrasSET");
    c.inningChange = p.getInt("inningChange") != 0;
    c.runsRequireToWin = p.getInt("runsRequireToWin");
    c.ballsRemaining = p.getInt("ballsRemaining");
}

void restoreMatchType(InGamecontroller& c) {
    SettingsKeys p = c.settingsKeys();
    const bool snapshotHasType = p.getInt("isBowlingOnlySET") != 0 ||
                                 p.getInt("isBattingOnlySET") != 0 ||
                                 p.getInt("isBattingBowlingSET") != 0;
    if (snapshotHasType) {
        c.isBowlingOnly = p.getInt("isBowlingOnly") != 0;
        c.isBattingOnly = p.getInt("isBattingOnly") != 0;
        c.isBattingBowling = p.getInt("isBattingBowling") != 0;
        c.isPlayerBatting = p.getInt("isPlayerBatting") != 0;
    } else {
        c.isBowlingOnly = p.getInt("isBowlingOnlySET") != 0;
        c.isBattingOnly = p.getInt("isBattingOnlySET") != 0;
        c.isBattingBowling = p.getInt("isBattingBowlingSET") != 0;
        c.isPlayerBatting = p.getInt("isPlayerBattingSET") != 0;
        p.setInt("isPlayerBatting", c.isPlayerBatting ? 1 : 0);
    }
}

// Teams and the players at the crease and bowling; a slot outside its list (an older
// or damaged store) is brought back inside it.
void restorePlayers(InGamecontroller& c, GameManager& m) {
    SettingsKeys p = c.settingsKeys();
    const int lastTeam = static_cast<int>(m.TEAMS.size()) - 1;
    if (!m.isPlayingTournament) {
        m.playerTeamIndex = std::clamp(p.getInt("playerTeamIndexSET"), 0, lastTeam);
        m.opponentTeamIndex = std::clamp(p.getInt("opponentTeamIndexSET"), 0, lastTeam);
    }
    m.BatsManIndex = std::clamp(p.getInt("BatsmanIndexSET"), 0, kLastSquadSlot);
    m.RunnerIndex = std::clamp(p.getInt("RunnerIndexSET"), 0, kLastSquadSlot);
    m.BowlerIndex = std::clamp(p.getInt("BowlerIndexSET"), 0, kLastSquadSlot);
}

void restoreTarget(InGamecontroller& c, GameManager* m) {
    SettingsKeys p = c.settingsKeys();
    if (m) m->SetGameLevel();
    // The first innings of a bat-and-bowl match has no target yet (0): only a match that
    // chases a target and lost it gets a new one.
    const bool chasing = !c.isBattingBowling || c.inningChange;
    const int saved = p.getInt("TargetRunsSET");
    if (saved < 1 && chasing) {
        c.TargetRuns = c.drawTarget();
        p.setInt("TargetRuns", c.TargetRuns);
        p.setInt("TargetRunsSET", c.TargetRuns);
    } else {
        c.TargetRuns = saved;
    }
    c.CurrentMatchRuns = storedInRange(p, "CurrentMatchRunsSET", 0, match_limits::kMostRuns);
}

void restoreOverSoFar(InGamecontroller& c) {
    SettingsKeys p = c.settingsKeys();
    c.BallsTypeList.clear();
    const int count = p.getInt("BallsTypeList.Count");
    for (int i = 0; i < count; ++i)
        c.BallsTypeList.push_back(
            static_cast<BALL_TYPE>(p.getInt("BallsTypeList.ToString()", std::to_string(i))));
}

void startResumedMatch(InGamecontroller& c, GameManager& m) {
    SettingsKeys p = c.settingsKeys();
    if (m.isFunMode) p.setInt("isFunModeSET", 1);

    const int ground = std::clamp(p.getInt("GroundIndexSET"), 0, groundCount(&m) - 1);
    // The camera's fly-over and the score strip name the ground from the manager.
    if (m.isPlayingTournament)
        m.TourGroundIndex = ground;
    else
        m.GroundIndex = ground;
    showGround(c, &m, ground);

    restoreMatchType(c);
    restoreScore(c);
    restorePlayers(c, m);
    BatsmanScript* batsman = BatsmanScript::SharedInstance();
    if (batsman) batsman->isBatsManOut = p.getInt("isBatsManOutSET") != 0;
    restoreTarget(c, &m);

    c.loadFieldingPositions();
    c.loadFielderScripts();
    if (m.isPlayingTournament)
        // The tournament's wickets are stored as they fall, so a resumed match takes them
        // as a new one does.
        c.TournamentWicketCount = std::max(0, p.getInt("TournamentWicketCount"));
    m.isLoading = false;
    c.StumpsObject = findAny(c.world(), "Stumps_Batsman(Clone)");
    c.WicketSequenceList.clear();
    c.FourSequenceList.clear();
    c.SixSequenceList.clear();
    c.RunsSequenceList.clear();

    c.copyMatchToManager();

    if (m.isFunMode) {
        forceFunModeControls(m);
        c.no_FunBallsPlayed = storedInRange(p, "no_FunBallsPlayedSET", 0, match_limits::kMostRuns);
        if (batsman) batsman->isBatsManOut = p.getInt("isBatsManOutSET") != 0;
        c.no_oldFunBallPlayed =
            storedInRange(p, "no_oldFunBallPlayedSET", 0, match_limits::kMostRuns);
        c.no_oldMatchRuns = storedInRange(p, "no_oldMatchRunsSET", 0, match_limits::kMostRuns);
    } else {
        applyMatchOptions(m);
    }

    restoreOverSoFar(c);
    c.setCurrentInGameStateTo(m.isFunMode ? S::SET_FUN_MODE : S::SAVEDATA_GAMEMODE);
}

// The striker saved at the crease is already out (the wicket fell as the match was left).
bool savedStrikerIsOut(const InGamecontroller& c, const GameManager& m) {
    // The batting side's list: the player's when the player bats.
    const std::vector<Player_Details>& side = c.isPlayerBatting ? m.PlayerTeam : m.OpponentTeam;
    if (m.BatsManIndex < 0 || m.BatsManIndex >= static_cast<int>(side.size())) return false;
    return side[static_cast<std::size_t>(m.BatsManIndex)].isOut;
}

void restoreTimeScale(InGamecontroller& c) {
    if (c.engine().time.timeScale == 1.0f) return;
    if (GameManager* m = c.manager()) m->setTimeScale(1.0f);
}

// A toss figure plays its clip once; the umpire's end moves the toss on.
void playTossClip(InGamecontroller& c, engine::GameObject* figure, const char* clipName) {
    if (!figure) return;
    engine::AnimationClipPtr clip =
        engine::loadAnimationClip(c.engine().resources, std::string("AnimationClips/") + clipName);
    if (!clip) return;
    auto* animation = figure->getComponent<engine::Animation>();
    if (!animation) animation = &figure->addComponent<engine::Animation>();
    animation->addClip(clip, clipName);
    animation->play(clipName);
}

void stopTossClip(engine::GameObject* figure) {
    if (!figure) return;
    if (auto* animation = figure->getComponent<engine::Animation>()) animation->stop();
}

// The umpire has tossed and the coin is down: his clip ran to its end.
bool tossUmpireFinished(engine::GameObject* umpire) {
    if (!umpire) return false;
    const auto* animation = umpire->getComponent<engine::Animation>();
    return animation && animation->state(kTossUmpireClip) && !animation->isPlaying();
}

void replaceTossFigure(InGamecontroller& c, engine::GameObject*& figure, const char* prefab) {
    if (figure) c.world().destroy(*figure);
    figure = c.engine().resources.instantiate(prefab, c.world());
}

void centreLabel(float x, float y, float w, float h, const std::string& text, int size,
                 const glm::vec4& colour) {
    gui::Label(x, y, w, h, text, size, colour, kCentre);
}

glm::vec4 fontColour(const GameManager* m) {
    return m ? m->newGameFontColor : kWhite;
}

// "1 RUN", "2 RUNS": the hit-and-score screen's counts with their trailing words.
std::string counted(int n, const char* one, const char* many) {
    return std::to_string(n) + (n > 1 ? many : one);
}

// The coins a bat earns per run in hit and score: the best bat owned counts.
int batMultiplier(const GameManager& m) {
    int multiplier = 1;
    if (m.Bat0 == "true") multiplier = 2;
    if (m.Bat1 == "true") multiplier = 4;
    if (m.Bat2 == "true") multiplier = 8;
    return multiplier;
}

} // namespace

// ---- Start-up.

void InGamecontroller::StartMatch() {
    clearSharedInstance();
    const std::string slot = settingsKeys().getString("DataPrefix");
    if (!slot.empty()) DataPrefix = slot;
    loadBatsManClips();

    GameManager* m = manager();
    markSlotInUse(settingsKeys(), m);
    if (m && m->IngameFlag)
        startResumedMatch(*this, *m);
    else
        startNewMatch(*this, m);
}

void InGamecontroller::loadBatsManClips() {
    BatsmanAnimationClips.assign(static_cast<std::size_t>(kBatsmanStateCount), nullptr);
    for (int i = 0; i < kBatsmanStateCount; ++i)
        BatsmanAnimationClips[static_cast<std::size_t>(i)] = engine::loadAnimationClip(
            engine().resources,
            std::string("AnimationClips/") + batsmanStateName(static_cast<BATSMAN_STATES>(i)));
}

void InGamecontroller::loadFieldingPositions() {
    for (std::size_t i = 0; i < FieldingPositions.size(); ++i)
        FieldingPositions[i] = findAny(world(), "Fielding - Type" + std::to_string(i + 1));
}

void InGamecontroller::loadFielderScripts() {
    // Every fielder, the bowler-fielder too while he is off the field, in scene order.
    Fielders.clear();
    for (const auto& object : world().objects())
        if (!object->destroyed() && object->tag == "Fielder_Body" &&
            object->getComponent<Fielder>())
            Fielders.push_back(object.get());
    FieldingIndex = 0;
    if (FieldersAnimationClips.empty())
        for (const char* name : content::ingame::fielders::kClipNames)
            FieldersAnimationClips.push_back(engine::loadAnimationClip(
                engine().resources, std::string("AnimationClips/") + name));
}

// ---- The resume.

void InGamecontroller::enterSaveDataGameMode() {
    showPlayerSelectScreenAtStart = false;
    isDisplayHud = false;
    setTeamTextures();
    ActivateBatsMen();
    GameManager* m = manager();
    if (m) {
        m->selectBowler = true;
        m->selectBatsman = true;
    }
    // The bowler's and umpire's clips stop playing by themselves here once those actors
    // exist.
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
        if (auto* animation = keeper->gameObject().getComponent<engine::Animation>())
            animation->playAutomatically = false;

    if (m && m->isPlayingTournament && settingsKeys().getInt("CurrentMatchRuns") < 1 &&
        settingsKeys().getInt("WicketCount") < 1) {
        // Nothing happened yet in this tournament match: it opens again from the ground.
        setCurrentInGameStateTo(S::SHOW_ENTIRE_GROUND_VIEW);
        return;
    }

    if (m && WicketCount <= 9 && NoOfOversDone < TotalOversToPlay) {
        if (savedStrikerIsOut(*this, *m)) {
            GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
            if (!m->OverChange)
                if (BowlerScript* bowler = BowlerScript::SharedInstance())
                    bowler->SetBowlerDetailsObject();
            return;
        }
        if (m->OverChange) {
            if (BatsmanScript* batsman = BatsmanScript::SharedInstance())
                batsman->setBatsManDetailsObject();
            GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
            return;
        }
    }
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance())
        batsman->setBatsManDetailsObject();
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();
    setCurrentInGameStateTo(S::SHOW_PITCH);
}

// ---- The ground fly-over.

void InGamecontroller::enterShowEntireGroundView() {
    restoreTimeScale(*this);
    setTeamTextures();
    if (CameraManager* camera = CameraManager::SharedInstance())
        camera->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW);
    playCrowdMusic();
    isDisplayHud = false;
}

void InGamecontroller::showEntireGroundView() {
    gui::isBackKeyPressed = false;
    // The camera makes the same switch when its fly-over ends.
    if (NextButton()) setCurrentInGameStateTo(isBattingBowling ? S::TOSS_SCREEN : S::TARGET_SCREEN);
}

// ---- The toss.

void InGamecontroller::enterTossScreen() {
    restoreTimeScale(*this);
    if (engine::GameObject* stadium = world().findWithTag("Stadium"))
        stadium->transform().setPosition(kStadiumAwayForToss);

    engine::Resources& res = engine().resources;
    umpireMaterial = content::umpireMaterial(res);
    if (umpireMaterial)
        if (engine::TexturePtr coat =
                res.texture("TEXTURES/CricketTeamTextures/Umpire/Cricket_Umpire"))
            umpireMaterial->texture = coat;

    replaceTossFigure(*this, TossUmpireObject, "Toss/Toss - Umpire");
    replaceTossFigure(*this, TossPlayerCaptain, "Toss/Toss - Player_Captain");
    replaceTossFigure(*this, TossOpponentCaptain, "Toss/Toss -Opponent_Captain");
    playTossClip(*this, TossUmpireObject, kTossUmpireClip);
    playTossClip(*this, TossPlayerCaptain, kTossCaptainClip);
    playTossClip(*this, TossOpponentCaptain, kTossCaptainClip);

    setTeamTextures();
    if (CameraManager* camera = CameraManager::SharedInstance())
        camera->setCurrentCameraTypeTo(CAMERA_TYPES::TOSS_CAMERA);
    if (Effects* effects = Effects::SharedInstance()) effects->currentEffect = EFFECTS::NONE;
    // A six's commentary, spoken on the ball, does not run on into the toss.
    if (BallScript* ball = BallScript::SharedInstance())
        MySound::StopSound(SOUND_CLIP::COMMENTARY_SIX_ONE, &ball->gameObject());
}

void InGamecontroller::TossScreen() {
    gui::isBackKeyPressed = false;
    if (Effects* effects = Effects::SharedInstance()) effects->currentEffect = EFFECTS::NONE;
    if (Umpire* umpire = Umpire::SharedInstance()) umpire->currentDecision = UMPIRE_DECISION::IDLE;
    if (tossUmpireFinished(TossUmpireObject) || NextButton()) {
        TossCount = 0;
        setCurrentInGameStateTo(S::TOSS_RESULT);
    }
}

void InGamecontroller::enterTossResult() {
    restoreTimeScale(*this);
    stopTossClip(TossUmpireObject);
    stopTossClip(TossPlayerCaptain);
    stopTossClip(TossOpponentCaptain);
    GameManager* m = manager();
    if (m) m->isShow_Ipl_LiveScore = false;
    if (Effects* effects = Effects::SharedInstance()) effects->currentEffect = EFFECTS::NONE;

    engine::Random& random = engine().random;
    playerWinToss = random.range(0, 100) < kPlayerWinsTossBelow;
    if (!playerWinToss) {
        opponentSelectToBat = random.range(0, 100) >= kComputerBowlsBelow;
        settingsKeys().setInt("isPlayerBatting", opponentSelectToBat ? 0 : 1);
    }
    isPlayerBatting = settingsKeys().getInt("isPlayerBatting") == 1;

    if (!playerWinToss) {
        if (m) m->selectBatsman = true;
        showPlayerSelectScreenAtStart = true;
        stopCoroutine = false;
        startRoutine(
            setCurrentInGameStateAfterDelay(S::START_BATSMAN_SELECT_SCREEN, kLostTossReadSeconds));
    }
}

void InGamecontroller::TossResult() {
    gui::isBackKeyPressed = false;
    if (Effects* effects = Effects::SharedInstance()) effects->currentEffect = EFFECTS::NONE;
    GameManager* m = manager();
    const glm::vec4 gold = fontColour(m);
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(115, 105, 730, 332, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);

    // Worded one way: the outcome and the side the player takes in capitals, the
    // rest as a sentence, each line centred in the panel.
    if (!playerWinToss) {
        // No choice to make: the switch set on entry moves on.
        centreLabel(215, 160, 530, 50, "YOU LOST THE TOSS", 28, gold);
        centreLabel(215, 225, 530, 50, opponentSelectToBat ? "YOU ARE BOWLING" : "YOU ARE BATTING",
                    26, gold);
        centreLabel(215, 280, 530, 50,
                    opponentSelectToBat ? "The opponent chose to bat"
                                        : "The opponent chose to bowl",
                    22, gold);
        return;
    }

    centreLabel(215, 170, 530, 50, "YOU WON THE TOSS", 28, gold);
    centreLabel(215, 235, 530, 50, "Choose to bat or bowl", 22, gold);
    // The two choices, side by side about the panel's middle.
    const engine::Rect bat = controls::kTossBat;
    const engine::Rect ball = controls::kTossBowl;
    gui::DrawTexture(bat, TossCount == 0 ? IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE
                                         : IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL);
    gui::DrawTexture(ball, TossCount == 1 ? IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE
                                          : IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL);
    if (m && m->InvisibleButton(bat.x, bat.y, bat.width, bat.height)) TossCount = 0;
    if (m && m->InvisibleButton(ball.x, ball.y, ball.width, ball.height)) TossCount = 1;
    centreLabel(bat.x, bat.y, bat.width, bat.height - 6, "BAT", 18, kBlack);
    centreLabel(ball.x, ball.y, ball.width, ball.height - 6, "BOWL", 18, kBlack);

    if (!NextButton()) return;
    isBat = TossCount == 0;
    settingsKeys().setInt("isPlayerBatting", isBat ? 1 : 0);
    isPlayerBatting = settingsKeys().getInt("isPlayerBatting") == 1;
    setCurrentInGameStateTo(S::START_BATSMAN_SELECT_SCREEN);
}

// ---- The target of a bat-only or bowl-only match.

int InGamecontroller::drawTarget() {
    // The career level is brought up to date (and stored for the main menu), but the
    // difficulty is the one the player chose at set-up.
    if (GameManager* m = manager()) m->SetGameLevel();
    const int difficulty = std::clamp(settingsKeys().getInt("DifficultyIndex"), 0, 2);
    const auto& rates = kTargetRates[static_cast<std::size_t>(difficulty)];
    const float perOver = engine().random.range(rates[0], rates[1] + 1.0f);
    const int overs =
        std::clamp(settingsKeys().getInt("TotalOversToPlay"), 0, match_limits::kMostOvers);
    return static_cast<int>(perOver * static_cast<float>(overs));
}

void InGamecontroller::enterTargetScreen() {
    if (GameManager* m = manager()) m->isShow_Ipl_LiveScore = false;
    TargetRuns = drawTarget();
    publishState();
}

void InGamecontroller::TargetScreeen() {
    gui::isBackKeyPressed = false;
    const glm::vec4 gold = fontColour(manager());
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(115, 105, 730, 332, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    // What the player has to do: chase the target with the bat, or with the ball keep
    // the other side below it (level scores are a tie, so a run less is defended).
    const bool defending = !isPlayerBatting;
    const int runs = defending ? std::max(0, TargetRuns - 1) : TargetRuns;
    centreLabel(265, 145, 450, 200, defending ? "DEFEND" : "SCORE", 34, kWhite);
    centreLabel(280, 200, 450, 200, "in", 24, kWhite);
    centreLabel(283, 101, 450, 400,
                std::to_string(runs) + " RUNS          " + std::to_string(TotalOversToPlay * 6) +
                    " BALLS",
                32, gold);
    if (!NextButton()) return;
    stopControllerTimers();
    setCurrentInGameStateTo(S::START_BATSMAN_SELECT_SCREEN);
}

// ---- Hit and score.

void InGamecontroller::enterSetFunMode() {
    if (engine::GameObject* stadium = world().findWithTag("Stadium"))
        stadium->transform().setPosition({0.0f, 0.0f, 0.0f});
    GameManager* m = manager();
    const bool resuming = m && m->IngameFlag;
    if (!resuming) resetGameStartVariables();
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
        batsman->BatsmanObject = nullptr;
        batsman->RunnerObject = nullptr;
    }
    if (m) {
        m->BatsManIndex = 0;
        m->RunnerIndex = 1;
        m->BowlerIndex = 0;
    }
    ActivateBatsMen();
    BatsmanScript* batsman = BatsmanScript::SharedInstance(); // the rig now shown
    if (batsman) batsman->setBatsManDetailsObject();
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();

    // The attempt's figures are read before the pitch view: an attempt that had already
    // ended is scored from them at once.
    SettingsKeys p = settingsKeys();
    no_oldFunBallPlayed = p.getInt("no_oldFunBallPlayedSET");
    no_oldMatchRuns = p.getInt("no_oldMatchRunsSET");
    no_FunBallsPlayed = p.getInt("no_FunBallsPlayedSET");
    CurrentMatchRuns = p.getInt("FunModeCurrentMatchRunsSET");

    setCurrentInGameStateTo(S::SHOW_PITCH);
    // The bowler's and umpire's clips stop playing by themselves here once those actors
    // exist.
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
        if (auto* animation = keeper->gameObject().getComponent<engine::Animation>())
            animation->playAutomatically = false;
    const bool attemptEnded = p.getInt("isBatsManOutSET") != 0;
    if (batsman) batsman->isBatsManOut = attemptEnded;
    if (attemptEnded) setCurrentInGameStateTo(S::RESET_FUN_MODE);
}

void InGamecontroller::enterResetFunMode() {
    GameManager* m = manager();
    const int multiplier = m ? batMultiplier(*m) : 1;
    int coins = CurrentMatchRuns * multiplier;
    if (CurrentMatchRuns > no_oldMatchRuns) {
        facebookpostflag = true;
        HitScoreDifference = CurrentMatchRuns - no_oldMatchRuns;
        // A new best earns its margin too, except on the very first attempt.
        if (settingsKeys().getInt("FirstTimeHITMode") != 0)
            coins += HitScoreDifference;
        else
            settingsKeys().setInt("FirstTimeHITMode", 1);
        no_oldMatchRuns = CurrentMatchRuns;
        no_oldFunBallPlayed = no_FunBallsPlayed;
        settingsKeys().setInt("no_oldMatchRunsSET", no_oldMatchRuns);
        settingsKeys().setInt("no_oldFunBallPlayedSET", no_oldFunBallPlayed);
    }
    if (m) {
        m->Total_Coins += coins;
        settingsKeys().setInt("Initial_coin", m->Total_Coins);
        m->setTimeScale(0.0f);
    }
    isDisplayHud = false;
    deliveryUnderWay = false; // the attempt is over and its coins are saved
}

void InGamecontroller::resetFunMode() {
    GameManager* m = manager();
    if (m) m->setTimeScale(0.0f);
    if (Effects* effects = Effects::SharedInstance()) effects->currentEffect = EFFECTS::NONE;

    if (facebookpostflag) {
        // The new best, with its question; every answer only closes the panel.
        gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEXT_HITPLAY_BG);
        gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_FUNGAME_HIGHSCORE);
        gui::DrawTexture(265, 65, 425, 158, IMAGE_TYPE::TEX_FUNGAME_HIGHSCORE1);
        if (kSignedInToPostScores) {
            gui::Label(334, 475, 600, 300, "Post your score on facebook? ", 24, kWhite,
                       engine::TextAnchor::UpperLeft);
            if (gui::Button(307, 480, 152, 68, IMAGE_TYPE::BTN_YES_NORMAL,
                            IMAGE_TYPE::BTN_YES_ACTIVE, false, nullptr, ""))
                facebookpostflag = false;
            if (gui::Button(490, 480, 151, 68, IMAGE_TYPE::BTN_NO_NORMAL, IMAGE_TYPE::BTN_NO_ACTIVE,
                            false, nullptr, ""))
                facebookpostflag = false;
        } else if (gui::Button(390, 480, 151, 68, IMAGE_TYPE::BTN_OK_NORMAL,
                               IMAGE_TYPE::BTN_OK_ACTIVE, false, nullptr, "")) {
            facebookpostflag = false;
        }
        return;
    }

    const glm::vec4 cyan = glm::clamp(fumModeColor, glm::vec4(0.0f), glm::vec4(1.0f));
    gui::DrawTexture(74, 20, 814, 525, IMAGE_TYPE::TEXT_HITPLAY_BG);
    gui::DrawTexture(144, 225, 670, 72, IMAGE_TYPE::TEX_HITPLAY_BACKSTRIP);
    centreLabel(92, 100, 806, 50,
                " " + counted(CurrentMatchRuns, " RUN IN ", " RUNS IN ") +
                    counted(no_FunBallsPlayed, " BALL ", " BALLS "),
                28, cyan);
    centreLabel(250, 225, 250, 80, counted(no_oldMatchRuns, " RUN ", " RUNS "), 28, kWhite);
    centreLabel(440, 225, 250, 80, counted(no_oldFunBallPlayed, " BALL ", " BALLS "), 28, kWhite);
    centreLabel(240, 290, 500, 100, "You Can Do Much Better", 26, kWhite);
    centreLabel(240, 340, 500, 100, "Try Again ?", 26, kWhite);

    const bool again = gui::Button(291, 405, 152, 68, IMAGE_TYPE::BTN_YES_NORMAL,
                                   IMAGE_TYPE::BTN_YES_ACTIVE, false, nullptr, "");
    const bool leave = !again && gui::Button(535, 405, 151, 68, IMAGE_TYPE::BTN_NO_NORMAL,
                                             IMAGE_TYPE::BTN_NO_ACTIVE, false, nullptr, "");
    if (!again && !leave) return;

    // Either way the attempt's runs count towards the career.
    if (m) {
        m->setTimeScale(1.0f);
        m->Total_Runs += CurrentMatchRuns;
        settingsKeys().setInt("Total_Runs", m->Total_Runs);
        m->SetGameLevel();
    }
    if (again) {
        CurrentMatchRuns = 0;
        no_FunBallsPlayed = 0;
        settingsKeys().setInt("FunModeCurrentMatchRunsSET", 0);
        settingsKeys().setInt("no_FunBallsPlayedSET", 0);
        settingsKeys().setInt("isBatsManOutSET", 0);
        setCurrentInGameStateTo(S::SET_FUN_MODE);
        return;
    }
    settingsKeys().setInt("isShowGameSaveDataPopup", 0);
    if (m) {
        m->isFunMode = false;
        m->IngameFlag = false;
    }
    no_FunBallsPlayed = 0;
    CurrentMatchRuns = 0;
    settingsKeys().setInt("isBatsManOutSET", 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    setCurrentInGameStateTo(S::MATCH_END);
}
