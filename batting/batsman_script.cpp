#include "batting/batsman_script.h"

#include "match/ingame_controller.h"
#include "platform/animation/animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::array<const char*, kBatsmanStateCount + 1> kStateNames{
    "HOOK",
    "LEG_GLANCE",
    "BYE_AREA",
    "SCOOP",
    "LATE_CUT",
    "SQUARE_CUT",
    "FRONTFOOT_COVER_DRIVE",
    "COVER_DRIVE",
    "FRONTFOOT_OFF_DRIVE",
    "OFF_DRIVE",
    "STRAIGHT_DRIVE",
    "ON_DRIVE",
    "BIG_SHOT",
    "PULL",
    "IDLE_TAP",
    "RUN",
    "IDLE_STAND",
    "IDLE_STAND_TO_TAP",
    "SKIP_SHOT",
    "RUNNER_STAND",
    "RUNNER_RUNUP",
    "CANCEL_RUN",
    "HOOK_RETURN",
    "LEG_GLANCE_RETURN",
    "BYE_AREA_RETURN",
    "SCOOP_RETURN",
    "LATE_CUT_RETURN",
    "SQUARE_CUT_RETURN",
    "FRONTFOOT_COVER_DRIVE_RETURN",
    "COVER_DRIVE_RETURN",
    "FRONTFOOT_OFF_DRIVE_RETURN",
    "OFF_DRIVE_RETURN",
    "STRAIGHT_DRIVE_RETURN",
    "ON_DRIVE_RETURN",
    "BIG_SHOT_RETURN",
    "PULL_RETURN",
    "CREASE_BAT",
    "DISSAPOINTMENT",
    "EXIT_GROUND",
    "BATSMAN_ENTER_GROUND_TYPE_1",
    "BATSMAN_ENTER_GROUND_TYPE_2",
    "HOOK_BOUNCE",
    "HOOK_BOUNCE_RETURN",
    "PULL_BOUNCE",
    "PULL_BOUNCE_RETURN",
    "LEG_GLANCE_BOUNCE",
    "LEG_GLANCE_BOUNCE_RETURN",
    "SQUARE_CUT_BOUNCE",
    "SQUARE_CUT_BOUNCE_RETURN",
    "LATE_CUT_BOUNCE",
    "LATE_CUT_BOUNCE_RETURN",
    "UPPER_CUT",
    "UPPER_CUT_RETURN",
    "NONE",
};

constexpr const char* kRightHandStanceTag = "RH_BatsMan_idle_Pos";
constexpr const char* kLeftHandStanceTag = "LH_BatsMan_idle_Pos";

bool isFunMode() {
    const GameManager* manager = GameManager::SharedInstance();
    return manager && manager->isFunMode;
}

// The controller decides who bats; the manager's copy stands in when there is no match.
bool playerBats() {
    if (const InGamecontroller* match = InGamecontroller::SharedInstance())
        return match->isPlayerBatting;
    const GameManager* manager = GameManager::SharedInstance();
    return manager && manager->isPlayerBatting;
}

std::vector<Player_Details>& battingSide(GameManager& manager) {
    return playerBats() ? manager.PlayerTeam : manager.OpponentTeam;
}

Player_Details* recordAt(std::vector<Player_Details>& side, int index) {
    if (index < 0 || index >= static_cast<int>(side.size())) return nullptr;
    return &side[static_cast<std::size_t>(index)];
}

// The stance clips loop while the batsman waits; the rest play as their clips say.
bool isWaitingStance(BATSMAN_STATES state) {
    return state == BATSMAN_STATES::IDLE_TAP || state == BATSMAN_STATES::IDLE_STAND ||
           state == BATSMAN_STATES::RUNNER_STAND;
}

// The match states in which the batsman is left as he is: the walk-in brings its own
// batsman, and the innings' and match's ends and the choice of openers show no stance.
bool matchKeepsBatsman(INGAME_STATES state) {
    return state == INGAME_STATES::MATCH_END || state == INGAME_STATES::INNING_END ||
           state == INGAME_STATES::BATSMAN_ENTERING_GROUND ||
           state == INGAME_STATES::START_BATSMAN_SELECT_SCREEN;
}

} // namespace

const char* batsmanStateName(BATSMAN_STATES state) {
    const auto index = static_cast<std::int32_t>(state);
    if (index < 0 || index > kBatsmanStateCount) return "";
    return kStateNames[static_cast<std::size_t>(index)];
}

void BatsmanScript::awake() {
    SharedInstanceCache<BatsmanScript>::reset();
    isStrikeChanged = false;
    insideCrease = true;
}

void BatsmanScript::start() {
    JoystickControlObj = world().find("Controllers_MJ");
}

// The match shows one of the two rigs; whichever comes on is the striker from now on.
void BatsmanScript::onEnable() {
    SharedInstanceCache<BatsmanScript>::reset();
}

void BatsmanScript::onDestroy() {
    SharedInstanceCache<BatsmanScript>::reset();
}

void BatsmanScript::StartBatsMan() {
    // The stroke colliders are looked up here once the strokes exist.
    if (!JoystickControlObj) JoystickControlObj = world().find("Controllers_MJ");
    // The gesture reader (a SwipeControl on JoystickControlObj's joystick, multi-touch
    // off) is made here once the batting controls exist.
    if (!gameObject().getComponent<engine::Animation>())
        gameObject().addComponent<engine::Animation>();
    // The banner is cleared here (BANNERS::NONE) once the banners exist.

    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const INGAME_STATES matchState = match ? match->currentState : INGAME_STATES::NONE;
    const bool funMode = isFunMode();
    if (matchState == INGAME_STATES::BATSMAN_ENTERING_GROUND)
        setCurrentStateTo(BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1);
    else if (funMode || !matchKeepsBatsman(matchState))
        setCurrentStateTo(funMode ? BATSMAN_STATES::IDLE_TAP : BATSMAN_STATES::IDLE_STAND);
    // The ball cursor is found here once the delivery set-up exists.
    currentRunIndex = -1;
}

void BatsmanScript::setCurrentStateTo(BATSMAN_STATES state) {
    currentState = state;
    InGamecontroller* match = InGamecontroller::SharedInstance();

    // The parts of each entry that place the batsman and keep the pair; the handlers,
    // the runner's part and the stroke colliders come with the batting code.
    switch (state) {
    case BATSMAN_STATES::IDLE_TAP:
    case BATSMAN_STATES::IDLE_STAND_TO_TAP:
        currentRunIndex = -1;
        isBatsmanAtCreaseEndLine = true;
        insideCrease = true;
        break;
    case BATSMAN_STATES::IDLE_STAND:
        if (isStrikeChanged && !isBatsManOut) StrikeChange();
        if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
        // Side-on at the crease, as the stance point is turned.
        if (batsManIdlePos) transform().setRotation(batsManIdlePos->transform().rotation());
        break;
    case BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1:
    case BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_2:
        setBatsManDetailsObject();
        if (match && match->BatsManEnterPosition) {
            transform().setPosition(match->BatsManEnterPosition->transform().position());
            transform().setRotation(match->BatsManEnterPosition->transform().rotation());
        }
        // He walks in unmirrored, whatever his hand; the stance mirrors him again.
        transform().setLocalScale({1, 1, 1});
        // The on-screen joystick is hidden here once the batting controls exist.
        break;
    default:
        break;
    }

    // The state's clip from the controller's table, on the rig's own animation.
    if (!match) return;
    const auto index = static_cast<std::size_t>(state);
    if (index >= match->BatsmanAnimationClips.size() || !match->BatsmanAnimationClips[index])
        return;
    auto* animation = gameObject().getComponent<engine::Animation>();
    if (!animation) animation = &gameObject().addComponent<engine::Animation>();
    const std::string name = batsmanStateName(state);
    engine::AnimationState* clip = animation->state(name);
    if (!clip) clip = &animation->addClip(match->BatsmanAnimationClips[index], name);
    if (isWaitingStance(state)) clip->setWrapMode(engine::WrapMode::Loop);
    animation->stop();
    clip->setSpeed(1.0f); // the stance and walk speeds come with the batting code
    animation->defaultClip = name;
    animation->crossFade(name);
}

void BatsmanScript::setBatsManDetailsObject() {
    isBatsManOut = false;
    GameManager* manager = GameManager::SharedInstance();
    if (!manager) return;
    std::vector<Player_Details>& side = battingSide(*manager);
    // The first call sets the pair; later ones bring in the new striker after a wicket.
    if (!BatsmanObject) RunnerObject = recordAt(side, manager->RunnerIndex);
    if (Player_Details* striker = recordAt(side, manager->BatsManIndex)) BatsmanObject = striker;
    setOutStatus();
    if (isStrikeChanged) StrikeChange();
    // The hand of the batsman on strike once the pair has crossed, so the stance and the
    // field are set for him and not for the non-striker.
    if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
}

void BatsmanScript::setOutStatus() {
    GameManager* manager = GameManager::SharedInstance();
    if (!manager) return;
    for (Player_Details& record : battingSide(*manager)) {
        const bool atCrease = (BatsmanObject && record.PlayerId == BatsmanObject->PlayerId) ||
                              (RunnerObject && record.PlayerId == RunnerObject->PlayerId);
        if (!atCrease) continue;
        record.outStatus = "Not out";
        record.isAvailable = false; // he has batted
    }
}

void BatsmanScript::setBatsManType(BATSMAN_TYPE type) {
    if (isFunMode()) type = BATSMAN_TYPE::RH_BATSMAN;
    batsManType = type;
    // The left-hander is the same figure mirrored (root scale z -1); the same clips then
    // play as his mirror image.
    const char* stanceTag = nullptr;
    if (type == BATSMAN_TYPE::RH_BATSMAN) {
        transform().setLocalScale({1, 1, 1});
        stanceTag = kRightHandStanceTag;
    } else if (type == BATSMAN_TYPE::LH_BATSMAN) {
        transform().setLocalScale({1, 1, -1});
        stanceTag = kLeftHandStanceTag;
    }
    if (stanceTag)
        if (engine::GameObject* stance = world().findWithTag(stanceTag)) batsManIdlePos = stance;
    if (batsManIdlePos) transform().setPosition(batsManIdlePos->transform().position());
    // The field layouts depend on the striker's hand.
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->spawnFielders();
}

void BatsmanScript::StrikeChange() {
    isStrikeChanged = false;
    isLastBallRunComplete = false;
    std::swap(BatsmanObject, RunnerObject);
    if (GameManager* manager = GameManager::SharedInstance())
        std::swap(manager->BatsManIndex, manager->RunnerIndex);
}
