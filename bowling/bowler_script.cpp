#include "bowling/bowler_script.h"

#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <vector>

namespace {

// The layouts the computer sets when the player bats: one of the ten for a new over.
constexpr int kOverFieldingLayouts = 10;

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

Player_Details* recordAt(std::vector<Player_Details>& side, int index) {
    if (index < 0 || index >= static_cast<int>(side.size())) return nullptr;
    return &side[static_cast<std::size_t>(index)];
}

// The per-over counters of the achievements: the batting ones when the player bats, the
// bowling ones when he bowls.
void startOverCounters(InGamecontroller& match, bool playerBatting) {
    if (playerBatting) {
        match.fourHitCount_serialHitter = 0;
        match.fourHitCount_BoundaryBlaster = 0;
        match.sixHitCount_POWER_HITTER = 0;
        match.sixHitCount_ThunderBlade = 0;
        match.Achievement_RunsAtStartOfOver_20 = match.CurrentMatchRuns;
        match.Achievement_RunsAtStartOfOver_30 = match.CurrentMatchRuns;
        match.InitialMatchRuns = match.CurrentMatchRuns;
        match.WicketsAtStartOfOver = match.WicketCount;
        match.Check_BALL_BLASTER = true;
        match.Check_GOLDEN_OVER_BAT = true;
    } else {
        match.THE_DESOLATOR_overWicketCount = 0;
        match.THE_WRECKING_BALL_overWicketCount = 0;
        match.Check_BATSMEN_DILEMMA = true;
        match.Check_BATSMEN_NIGHTMARE = true;
    }
}

} // namespace

void BowlerScript::awake() {
    SharedInstanceCache<BowlerScript>::reset();
}

void BowlerScript::start() {
    if (!FastBowlerPos) FastBowlerPos = world().find("FastBowlerPos");
    if (!SpinBowlerPos) SpinBowlerPos = world().find("SpinBowlerPos");
}

void BowlerScript::StartBowler() {
    // The limb and run-up animations are fetched here once the run-up exists.
    setCurrentStateTo(BOWLER_STATES::IDLE);
}

void BowlerScript::setCurrentStateTo(BOWLER_STATES state) {
    currentState = state;
    // The other entries (the run-up, the stride, the release, the hand-over to the
    // bowler-fielder) and every state's clip come with the bowling code.
    if (state == BOWLER_STATES::IDLE) {
        SetBowlerType(bowlerType); // back to the top of his mark
        // The bowler-fielder is stood down here once the fielders exist.
    }
}

void BowlerScript::SetBowlerDetailsObject() {
    GameManager* manager = GameManager::SharedInstance();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    const bool playerBatting = playerBats();

    if (manager) {
        std::vector<Player_Details>& side =
            playerBatting ? manager->OpponentTeam : manager->PlayerTeam;
        BowlerObject = recordAt(side, manager->BowlerIndex);
    }
    if (BowlerObject) SetBowlerType(BowlerObject->BowlerBowlingType);

    if (match) {
        match->RunsAtStartOfOver = match->CurrentMatchRuns;
        startOverCounters(*match, playerBatting);
    }
    if (BowlerObject) bowlerRunsAtStartOfOver = BowlerObject->BowlerRuns;

    // The computer sets a fresh field for every over it bowls.
    if (match && playerBatting) {
        match->FieldingIndex = isFunMode() ? 0 : engine().random.range(0, kOverFieldingLayouts);
        match->spawnFielders();
    }

    if (BowlerObject) BowlerObject->goodBallsThrown = 0;
    if (manager) manager->OverChange = false;
    if (BowlerObject) setBowlerHandType(BowlerObject->BowlerHandType);
}

void BowlerScript::SetBowlerType(BOWLER_TYPE type) {
    // The hit-and-score mode is bowled by spinners only.
    if (isFunMode()) type = BOWLER_TYPE::SPIN_BOWLER;
    bowlerType = type;
    engine::GameObject* mark = nullptr;
    if (type == BOWLER_TYPE::FAST_BOWLER || type == BOWLER_TYPE::MEDIUM_FAST_BOWLER)
        mark = FastBowlerPos;
    else if (type == BOWLER_TYPE::SPIN_BOWLER)
        mark = SpinBowlerPos;
    // An all-rounder (or a player who does not bowl) starts where the last bowler did.
    if (mark) transform().setPosition(mark->transform().position());
}

void BowlerScript::setBowlerHandType(BOWLER_HAND_TYPE type) {
    bowlerHandType = type;
    // The left-armer is the figure mirrored (scale z -1); the half turn keeps the mirror
    // facing the striker.
    if (type == BOWLER_HAND_TYPE::RH_BOWLER) {
        transform().setLocalScale({1, 1, 1});
        transform().setEulerAngles({0, 0, 0});
    } else if (type == BOWLER_HAND_TYPE::LH_BOWLER) {
        transform().setLocalScale({1, 1, -1});
        transform().setEulerAngles({0, 180, 0});
    }
}
