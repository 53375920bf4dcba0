// The next match's teams are built while the last match's scene is still loaded (the
// tournament table and the set-up screen are drawn over it): its striker, non-striker and
// bowler must not keep pointing into the lists the new teams replace. The HUD drew the
// freed striker's name, and the last match's save on leaving wrote into its bowler.
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "platform/scene/world.h"
#include "tests/match/match_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using match_test::MatchFixture;

constexpr glm::vec2 kNext{929, 610};

class TeamsBetweenMatches : public MatchFixture {
  protected:
    // Opens a bat-only match through its screens onto the first pitch view: the pair at
    // the crease and the bowler are chosen.
    void playUpToThePitchView() {
        loadMatch();
        for (int screen = 0; screen < 4; ++screen) {
            frames(30);
            tap(kNext);
        }
        ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 400));
        ASSERT_NE(BatsmanScript::SharedInstance()->BatsmanObject, nullptr);
        ASSERT_NE(BowlerScript::SharedInstance()->BowlerObject, nullptr);
    }

    // Every record an actor of the loaded scenes points at, with who holds it.
    std::vector<std::pair<std::string, const Player_Details*>> heldRecords() {
        std::vector<std::pair<std::string, const Player_Details*>> held;
        for (BatsmanScript* b : engine_->world.findObjectsOfType<BatsmanScript>(true)) {
            held.emplace_back(b->gameObject().name + " striker", b->BatsmanObject);
            held.emplace_back(b->gameObject().name + " non-striker", b->RunnerObject);
        }
        for (BowlerScript* b : engine_->world.findObjectsOfType<BowlerScript>(true))
            held.emplace_back(b->gameObject().name + " bowler", b->BowlerObject);
        return held;
    }
    // Until the next match chooses its pair and bowler, nobody holds a record: the
    // records of the new teams are not the ones the old actors had, and the old ones are
    // gone (an address check could be fooled by the new lists reusing the old memory).
    void expectNoRecordHeld(const char* when) {
        for (const auto& [holder, record] : heldRecords())
            EXPECT_EQ(record, nullptr) << holder << " still holds a record " << when;
    }
};

TEST_F(TeamsBetweenMatches, TheTournamentsNextMatchAndTheNextQuickMatchLeaveNoActorOnTheOldTeams) {
    playUpToThePitchView();
    // The table's next, as after a tournament round, builds the next fixture's teams with
    // the match scene still up.
    manager().isPlayingTournament = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
    frames(30);
    tap({910, 604});
    ASSERT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
    ASSERT_EQ(engine_->world.sceneName(), "InGame") << "the last match's scene is still loaded";
    expectNoRecordHeld("after the table's next");

    // The set-up screen's next builds them again, then leaves the old scene (which saves
    // the match on its way out) for the new one.
    manager().isPlayingTournament = false;
    frames(30);
    tap(match_test::kSetupNext);
    expectNoRecordHeld("after the set-up's next");
    ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 30));
    frames(2);
    expectNoRecordHeld("in the new match");
}

} // namespace
