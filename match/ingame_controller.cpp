// The controller's frame: construction, wake and start, the state switch and its delayed
// form, the GUI pass, the time-scale watchdog, the player reset and the end of the scene.
#include "match/ingame_controller.h"

#include "batting/batsman_script.h"
#include "batting/joystick_control.h"
#include "bowling/bowler_script.h"
#include "content/characters/kit_materials.h"
#include "content/ingame/fielder_values.h"
#include "fielding/fielder.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/stored_match_limits.h"
#include "match/umpire.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/banners.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "presentation/timing_flash.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <string>

// Entries 10 to 19 repeat entries 0 to 9, the same two halves of ten that spawnFielders uses for
// left-handed and right-handed strikers.
const std::array<const char*, 20> InGamecontroller::FieldingType = {
    "Normal 1", "Normal 2", "Normal 3", "Open 1",   "Open 2",   "Open 3",   "Open 4",
    "Defend 1", "Defend 2", "Defend 3", "Normal 1", "Normal 2", "Normal 3", "Open 1",
    "Open 2",   "Open 3",   "Open 4",   "Defend 1", "Defend 2", "Defend 3"};
const std::array<const char*, 8> InGamecontroller::CountryNames = {"CT", "DT", "PT", "MT",
                                                                   "KT", "RT", "BT", "HT"};

namespace {

// The watchdog looks first 0.1 s after the wake, then every 3 s, in real time: a frozen
// match has no game time to wait in.
constexpr double kWatchdogFirst = 0.1;
constexpr double kWatchdogPeriod = 3.0;
// The crowd bed plays under the commentary.
constexpr float kCrowdVolume = 0.5f;

// By name, active or not (the opponent's batsman rig starts inactive).
engine::GameObject* findAny(engine::World& world, const std::string& name) {
    // The first match in the world's order wins. Destroyed objects can still be in the list, so
    // they are skipped by hand; a name that is not found gives null, which users of the references
    // have to test.
    for (const auto& object : world.objects())
        if (!object->destroyed() && object->name == name) return object.get();
    return nullptr;
}

// The role's kit material the cast is dressed in, or none outside the match scene.
engine::MaterialPtr roleMaterial(engine::Resources& resources, const char* role) {
    // The factory yields null instead of making a material, so a role without a cached material
    // comes back empty and setTeamTextures passes over it.
    return resources.cached<engine::Material>(std::string("Materials/Match/") + role,
                                              [] { return engine::MaterialPtr{}; });
}

// States that are only recorded and published. They bind no handler and run no entry action, so
// the handler bound before them keeps running in the GUI pass.
bool isValueOnly(INGAME_STATES state) {
    return state == INGAME_STATES::SAVEDATA_FUNGAME_MODE ||
           state == INGAME_STATES::SET_WEEKELY_TOURNAMENT ||
           state == INGAME_STATES::SAVEDATA_WEEKELY_TOURNAMENT || state == INGAME_STATES::SET_IPL;
}

} // namespace

InGamecontroller::InGamecontroller() = default;
InGamecontroller::~InGamecontroller() = default;

// Looked up on every call and possibly null, which is why callers here test the result before
// using it.
GameManager* InGamecontroller::manager() const {
    return GameManager::SharedInstance();
}

engine::Prefs& InGamecontroller::prefs() const {
    return engine().prefs();
}

// Built anew on each call from the present DataPrefix, so a change of slot takes effect with the
// next call.
SettingsKeys InGamecontroller::settingsKeys() const {
    return SettingsKeys(prefs(), DataPrefix);
}

// ---- Wake, start, end.

void InGamecontroller::awake() {
    BallsTypeList.clear();
    WicketSequenceList.clear();
    FourSequenceList.clear();
    SixSequenceList.clear();
    RunsSequenceList.clear();
    nextWatchdog_ = engine().time.realtimeSinceStartup + kWatchdogFirst;

    // This read still uses the prefix held so far, "Q" by default. Calls after the next line go to
    // the slot found here; an empty answer leaves the prefix as it was.
    const std::string slot = settingsKeys().getString("DataPrefix");
    if (!slot.empty()) DataPrefix = slot;

    // The scene's references. The controller's object is made after the rest of the
    // scene, so everything it names is there.
    engine::World& w = world();
    playerBatsMan_RH = findAny(w, "Batsman - Player");
    OpponentBatsMan_RH = findAny(w, "Batsman - Opponent");
    for (std::size_t i = 0; i < RunPositons.size(); ++i)
        RunPositons[i] = findAny(w, "RunPosition " + std::to_string(i));
    ExitPosition = findAny(w, "ExitPosition");
    BatsManEnterPosition = findAny(w, "BatsManEnterPosition");
    RunnerEnterPosition = findAny(w, "RunnerEnterPosition");
    StumpsObject = findAny(w, "Stumps_Batsman(Clone)");
    Ball_Trail = findAny(w, "Ball_Trail");
    // The burst names count from 1 while the array counts from 0: FireWork[0] is "Burst 1" and
    // FireWork[3] is "Burst 4". The run positions above count from 0 in both.
    for (std::size_t i = 0; i < FireWork.size(); ++i)
        FireWork[i] = findAny(w, "Burst " + std::to_string(i + 1));
    newFireWorksEffect = findAny(w, "NewEffectsParticles");

    engine::Resources& res = engine().resources;
    playerMaterial = roleMaterial(res, "playerMaterial");
    playerPropsMaterial = roleMaterial(res, "playerPropsMaterial");
    PlayerhelmetPropsMaterial = roleMaterial(res, "PlayerhelmetPropsMaterial");
    opponentMaterial = roleMaterial(res, "opponentMaterial");
    opponentPropsMaterial = roleMaterial(res, "opponentPropsMaterial");
    OpponenthelmatePropsmaterial = roleMaterial(res, "OpponenthelmatePropsmaterial");
    RunnerMaterial = roleMaterial(res, "RunnerMaterial");
    RunnerPropsMaterial = roleMaterial(res, "RunnerPropsMaterial");
    RunnerHelmateMaterial = roleMaterial(res, "RunnerHelmateMaterial");
    fielderMaterial = roleMaterial(res, "fielderMaterial");
    FielderPropsMaterial = roleMaterial(res, "FielderPropsMaterial");
    WicketkeeperHelmateMaterial = roleMaterial(res, "WicketkeeperHelmateMaterial");

    // The controller is looked up when the sound code asks and is not captured here, so the hook
    // holds no pointer that could outlive it.
    MySound::matchControllerObject = [] {
        InGamecontroller* c = InGamecontroller::SharedInstance();
        return c ? &c->gameObject() : nullptr;
    };
    installViewHooks();
}

void InGamecontroller::start() {
    clearSharedInstance();
    // StartMatch must run once per controller, so a second start only refreshes the shared
    // instance.
    if (started_) return;
    started_ = true;
    StartMatch();
    publishState();
}

void InGamecontroller::update() {
    // Runs every frame, ahead of the early return below that limits the watchdog to its period.
    watchDelivery();
    const double now = engine().time.realtimeSinceStartup;
    if (now < nextWatchdog_) return;
    // Counted from now and not from the time that was due, so after a long stall there is one look
    // and not a burst of overdue ones.
    nextWatchdog_ = now + kWatchdogPeriod;
    watchdog();
}

void InGamecontroller::watchdog() {
    GameManager* m = manager();
    if (!m) return;
    // Acts only when the two scales disagree: the manager holds 1 while the engine stands at 0. If
    // the manager's own value is anything else, the stop is taken as intended and left alone. The
    // comparison is exact because both are expected to be set to these very values.
    if (m->TimeScale == 1.0f && engine().time.timeScale == 0.0f) {
        m->setTimeScale(1.0f);
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    }
}

void InGamecontroller::onDestroy() {
    // Only the match's one live controller saves: a second copy going leaves the match
    // alone. This one is already marked destroyed, so the search skips it.
    if (!world().findObjectOfType<InGamecontroller>(true)) {
        SaveIngameMatchPrefs();
        keepSettledDelivery();
        clearSharedInstance();
        removeViewHooks();
    }
    if (CameraManager* camera = CameraManager::SharedInstance()) camera->hooks = {};
    MySound::matchControllerObject = nullptr;
}

void InGamecontroller::OnApplicationQuit() {
    SaveIngameMatchPrefs();
    GameManager* m = manager();
    if (m) m->SaveInGameData();
    // A decided match has settled the tournament already (and may have ended it).
    if (m && m->isPlayingTournament && !MatchEnd)
        settingsKeys().setInt("ShowTournamentTeamSelectScreen", 1);
    // Placed after the saves and before the flush, so what reaches the disk is the slot with an
    // unsettled delivery already taken back.
    keepSettledDelivery();
    prefs().flush();
}

// ---- The state switch.

void InGamecontroller::setCurrentInGameStateTo(INGAME_STATES state) {
    // In hit and score a repeated switch is a no-op, unless a saved attempt is resumed.
    if (state == currentState)
        if (GameManager* m = manager(); m && m->isFunMode && !m->IngameFlag) return;
    // Outside hit and score a repeated switch gets this far too, so setting the current state
    // again reruns its entry actions.
    currentState = state;
    if (isValueOnly(state)) {
        publishState();
        return;
    }
    if (state == INGAME_STATES::NONE) {
        // With no handler bound, the GUI pass draws the HUD and the overlays only.
        _currentState = {};
        publishState();
        return;
    }
    // Binding has to come before the entry actions, because an entry action may itself switch the
    // state. If the entry of A switches to B, the order is bind A, enter A, bind B, enter B, and
    // B's handler remains. Binding last would put A's handler back over it while currentState says
    // B.
    bindHandler(state);
    publishState();
    runEntryActions(state);
}

void InGamecontroller::setCurrentInGameStateAfter(INGAME_STATES state, float sec) {
    // Lowers the flag so that an earlier stop does not cancel this new wait.
    stopCoroutine = false;
    // Adds a wait and does not replace one: two calls lead to two switches, each when its own time
    // is up, unless the timers are stopped in between.
    startRoutine(setCurrentInGameStateAfterDelay(state, sec));
}

engine::Routine InGamecontroller::setCurrentInGameStateAfterDelay(INGAME_STATES state, float sec) {
    co_await engine::wait(sec);
    // Tested after the wait and not before, so a flag raised at any point during it still cancels
    // the switch.
    if (!stopCoroutine) setCurrentInGameStateTo(state);
}

void InGamecontroller::stopControllerTimers() {
    stopCoroutine = true;
    stopAllRoutines(); // the watchdog is not a routine: it keeps watching
}

// Chooses the half of a state that repeats on every GUI pass; runEntryActions holds the half that
// runs once per switch. A new state may need a case in both. The switch picks a member pointer,
// and one closure at the end wraps it for UpdateState to call.
void InGamecontroller::bindHandler(INGAME_STATES state) {
    using S = INGAME_STATES;
    void (InGamecontroller::*handler)() = nullptr;
    switch (state) {
    case S::SAVEDATA_GAMEMODE:
        handler = &InGamecontroller::SaveData_GameModeState;
        break;
    case S::SHOW_ENTIRE_GROUND_VIEW:
        handler = &InGamecontroller::showEntireGroundView;
        break;
    case S::SHOW_PITCH:
        handler = &InGamecontroller::showPitch;
        break;
    case S::TOSS_SCREEN:
        handler = &InGamecontroller::TossScreen;
        break;
    case S::TOSS_RESULT:
        handler = &InGamecontroller::TossResult;
        break;
    case S::SET_GAMEPLAY:
        handler = &InGamecontroller::setGamePlay;
        break;
    case S::SET_BALL_CURSOR:
        handler = &InGamecontroller::setBallCursor;
        break;
    case S::SET_BOWLING_SPEED:
        handler = &InGamecontroller::setBowlingSpeed;
        break;
    case S::SET_SPIN_DIR:
        handler = &InGamecontroller::setSpinDirection;
        break;
    case S::READY_TO_PLAY:
        handler = &InGamecontroller::readyToPlay;
        break;
    case S::START_BOWLING:
        handler = &InGamecontroller::startBowling;
        break;
    case S::BATSMAN_EXIT_GROUND:
        handler = &InGamecontroller::ExitGround;
        break;
    case S::BATSMAN_ENTERING_GROUND:
        handler = &InGamecontroller::EnteringGroundState;
        break;
    case S::TARGET_SCREEN:
        handler = &InGamecontroller::TargetScreeen;
        break;
    case S::BOWLER_RETURN_BACK:
        // This handler has an empty body, as do a few others bound here. Binding it still matters,
        // because it displaces the handler of the state before.
        handler = &InGamecontroller::bowlerReturnBack;
        break;
    case S::BOWLER_SELECT_SCREEN:
        handler = &InGamecontroller::bowlerSelectScreen;
        break;
    case S::BATSMAN_SELECT_SCREEN:
        handler = &InGamecontroller::batsmanSelectScreen;
        break;
    case S::START_BATSMAN_SELECT_SCREEN:
        handler = &InGamecontroller::startBatsMenSelectScreen;
        break;
    case S::INNING_END:
        handler = &InGamecontroller::inningEnd;
        break;
    case S::MATCH_END:
        handler = &InGamecontroller::matchEnd;
        break;
    case S::SET_FUN_MODE:
        handler = &InGamecontroller::SetFunMode;
        break;
    case S::RESET_FUN_MODE:
        handler = &InGamecontroller::resetFunMode;
        break;
    default:
        break; // the umpire's decision and the states nothing enters: no handler
    }
    if (handler)
        _currentState = [this, handler] { (this->*handler)(); };
    else
        _currentState = {};
}

// Runs once per switch, after the handler is bound and the state published. An entry action may
// call setCurrentInGameStateTo again, so nothing after the switch statement should rely on the
// state passed in still being current.
void InGamecontroller::runEntryActions(INGAME_STATES state) {
    using S = INGAME_STATES;
    switch (state) {
    case S::SAVEDATA_GAMEMODE:
        // The states that open a match or an attempt drop the cached instance first, so code
        // reached from their entry actions finds the live controller.
        clearSharedInstance();
        enterSaveDataGameMode();
        break;
    case S::SHOW_ENTIRE_GROUND_VIEW:
        clearSharedInstance();
        enterShowEntireGroundView();
        break;
    case S::TOSS_SCREEN:
        enterTossScreen();
        break;
    case S::TOSS_RESULT:
        enterTossResult();
        break;
    case S::TARGET_SCREEN:
        enterTargetScreen();
        break;
    case S::SET_FUN_MODE:
        clearSharedInstance();
        enterSetFunMode();
        break;
    case S::RESET_FUN_MODE:
        clearSharedInstance();
        enterResetFunMode();
        break;
    case S::SHOW_PITCH:
        enterShowPitch();
        break;
    case S::SET_GAMEPLAY:
        enterSetGamePlay();
        break;
    case S::SET_SPIN_DIR:
        enterSetSpinDir();
        break;
    case S::START_BOWLING:
        enterStartBowling();
        break;
    // The reverse of most gaps between the two switches: this state has an entry action but no
    // handler, so the GUI pass runs no state code while it lasts.
    case S::UMPIRE_DECISION:
        enterUmpireDecision();
        break;
    case S::BATSMAN_EXIT_GROUND:
        enterBatsmanExitGround();
        break;
    case S::BATSMAN_ENTERING_GROUND:
        enterBatsmanEnteringGround();
        break;
    case S::BOWLER_RETURN_BACK:
        enterBowlerReturnBack();
        break;
    case S::START_BATSMAN_SELECT_SCREEN:
        enterStartBatsmanSelectScreen();
        break;
    case S::INNING_END:
        enterInningEnd();
        break;
    case S::MATCH_END:
        enterMatchEnd();
        break;
    // SET_BALL_CURSOR, SET_BOWLING_SPEED, READY_TO_PLAY and the two plain select screens, for the
    // bowler and the batsman, end up here.
    default:
        break; // only the handler
    }
}

// ---- The GUI pass.

void InGamecontroller::UpdateState() {
    // Values written during a delivery wait in the store until it is settled, and the next GUI
    // pass after that writes them out together.
    if (!deliveryUnderWay) prefs().flush();
    engine().stateLog.publishForScene("hud", isDisplayHud ? 1 : 0); // read by the flow tests
    engine().stateLog.publishForScene("playerBatting", isPlayerBatting ? 1 : 0);
    // A copy: the handler may switch the state, which rebinds _currentState under it.
    if (CurrentState handler = _currentState) handler();
    // Tested after the handler has run, so a handler that turns the HUD on or off affects this
    // same pass.
    if (isDisplayHud) {
        DisplayCoins();
        DisplayHUD();
        if (GameManager* m = manager()) m->GetBatIcon();
        if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->BatsManOnGUI();
        // Drawn after the batsman's controls, which decide whether it shows.
        if (JoystickControl* control = JoystickControl::SharedInstance()) control->JoystickGUI();
    }
    // Fetched again because the handler ran in between. A missing manager counts as not being in
    // hit and score, so banners still draw.
    GameManager* m = manager();
    if (Banners* banners = Banners::SharedInstance();
        banners && banners->showBanner && !(m && m->isFunMode))
        banners->BannersGUI();
    if (Effects* effects = Effects::SharedInstance(); effects && effects->showEffect)
        effects->EffectsGUI();
    if (TimingFlash* timing = TimingFlash::SharedInstance()) timing->TimingFlashGUI();
    // The achievement plate's AchievementsGUI() draws here once the achievements exist.
}

void InGamecontroller::publishState() {
    engine::StateLog& log = engine().stateLog;
    log.publishForScene("ingame", ingameStateName(currentState));
    log.publishForScene("runs", CurrentMatchRuns);
    log.publishForScene("wickets", WicketCount);
    log.publishForScene("overs", std::to_string(NoOfOversDone) + "." + std::to_string(goodBallCnt));
    log.publishForScene("target", TargetRuns);
    // The batting side's scorecard: its batsmen's runs, the batsmen out, the extras.
    if (const GameManager* m = manager()) {
        // The totals below are summed from the players' own records and not taken from
        // CurrentMatchRuns, which gives the log a second, separate account of the score.
        const std::vector<Player_Details>& side = isPlayerBatting ? m->PlayerTeam : m->OpponentTeam;
        int batted = 0, out = 0;
        for (const Player_Details& p : side) {
            batted += p.BatsmanRuns;
            out += p.isOut ? 1 : 0;
        }
        log.publishForScene("battedRuns", batted);
        log.publishForScene("batsmenOut", out);
        log.publishForScene("extras", TotalGameExtras);
    }
}

// ---- The player reset.

void InGamecontroller::resetPlayers() {
    if (Runner* runner = Runner::SharedInstance()) runner->StartRunner();
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->StartBowler();
    // Lowered before spawnFielders, so every StartFielder call runs with fielding switched off.
    Fielder::fieldingActivated = false;
    FielderIndexPrev = -1;
    spawnFielders();
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->StartBatsMan();
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->StartWicketKeeper();
    if (Umpire* umpire = Umpire::SharedInstance()) umpire->UmpireStart();
}

void InGamecontroller::ActivateBatsMen() {
    // Exactly one of the two rigs is active afterwards, chosen by isPlayerBatting, so that flag
    // must be settled before this call.
    if (playerBatsMan_RH) playerBatsMan_RH->setActive(isPlayerBatting);
    if (OpponentBatsMan_RH) OpponentBatsMan_RH->setActive(!isPlayerBatting);
    // The striker is the script on the rig now shown.
    SharedInstanceCache<BatsmanScript>::reset();
    // Must follow the cache reset. resetPlayers asks for the striker twice, once in spawnFielders
    // for his batting hand and once to restart him, and a stale entry would name the rig just
    // hidden.
    resetPlayers();
}

void InGamecontroller::Init() {
    // Any stored value other than 1 means the player's side is bowling.
    isPlayerBatting = settingsKeys().getInt("isPlayerBatting") == 1;
    TotalOversToPlay =
        std::clamp(settingsKeys().getInt("TotalOversToPlay"), 0, match_limits::kMostOvers);
}

void InGamecontroller::setTeamTextures() {
    // Has to come first: it loads isPlayerBatting, which decides below which side the fielders and
    // the runner are dressed for.
    Init();
    GameManager* m = manager();
    if (!m) return;
    engine::Resources& res = engine().resources;
    // The index is held inside the list, so -1 gives the first team and one past the end gives the
    // last.
    auto teamName = [m](int index) {
        return m->TEAMS[static_cast<std::size_t>(
            std::clamp(index, 0, static_cast<int>(m->TEAMS.size()) - 1))];
    };
    // The team's shirt and props pictures ("TEXTURES/CricketTeamTextures/Team/<team>" and
    // ".../Props/<team>"), or their plain-colour stand-ins when the pictures are missing.
    const content::KitMaterials player =
        content::teamKitMaterials(res, teamName(m->playerTeamIndex));
    const content::KitMaterials opponent =
        content::teamKitMaterials(res, teamName(m->opponentTeamIndex));
    // Changes the material in place, since the figures share it; assigning a new material to the
    // member would leave them in the old kit. If either side is null, the present picture stays.
    auto retexture = [](const engine::MaterialPtr& material, const engine::TexturePtr& texture) {
        if (material && texture) material->texture = texture;
    };
    retexture(playerMaterial, player.kit->texture);
    retexture(playerPropsMaterial, player.props->texture);
    retexture(opponentMaterial, opponent.kit->texture);
    retexture(opponentPropsMaterial, opponent.props->texture);
    // Helmets copy the picture of the props material, so this must come after the props were given
    // theirs above. The same order holds for the runner and the keeper at the end.
    if (playerPropsMaterial) retexture(PlayerhelmetPropsMaterial, playerPropsMaterial->texture);
    if (opponentPropsMaterial)
        retexture(OpponenthelmatePropsmaterial, opponentPropsMaterial->texture);
    // When the player bats, the fielders and the keeper's helmet take the opponent's pictures and
    // the runner takes the player's; when the player bowls, it is the other way round.
    const content::KitMaterials& bowling = isPlayerBatting ? opponent : player;
    const content::KitMaterials& batting = isPlayerBatting ? player : opponent;
    retexture(fielderMaterial, bowling.kit->texture);
    retexture(FielderPropsMaterial, bowling.props->texture);
    retexture(RunnerMaterial, batting.kit->texture);
    retexture(RunnerPropsMaterial, batting.props->texture);
    if (RunnerPropsMaterial) retexture(RunnerHelmateMaterial, RunnerPropsMaterial->texture);
    if (FielderPropsMaterial) retexture(WicketkeeperHelmateMaterial, FielderPropsMaterial->texture);
}

void InGamecontroller::resetGameStartVariables() {
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->BowlerObject = nullptr;
    if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
        batsman->BatsmanObject = nullptr;
        batsman->RunnerObject = nullptr;
        batsman->isBatsManOut = false;
    }
    // The stored copy of the flag is cleared together with the striker's own flag above, so the
    // two agree.
    settingsKeys().setInt("isBatsManOutSET", 0);

    RunRate = 0.0f;
    OverExtras = WicketCount = NoOfOversDone = TotalGameExtras = NoOfBallsThrown = goodBallCnt = 0;
    Byes = LegByes = ByesAtStartOfOver = 0;
    FourHatrickCount = SixHatrickCount = Temp4sHattrik = Temp6sHattrik = 0;
    CurrentMatchRuns = 0;
    THE_DESOLATOR_overWicketCount = THE_WRECKING_BALL_overWicketCount = 0;
    HatrickCount = TargetRuns = 0;
    sixHitCount_POWER_HITTER = sixHitCount_ThunderBlade = 0;
    fourHitCount_serialHitter = fourHitCount_BoundaryBlaster = 0;
    // Sets four of the Check_ flags; Check_BALL_BLASTER and the three declared after it keep their
    // values here.
    Check_RAISE_TO_BAT = Check_QUICK_HITTER = Check_RUN_MACHINE = Check_MASTER_BLASTER = true;
    BallsTypeList.clear();
    WicketSequenceList.clear();
    FourSequenceList.clear();
    SixSequenceList.clear();
    RunsSequenceList.clear();

    // Called after the zeroing and before the hit-and-score return, so in either mode the manager
    // receives a score and target of 0. The match type and result flags are passed on as they
    // stand.
    copyMatchToManager();
    GameManager* m = manager();

    isStartPlayingFunMode = false;
    showPlayerSelectScreenAtStart = true;
    no_FunBallsPlayed = 0;

    if (!m) return;
    // Hit and score fixes the back view and the button controls whatever the manager's camera and
    // control choices are, then reads the earlier attempt's balls and runs from the store.
    if (m->isFunMode) {
        m->isBackview = true;
        m->isButtonMode = true;
        m->isJoyStickMode = false;
        no_oldFunBallPlayed = settingsKeys().getInt("no_oldFunBallPlayedSET");
        no_oldMatchRuns = settingsKeys().getInt("no_oldMatchRunsSET");
        return;
    }
    m->isBackview = m->cameraCount != 0;
    // Two flags encode three control schemes, with both down meaning swipe. A count outside 0 to 2
    // leaves both as they were.
    switch (m->controlCount) {
    case 2:
        m->isJoyStickMode = true;
        m->isButtonMode = false;
        break;
    case 1:
        m->isJoyStickMode = false;
        m->isButtonMode = true;
        break;
    case 0: // swipe
        m->isJoyStickMode = false;
        m->isButtonMode = false;
        break;
    default:
        break;
    }
}

void InGamecontroller::spawnFielders() {
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    const bool leftHander = striker && striker->batsManType == BATSMAN_TYPE::LH_BATSMAN;
    // The first ten layouts serve left-handers and the last ten right-handers: index 3 gives
    // layout 3 or 13. An index of 12 is cut to 9 before the offset, so the result stays within 0
    // to 19. A missing striker counts as right-handed.
    const int layout = std::clamp(FieldingIndex, 0, 9) + (leftHander ? 0 : 10);
    engine::GameObject* places = FieldingPositions[static_cast<std::size_t>(layout)];
    std::size_t k = 0;
    for (engine::GameObject* object : Fielders) {
        Fielder* fielder = object ? object->getComponent<Fielder>() : nullptr;
        if (!fielder) continue;
        // The bowler's fielder takes no place, and k advances only for the others, so the places
        // are handed out without a gap: if Fielders[2] is the bowler, Fielders[3] gets child 2.
        // When the layout has too few places, the remaining fielders keep the idle position they
        // had.
        if (!fielder->isBowlerFielder()) {
            if (places && k < places->transform().childCount())
                fielder->IdlePosition = places->transform().child(k)->position();
            ++k;
        }
        // Called after IdlePosition is set, so the restart can already use the new place. The
        // bowler's fielder is restarted too.
        fielder->StartFielder();
    }
    FielderIndexPrev = -1;
    engine().stateLog.publishForScene("fielder", fielderStateName(FIELDER_STATES::IDLE));
}

void InGamecontroller::ActivateNearFielder() {
    // The fielder who gets to the ball's path first is sent; the one already running
    // keeps it unless another gets there clearly sooner.
    int best = -1;
    // A negative currentTime means that nobody is running yet, or that the one who was is no
    // longer a candidate; the hand-over margin is then not applied.
    float bestTime = 0.0f, currentTime = -1.0f;
    for (std::size_t i = 0; i < Fielders.size(); ++i) {
        Fielder* fielder = Fielders[i] ? Fielders[i]->getComponent<Fielder>() : nullptr;
        if (!fielder || fielder->isBowlerFielder()) continue;
        const float t = fielder->interception().seconds;
        if (static_cast<int>(i) == FielderIndexPrev) currentTime = t;
        // The strict comparison lets the lower index keep a tie, so equal times do not move the
        // choice.
        if (best < 0 || t < bestTime) {
            best = static_cast<int>(i);
            bestTime = t;
        }
    }
    if (best < 0 || best == FielderIndexPrev) return;
    // Keeps two fielders with close times from swapping the chase back and forth. With the present
    // runner at 2.0 s and the best at 1.5 s, the lead is 0.5 s, and the chase moves only if that
    // is at least kChaseHandOver.
    if (currentTime >= 0.0f && currentTime - bestTime < content::ingame::fielders::kChaseHandOver)
        return;
    // Accepts the -1 that stands for nobody and answers null, so the first chase of a delivery
    // needs no special case.
    auto fielderAt = [this](int i) -> Fielder* {
        if (i < 0 || i >= static_cast<int>(Fielders.size()) ||
            !Fielders[static_cast<std::size_t>(i)])
            return nullptr;
        return Fielders[static_cast<std::size_t>(i)]->getComponent<Fielder>();
    };
    // The old chaser is released before the new one is sent, so this hand-over never has both
    // active.
    if (Fielder* previous = fielderAt(FielderIndexPrev)) previous->activate = false;
    if (Fielder* next = fielderAt(best)) next->activate = true;
    FielderIndexPrev = best;
}

void InGamecontroller::playCrowdMusic() {
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &gameObject(), true);
    MySound::setVolume(kCrowdVolume);
}

void InGamecontroller::copyMatchToManager() {
    GameManager* m = manager();
    if (!m) return;
    // A one-way copy taken at the moment of the call. Later changes to these members do not reach
    // the manager until this runs again, so call it after changing the score or the result.
    m->isMatchDraw = isMatchDraw;
    m->isPlayerTeamWin = isPlayerTeamWin;
    m->isPlayerBatting = isPlayerBatting;
    m->isBattingOnly = isBattingOnly;
    m->isBowlingOnly = isBowlingOnly;
    m->isBattingBowling = isBattingBowling;
    m->CurrentMatchRuns = CurrentMatchRuns;
    m->TargetRuns = TargetRuns;
}
