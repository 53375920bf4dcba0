// The striker's records part: the pair at the crease taken from the game manager's
// squads, their out status, the strike change, the stance and its mirror, the state the
// batsman takes for each match state, and the clip each state plays; and, in the real
// match, the pair and the bowler as the first delivery is shown.
#include "batting/batsman_script.h"

#include "framework/shared_instance.h"
#include "match/ingame_controller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/clip_file.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/match/match_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// The two stance points differ only in the sign of x, so a position check is enough to tell which
// hand's stance was taken.
const glm::vec3 kRightStance{0.55f, 0, 26.9f};
const glm::vec3 kLeftStance{-0.55f, 0, 26.9f};
const glm::vec3 kGate{60, 0, 150};
constexpr float kStanceYaw = 270.0f;

// Compares each component to within 0.0001, as positions pass through transforms and may pick up
// rounding.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}
// Where a root turned `yaw` degrees about y faces.
glm::vec3 facingAtYaw(float yaw) {
    // Yaw 0 faces +z and yaw 90 faces +x, so the stance yaw of 270 faces -x. Comparing directions
    // avoids the trouble of one rotation having several sets of Euler angles.
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

// Eleven players; the slots in `leftHanders` bat left-handed.
std::vector<Player_Details> squad(const std::string& team, std::vector<int> leftHanders = {}) {
    // The vector gets its full size at once. The batsman script keeps pointers to these elements,
    // so a squad must not be resized or replaced while a pair is set.
    std::vector<Player_Details> players(11);
    for (int i = 0; i < 11; ++i) {
        // The id equals the slot, which lets a test recognise a player by his index.
        players[i].PlayerId = i;
        players[i].Name = team + " " + std::to_string(i);
    }
    for (int i : leftHanders)
        players[i].batsManType = BATSMAN_TYPE::LH_BATSMAN;
    return players;
}

// A small match world: the game manager, the two stance points, the walk-in gate, the
// joystick object, one batsman rig and, made last like the scene's, the match controller.
class BatsmanRecordsTest : public shell_test::GameManagerFixture {
  protected:
    BatsmanRecordsTest() : GameManagerFixture(1) {}

    void SetUp() override {
        static int run = 0;
        // The process id and a counter give each test its own data directory, so neither parallel
        // runs nor earlier tests share saved data.
        root_ = fs::temp_directory_path() /
                ("boundary_batsman_" + std::to_string(getpid()) + "_" + std::to_string(run++));
        startEngine(BOUNDARY_TEST_ASSETS, root_ / "data");
        // After the manager's start, so nothing it does at start-up touches the match.
        match = &engine_->world.createObject("InGamecontroller").addComponent<InGamecontroller>();
        // `gate` is made in `setUpWorld`, so this line depends on the engine having been started
        // first.
        match->BatsManEnterPosition = gate;

        GameManager& m = manager();
        m.isFunMode = false;
        // The player's left-hander sits in slot 3, outside the opening pair 0 and 1, so tests
        // bring him in by changing an index. The opponents' left-hander is in slot 1.
        m.PlayerTeam = squad("Player", {3});
        m.OpponentTeam = squad("Opponent", {1});
        m.BatsManIndex = 0;
        m.RunnerIndex = 1;
        match->isPlayerBatting = true;
    }
    void TearDown() override {
        // The engine goes first because its data directory lies under the root removed next.
        stopEngine();
        fs::remove_all(root_);
    }

    void setUpWorld() override {
        engine::World& w = engine_->world;
        addManagerObject(w);
        // The tag is what identifies a stance point by hand; the object's name merely repeats it.
        // Both points share the same yaw.
        auto stance = [&](const char* tag, const glm::vec3& at) {
            GameObject& point = w.createObject(tag);
            point.tag = tag;
            point.transform().setPosition(at);
            point.transform().setEulerAngles({0, kStanceYaw, 0});
        };
        stance("RH_BatsMan_idle_Pos", kRightStance);
        stance("LH_BatsMan_idle_Pos", kLeftStance);
        gate = &w.createObject("BatsManEnterPosition");
        gate->transform().setPosition(kGate);
        gate->transform().setEulerAngles({0, 200, 0});
        joystick = &w.createObject("Controllers_MJ");
        engine_->addSystem<engine::AnimationSystem>(*engine_);
        rig = &w.createObject("Batsman - Player");
        w.createObject("Hips", &rig->transform()); // the bone the test clips turn
        // Added after the stance points and the joystick object, so whatever the script looks up
        // in the world already exists.
        batsman = &rig->addComponent<BatsmanScript>();
    }

    engine::Transform& body() { return rig->transform(); }

    fs::path root_;
    // These pointers are borrowed from the world and are valid only until the engine stops.
    GameObject* gate = nullptr;
    GameObject* joystick = nullptr;
    GameObject* rig = nullptr;
    BatsmanScript* batsman = nullptr;
    InGamecontroller* match = nullptr;
};

TEST_F(BatsmanRecordsTest, FirstCallSetsThePairLaterCallsOnlyTheStriker) {
    struct Case {
        bool playerBats;
        // A pointer to member lets the same checks run on either squad, picked by who is batting.
        std::vector<Player_Details> GameManager::*side;
    };
    for (const Case& c :
         {Case{true, &GameManager::PlayerTeam}, Case{false, &GameManager::OpponentTeam}}) {
        SCOPED_TRACE(c.playerBats ? "player bats" : "player bowls");
        GameManager& m = manager();
        std::vector<Player_Details>& side = m.*(c.side);
        match->isPlayerBatting = c.playerBats;
        // An empty pair is what makes the next call count as the first, so the second case starts
        // afresh after the first has filled it.
        batsman->BatsmanObject = batsman->RunnerObject = nullptr;
        // With a change pending the call would also swap the pair, which would hide which slot
        // went where.
        batsman->isStrikeChanged = false;
        // Raised beforehand so that the check below proves the call clears it.
        batsman->isBatsManOut = true;
        m.BatsManIndex = 0;
        m.RunnerIndex = 1;

        batsman->setBatsManDetailsObject();
        EXPECT_FALSE(batsman->isBatsManOut);
        // Addresses are compared, not names: the script must point into the manager's squad, so
        // that a change to the record is a change to the squad.
        EXPECT_EQ(batsman->BatsmanObject, &side[0]);
        EXPECT_EQ(batsman->RunnerObject, &side[1]);

        // A wicket: the incoming batsman takes the striker's place, the runner stays.
        m.BatsManIndex = 4;
        // The runner's index moves too, to prove it is not read again: the runner must still be
        // slot 1 afterwards.
        m.RunnerIndex = 7;
        batsman->setBatsManDetailsObject();
        EXPECT_EQ(batsman->BatsmanObject, &side[4]);
        EXPECT_EQ(batsman->RunnerObject, &side[1]);

        for (const Player_Details& p : side) {
            // Slots 0, 1 and 4 have been to the crease. Slot 7 was only named by the index and
            // never taken, so he must still be available with an empty status.
            const bool batted = p.PlayerId == 0 || p.PlayerId == 1 || p.PlayerId == 4;
            EXPECT_EQ(p.outStatus, batted ? "Not out" : "") << p.Name;
            EXPECT_EQ(p.isAvailable, !batted) << p.Name;
        }
    }
}

TEST_F(BatsmanRecordsTest, StrikeChangeSwapsTheRecordsAndTheManagersSlots) {
    batsman->setBatsManDetailsObject();
    Player_Details* striker = batsman->BatsmanObject;
    Player_Details* runner = batsman->RunnerObject;
    // Both flags are raised so that their clearing can be seen.
    batsman->isStrikeChanged = true;
    batsman->isLastBallRunComplete = true;

    batsman->StrikeChange();
    EXPECT_EQ(batsman->BatsmanObject, runner);
    EXPECT_EQ(batsman->RunnerObject, striker);
    // The indices swap along with the pointers, from 0 and 1 to 1 and 0. If they drifted apart,
    // the manager would name a different striker from the script.
    EXPECT_EQ(manager().BatsManIndex, 1);
    EXPECT_EQ(manager().RunnerIndex, 0);
    EXPECT_FALSE(batsman->isStrikeChanged);
    EXPECT_FALSE(batsman->isLastBallRunComplete);

    // The flag is down by now, yet the pair swaps back: the method swaps whenever it is called,
    // and checking for a pending change is left to its callers.
    batsman->StrikeChange();
    EXPECT_EQ(batsman->BatsmanObject, striker);
    EXPECT_EQ(manager().BatsManIndex, 0);
}

TEST_F(BatsmanRecordsTest, StanceByHandMirrorsTheLeftHanderOutsideFunMode) {
    struct Case {
        BATSMAN_TYPE type;
        bool funMode;
        BATSMAN_TYPE stored;
        float scaleZ;
        glm::vec3 at;
    };
    // Outside fun mode a left-hander is mirrored by a z scale of -1 and stands at the left point.
    // In fun mode he is stored and placed as a right-hander, so the mirror from the row before
    // must also be undone.
    const Case cases[] = {
        {BATSMAN_TYPE::RH_BATSMAN, false, BATSMAN_TYPE::RH_BATSMAN, 1, kRightStance},
        {BATSMAN_TYPE::LH_BATSMAN, false, BATSMAN_TYPE::LH_BATSMAN, -1, kLeftStance},
        {BATSMAN_TYPE::LH_BATSMAN, true, BATSMAN_TYPE::RH_BATSMAN, 1, kRightStance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << static_cast<int>(c.type) << " fun " << c.funMode);
        manager().isFunMode = c.funMode;
        // Moved away first, so that a stance left over from the previous row can't satisfy the
        // position check.
        body().setPosition({5, 0, 5});
        batsman->setBatsManType(c.type);
        EXPECT_EQ(batsman->batsManType, c.stored);
        EXPECT_FLOAT_EQ(body().localScale().z, c.scaleZ);
        EXPECT_TRUE(near(body().position(), c.at));
    }
    // A value that is neither hand keeps the current stance point and mirror.
    manager().isFunMode = false;
    batsman->setBatsManType(BATSMAN_TYPE::LH_BATSMAN);
    body().setPosition({5, 0, 5});
    // 7 is neither hand. The body still returns from (5, 0, 5) to the left stance, so the call
    // places him again with the hand set before it.
    batsman->setBatsManType(static_cast<BATSMAN_TYPE>(7));
    EXPECT_TRUE(near(body().position(), kLeftStance));
    EXPECT_FLOAT_EQ(body().localScale().z, -1);
}

TEST_F(BatsmanRecordsTest, PairTakesTheStanceOfWhoeverIsOnStrike) {
    // Slot 3 bats left-handed: once the batsmen have crossed he faces, so the stance is
    // his, not that of the right-hander who is now at the other end.
    manager().RunnerIndex = 3;
    batsman->isStrikeChanged = true;
    // The pair is filled as slots 0 and 3, then the pending change swaps it, and the stance is
    // chosen last. Choosing it before the swap would leave slot 3 in the right-hander's place.
    batsman->setBatsManDetailsObject();
    EXPECT_EQ(batsman->BatsmanObject, &manager().PlayerTeam[3]);
    EXPECT_EQ(manager().BatsManIndex, 3);
    EXPECT_FALSE(batsman->isStrikeChanged);
    EXPECT_EQ(batsman->batsManType, BATSMAN_TYPE::LH_BATSMAN);
    EXPECT_TRUE(near(body().position(), kLeftStance));
    EXPECT_FLOAT_EQ(body().localScale().z, -1);
}

TEST_F(BatsmanRecordsTest, StanceAppliesAPendingStrikeChangeUnlessTheStrikerIsOut) {
    for (bool out : {false, true}) {
        SCOPED_TRACE(out ? "out" : "not out");
        manager().BatsManIndex = 0;
        manager().RunnerIndex = 3; // the left-hander
        // Emptied so that both slots are read again; otherwise the second round would keep the
        // pair swapped by the first.
        batsman->BatsmanObject = batsman->RunnerObject = nullptr;
        batsman->setBatsManDetailsObject();
        batsman->isStrikeChanged = true;
        // This has to follow `setBatsManDetailsObject`, which clears the out flag.
        batsman->isBatsManOut = out;
        // Turned away from the stance yaw, so that the facing check shows the state change sets
        // the rotation as well as the position.
        body().setEulerAngles({0, 0, 0});

        batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
        EXPECT_EQ(batsman->currentState, BATSMAN_STATES::IDLE_STAND);
        // Not out, the change is applied and slot 3 takes strike. Out, slot 0 stays on strike and
        // the change remains pending.
        const Player_Details& onStrike = manager().PlayerTeam[out ? 0 : 3];
        EXPECT_EQ(batsman->BatsmanObject, &onStrike);
        EXPECT_EQ(batsman->isStrikeChanged, out);
        EXPECT_TRUE(near(body().position(), out ? kRightStance : kLeftStance));
        EXPECT_TRUE(near(body().forward(), facingAtYaw(kStanceYaw)));
    }
}

TEST_F(BatsmanRecordsTest, StartTakesTheStateTheMatchCallsFor) {
    struct Case {
        INGAME_STATES match;
        bool funMode;
        BATSMAN_STATES expected;
    };
    // Outside fun mode the state follows the match: a stance for the pitch views, a walk-in for
    // the entrance and nothing for the other three. In fun mode both rows expect the tapping idle,
    // even at the end of an innings.
    const Case cases[] = {
        {INGAME_STATES::SHOW_PITCH, false, BATSMAN_STATES::IDLE_STAND},
        {INGAME_STATES::SET_GAMEPLAY, false, BATSMAN_STATES::IDLE_STAND},
        {INGAME_STATES::BATSMAN_ENTERING_GROUND, false,
         BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1},
        {INGAME_STATES::INNING_END, false, BATSMAN_STATES::NONE},
        {INGAME_STATES::MATCH_END, false, BATSMAN_STATES::NONE},
        {INGAME_STATES::START_BATSMAN_SELECT_SCREEN, false, BATSMAN_STATES::NONE},
        {INGAME_STATES::SHOW_PITCH, true, BATSMAN_STATES::IDLE_TAP},
        {INGAME_STATES::INNING_END, true, BATSMAN_STATES::IDLE_TAP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "match state " << static_cast<int>(c.match) << " fun " << c.funMode);
        manager().isFunMode = c.funMode;
        match->currentState = c.match;
        batsman->currentState = BATSMAN_STATES::NONE;
        // A leftover run index, which must be back at -1 whatever state is chosen.
        batsman->currentRunIndex = 2;
        batsman->StartBatsMan();
        EXPECT_EQ(batsman->currentState, c.expected);
        EXPECT_EQ(batsman->currentRunIndex, -1);
    }
}

TEST_F(BatsmanRecordsTest, WalkInStartsAtTheGateUnmirroredWithThePairSet) {
    // With the runner still at slot 1, the pair becomes 3 and 1. A left-hander is used because
    // only he could show a wrongly applied mirror.
    manager().BatsManIndex = 3; // the left-hander comes in
    match->currentState = INGAME_STATES::BATSMAN_ENTERING_GROUND;
    batsman->StartBatsMan();
    EXPECT_EQ(batsman->BatsmanObject, &manager().PlayerTeam[3]);
    EXPECT_EQ(batsman->RunnerObject, &manager().PlayerTeam[1]);
    EXPECT_TRUE(near(body().position(), kGate));
    EXPECT_TRUE(near(body().forward(), facingAtYaw(200)));
    // The walk-in keeps a scale of 1 even for the left-hander; the mirror belongs to the stance
    // alone.
    EXPECT_FLOAT_EQ(body().localScale().z, 1);

    // At the next pitch view he takes his own stance.
    match->currentState = INGAME_STATES::SHOW_PITCH;
    // The same call now places him by hand, moving him from the gate to the left stance and
    // flipping z to -1.
    batsman->StartBatsMan();
    EXPECT_TRUE(near(body().position(), kLeftStance));
    EXPECT_FLOAT_EQ(body().localScale().z, -1);
}

TEST_F(BatsmanRecordsTest, StatePlaysItsClipFromTheControllersTable) {
    // Makes a one-second clip that turns the hips by 20 degrees, with the wrap mode chosen by the
    // caller.
    auto clip = [](const char* name, engine::WrapMode wrap) {
        return engine::AnimationClip::Builder(name)
            .wrapMode(wrap)
            .rotation("Hips", 0.0f, {0, 0, 0})
            .rotation("Hips", 1.0f, {0, 20, 0})
            .build();
    };
    // The table is indexed by state number and may hold nulls. Sizing it to the full count keeps
    // each state's lookup in range.
    match->BatsmanAnimationClips.assign(kBatsmanStateCount, nullptr);
    match->BatsmanAnimationClips[static_cast<int>(BATSMAN_STATES::IDLE_STAND)] =
        clip("stance", engine::WrapMode::Once);
    match->BatsmanAnimationClips[static_cast<int>(BATSMAN_STATES::EXIT_GROUND)] =
        clip("walk off", engine::WrapMode::Once);

    batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
    // The fixture never adds an `Animation` itself, so one found here was supplied by the script.
    auto* animation = rig->getComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->state("IDLE_STAND"), nullptr);
    EXPECT_TRUE(animation->isPlaying("IDLE_STAND"));
    // The clip was built to play once, so the loop comes from the script: a waiting batsman must
    // not freeze when it ends.
    EXPECT_EQ(animation->state("IDLE_STAND")->wrapMode(), engine::WrapMode::Loop); // waits
    EXPECT_EQ(animation->defaultClip, "IDLE_STAND");

    // A state with no clip in the table stores the state and leaves the stance playing.
    batsman->setCurrentStateTo(BATSMAN_STATES::RUN);
    EXPECT_EQ(batsman->currentState, BATSMAN_STATES::RUN);
    // No empty entry is registered for the missing clip, which keeps the clip count below at two.
    EXPECT_EQ(animation->state("RUN"), nullptr);
    EXPECT_TRUE(animation->isPlaying("IDLE_STAND"));

    batsman->setCurrentStateTo(BATSMAN_STATES::EXIT_GROUND);
    // Leaving the ground keeps playing once, so looping is not applied to each state alike.
    EXPECT_EQ(animation->state("EXIT_GROUND")->wrapMode(), engine::WrapMode::Once);
    EXPECT_EQ(animation->defaultClip, "EXIT_GROUND");
    EXPECT_EQ(animation->clipCount(), 2u);
    // Entered again, the clip is reused, not added twice.
    batsman->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
    EXPECT_EQ(animation->clipCount(), 2u);
}

TEST_F(BatsmanRecordsTest, StateNamesAreTheClipNames) {
    EXPECT_STREQ(batsmanStateName(BATSMAN_STATES::HOOK), "HOOK");
    EXPECT_STREQ(batsmanStateName(BATSMAN_STATES::IDLE_TAP), "IDLE_TAP");
    EXPECT_STREQ(batsmanStateName(BATSMAN_STATES::CREASE_BAT), "CREASE_BAT");
    EXPECT_STREQ(batsmanStateName(BATSMAN_STATES::UPPER_CUT_RETURN), "UPPER_CUT_RETURN");
    EXPECT_STREQ(batsmanStateName(BATSMAN_STATES::NONE), "NONE");
    // Numbers outside the named states give an empty string, not null, so the result can go
    // straight into a `std::string`.
    EXPECT_STREQ(batsmanStateName(static_cast<BATSMAN_STATES>(54)), "");
    EXPECT_STREQ(batsmanStateName(static_cast<BATSMAN_STATES>(-1)), "");
    // Every state below the count needs a clip asset under its exact name. A state added or
    // renamed without its clip fails here with its number and name.
    for (int i = 0; i < kBatsmanStateCount; ++i) {
        const std::string name = batsmanStateName(static_cast<BATSMAN_STATES>(i));
        auto clip = engine::loadAnimationClip(engine_->resources, "AnimationClips/" + name);
        ASSERT_NE(clip, nullptr) << i << " " << name;
        EXPECT_EQ(clip->name(), name);
    }
}

TEST_F(BatsmanRecordsTest, TheRigThatComesOnIsTheStriker) {
    // The two rigs: the player's on, the opponent's off, as the match starts.
    GameObject& other = engine_->world.createObject("Batsman - Opponent");
    // Switched off before the script is added, so that the second rig doesn't take over the shared
    // instance at creation.
    other.setActive(false);
    auto& opponent = other.addComponent<BatsmanScript>();
    EXPECT_EQ(BatsmanScript::SharedInstance(), batsman);

    // The innings changes: the opponent's rig comes on before the player's goes off.
    other.setActive(true);
    // For a moment both rigs are on. The instance must belong to the one that came on last, and
    // switching the other off must not clear or reclaim it.
    rig->setActive(false);
    EXPECT_EQ(BatsmanScript::SharedInstance(), &opponent);
    // And back, to a rig that has been on before.
    rig->setActive(true);
    // This rig had already been on, so taking the instance only on first activation would leave it
    // with the opponent.
    other.setActive(false);
    EXPECT_EQ(BatsmanScript::SharedInstance(), batsman);
}

TEST_F(BatsmanRecordsTest, StartFindsTheJoystickObject) {
    // The script finds this object by itself at start; the fixture never hands it over.
    EXPECT_EQ(batsman->JoystickControlObj, joystick);
}

// ---- The real match, opened as a player opens it.

class ActorsInTheMatch : public match_test::MatchFixture {
  protected:
    // Lets the current screen run for 30 frames before touching the next button, so that the tap
    // reaches the screen it is meant for.
    void next() {
        frames(30);
        tap({929, 610});
    }
};

TEST_F(ActorsInTheMatch, FirstPitchViewShowsTheOpenersAtTheCreaseAndTheBowlerAtHisMark) {
    loadMatch();
    next(); // the fly-over
    next(); // the target
    next(); // the openers
    next(); // the walk-in
    // The opening screens take their own time, so the test waits for the state itself, with a
    // limit so that a stuck match fails instead of hanging.
    ASSERT_TRUE(runUntil([this] { return ingameState() == INGAME_STATES::SHOW_PITCH; }, 600));

    GameManager& m = manager();
    BatsmanScript* batsman = BatsmanScript::SharedInstance();
    ASSERT_NE(batsman, nullptr);
    EXPECT_EQ(&batsman->gameObject(), match().playerBatsMan_RH) << "the player bats";
    // The openers are whoever the real match chose, so the expectations are read from the
    // manager's indices rather than fixed names.
    ASSERT_EQ(batsman->BatsmanObject, &m.PlayerTeam[static_cast<std::size_t>(m.BatsManIndex)]);
    ASSERT_EQ(batsman->RunnerObject, &m.PlayerTeam[static_cast<std::size_t>(m.RunnerIndex)]);
    EXPECT_EQ(batsman->BatsmanObject->outStatus, "Not out");
    EXPECT_FALSE(batsman->RunnerObject->isAvailable);
    EXPECT_EQ(batsman->currentState, BATSMAN_STATES::IDLE_STAND);
    // The hand also comes from the real squad, and the expected stance point and mirror follow
    // from it, so the test holds for either kind of opener.
    const bool left = batsman->BatsmanObject->batsManType == BATSMAN_TYPE::LH_BATSMAN;
    GameObject* stance =
        engine_->world.findWithTag(left ? "LH_BatsMan_idle_Pos" : "RH_BatsMan_idle_Pos");
    ASSERT_NE(stance, nullptr);
    EXPECT_TRUE(near(batsman->transform().position(), stance->transform().position()));
    EXPECT_FLOAT_EQ(batsman->transform().localScale().z, left ? -1.0f : 1.0f);

    BowlerScript* bowler = BowlerScript::SharedInstance();
    ASSERT_NE(bowler, nullptr);
    // The player bats first here, so the bowler comes from the opponents' squad.
    ASSERT_EQ(bowler->BowlerObject, &m.OpponentTeam[static_cast<std::size_t>(m.BowlerIndex)]);
    EXPECT_EQ(bowler->currentState, BOWLER_STATES::IDLE);
    const BOWLER_TYPE style = bowler->BowlerObject->BowlerBowlingType;
    // For these two styles the record alone doesn't tell which mark applies, so the position is
    // left unchecked.
    if (style != BOWLER_TYPE::ALL_ROUNDER && style != BOWLER_TYPE::NONE) {
        // Spin has its own mark; any other style that gets this far is expected at the fast
        // bowler's.
        engine::GameObject* mark =
            style == BOWLER_TYPE::SPIN_BOWLER ? bowler->SpinBowlerPos : bowler->FastBowlerPos;
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(near(bowler->transform().position(), mark->transform().position()));
    }
}

} // namespace
