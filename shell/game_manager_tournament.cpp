// The tournament's campaign: the pairing of each round, the points table and the
// simulated matches around the player's, the progression after each match, the semi-final
// jump and the reset. Its progress lives in the settings store, so a tournament survives
// quitting the game.
#include "framework/game_states.h"
#include "platform/app/engine.h"
#include "platform/core/saturating.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <utility>

namespace {

// "JUMP TO SEMIFINAL" in the store's product order; its name is its store key.
constexpr int kJumpToSemiFinalProduct = 3;
// Lies outside the range isDrawnPosition accepts. 0 could not serve as the marker, because it is a
// real position in a group.
constexpr int kNotDrawn = -1;

// A name that is not in TEAMS gives 0, which callers can't tell from the first team.
int teamIndexOf(const GameData& data, const std::string& name) {
    const auto found = std::find(data.TEAMS.begin(), data.TEAMS.end(), name);
    return found == data.TEAMS.end() ? 0 : static_cast<int>(found - data.TEAMS.begin());
}

// Checked before a stored position is used to index a group, so a value such as -1 or kGroupSize
// leads to a new draw instead of an out-of-range read.
bool isDrawnPosition(int position) {
    return position >= 0 && position < kGroupSize;
}

// Uniform over 0-99, from the game's one seeded generator.
int percentDraw(engine::Engine& engine) {
    return engine.random.range(0, 100);
}

} // namespace

void GameManager::setTournamentParameters() {
    SettingsKeys store = settingsKeys();
    playerTournamentRoundIndex = store.getInt("playerTournamentRoundIndex");
    playerTournamentWinCount = store.getInt("playerTournamentWinCount");
    TournamentplayerTeamIndex = std::clamp(TournamentplayerTeamIndex, 0, kTeamCount - 1);
    store.setInt("TournamentplayerTeamIndex", TournamentplayerTeamIndex);
    const std::string& team = TEAMS[TournamentplayerTeamIndex];
    isPlayerInGroupA = tournament::isInGroupA(*this, team);
    store.setInt("isPlayerInGroupA", isPlayerInGroupA ? 0 : 1);
    playerTeamGroupIndex = std::max(
        0, tournament::positionInGroup(tournament::groupOf(*this, isPlayerInGroupA), team));
    TournamentOppenentTeamIndex = GetTournamentOpponentTeam(team);
    store.setInt("GroundIndexSET", TourGroundIndex);
    store.setInt("TournamentOppenentTeamIndex", TournamentOppenentTeamIndex);
    engine().stateLog.publish("round", playerTournamentRoundIndex); // read by the flow tests
}

int GameManager::GetTournamentOpponentTeam(const std::string& Player) {
    updatePlayerTournamentRoundIndex = true;
    SettingsKeys store = settingsKeys();
    const bool groupA = tournament::isInGroupA(*this, Player);
    const int round = playerTournamentRoundIndex;

    if (round >= static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND1) &&
        round <= static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND3)) {
        const tournament::GroupFixture fixture = tournament::groupFixture(*this, Player, round);
        const auto& group = tournament::groupOf(*this, groupA);
        TourGroundIndex = fixture.groundIndex;
        opponentTeamGroupindex = std::max(0, tournament::positionInGroup(group, fixture.opponent));
        otherGroupTeam_1 = std::max(0, tournament::positionInGroup(group, fixture.otherTeam1));
        otherGroupTeam_2 = std::max(0, tournament::positionInGroup(group, fixture.otherTeam2));
        store.setInt("SemiFinalTeamIndex", kNotDrawn);
        store.setInt("FinalTeamIndex", kNotDrawn);
        return teamIndexOf(*this, fixture.opponent);
    }

    const auto& otherGroup = tournament::otherGroupOf(*this, groupA);
    if (round == static_cast<int>(TOURNAMENT::SEMI_FINAL)) {
        int semiFinal = store.getInt("SemiFinalTeamIndex");
        if (!isDrawnPosition(semiFinal)) {
            const int half = percentDraw(engine());
            semiFinal = tournament::drawSemiFinalPosition(half, percentDraw(engine()));
            store.setInt("SemiFinalTeamIndex", semiFinal);
        }
        TourGroundIndex = tournament::semiFinalGround(semiFinal);
        return teamIndexOf(*this, otherGroup[semiFinal]);
    }

    if (round == static_cast<int>(TOURNAMENT::FINAL)) {
        TourGroundIndex = tournament::kFinalGround;
        int final = store.getInt("FinalTeamIndex");
        if (!isDrawnPosition(final)) {
            // A semi-final never drawn (a damaged store) counts as one against the first
            // half, so the final still comes from the other.
            const int semiFinal = std::max(0, store.getInt("SemiFinalTeamIndex"));
            final = tournament::drawFinalPosition(semiFinal, percentDraw(engine()));
            store.setInt("FinalTeamIndex", final);
        }
        return teamIndexOf(*this, otherGroup[final]);
    }

    // A round the tournament does not have: it starts over, against the first round's
    // opponent rather than a team that may be the player's own.
    resetTournament();
    return GetTournamentOpponentTeam(Player);
}

void GameManager::setGroupTablePoints() {
    const TournamentResult result = isMatchDraw       ? TournamentResult::Tied
                                    : isPlayerTeamWin ? TournamentResult::Won
                                                      : TournamentResult::Lost;
    tournament::recordPlayerMatch(GroupTable, playerTeamGroupIndex, opponentTeamGroupindex, result);
    // The other two teams of the group play each other meanwhile.
    tournament::simulateOtherMatch(GroupTable, otherGroupTeam_1, otherGroupTeam_2,
                                   playerTeamGroupIndex, percentDraw(engine()));
    saveGroupTable();
}

void GameManager::updateTournamentWinCount() {
    playerTournamentWinCount =
        engine::saturatingAdd(settingsKeys().getInt("playerTournamentWinCount"), 1);
    settingsKeys().setInt("playerTournamentWinCount", playerTournamentWinCount);
}

void GameManager::updateTournamentRoundIndex() {
    playerTournamentRoundIndex =
        engine::saturatingAdd(settingsKeys().getInt("playerTournamentRoundIndex"), 1);
    settingsKeys().setInt("playerTournamentRoundIndex", playerTournamentRoundIndex);
}

void GameManager::setJumpToSemiFinal_From_Menu() {
    playerTournamentWinCount = 3;
    playerTournamentRoundIndex = static_cast<int>(TOURNAMENT::SEMI_FINAL);
    settingsKeys().setInt("playerTournamentWinCount", playerTournamentWinCount);
    settingsKeys().setInt("playerTournamentRoundIndex", playerTournamentRoundIndex);
}

void GameManager::setJumpToSemiFinal_from_MatchEnd() {
    settingsKeys().setInt("ShowTournamentTeamSelectScreen", 1);
    // The last group round with every group match won: the next step qualifies.
    playerTournamentWinCount = 3;
    playerTournamentRoundIndex = static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND3);
    settingsKeys().setInt("playerTournamentWinCount", playerTournamentWinCount);
    settingsKeys().setInt("playerTournamentRoundIndex", playerTournamentRoundIndex);
    lockJumpToSemiFinal(); // used up
}

void GameManager::resetTournament() {
    SettingsKeys store = settingsKeys();
    store.setInt("TournamentplayerTeamIndex", 0);
    store.setInt("ShowTournamentTeamSelectScreen", 0);
    store.setInt("playerTournamentRoundIndex", 0);
    store.setInt("SemiFinalTeamIndex", kNotDrawn);
    store.setInt("FinalTeamIndex", kNotDrawn);
    store.setInt("playerTournamentWinCount", 0);
    playerTournamentRoundIndex = 0;
    playerTournamentWinCount = 0;
    engine().stateLog.publish("round", 0);
    // In memory only: the next saveGroupTable stores it.
    ResetGroupsPointTable();
}

// OnApplicationQuit calls this too, and LoadLevel goes through that, so a table reset only in
// memory is also stored at those points.
void GameManager::saveGroupTable() {
    tournament::saveGroupTable(GroupTable, prefs());
}

// Replaces the table in memory; changes not yet passed to saveGroupTable are lost.
void GameManager::getGroupTableData() {
    GroupTable = tournament::loadGroupTable(prefs());
}

void GameManager::ResetGroupsPointTable() {
    GroupTable = GroupTableGrid{};
}

void GameManager::TournamentMatchResult() {
    tournamentRoundPlayed = settingsKeys().getInt("playerTournamentRoundIndex");
    if (isJumpToSemiFinalUnlocked() &&
        playerTournamentRoundIndex < static_cast<int>(TOURNAMENT::SEMI_FINAL))
        setJumpToSemiFinal_from_MatchEnd();
    else if (isPlayerTeamWin)
        updateTournamentWinCount();

    const int round = settingsKeys().getInt("playerTournamentRoundIndex");
    if (round < static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND3)) {
        setGroupTablePoints();
        updateTournamentRoundIndex();
        setTournamentParameters();
        tournamentStepDue = TournamentStep::Standings;
    } else if ((round == static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND3) &&
                playerTournamentWinCount > 1) ||
               (round == static_cast<int>(TOURNAMENT::SEMI_FINAL) && isPlayerTeamWin)) {
        // The last group match leaves the table as it is: qualifying takes two wins.
        updateTournamentRoundIndex();
        setTournamentParameters();
        tournamentStepDue = TournamentStep::KnockOut;
    } else {
        // The final played (won or lost), or a round not won through: the tournament is
        // over now, not when the result screen is left.
        tournamentStepDue = round > static_cast<int>(TOURNAMENT::SEMI_FINAL)
                                ? TournamentStep::Ended
                                : TournamentStep::NotQualified;
        resetTournament();
        saveGroupTable();
        return;
    }
    // Under way: the main menu's tournament button comes back to it.
    settingsKeys().setInt("ShowTournamentTeamSelectScreen", 1);
}

void GameManager::TournamentMatchEnd() {
    if (tournamentStepDue == TournamentStep::None) TournamentMatchResult();
    const TournamentStep step = std::exchange(tournamentStepDue, TournamentStep::None);
    switch (step) {
    case TournamentStep::Standings:
        GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
        break;
    case TournamentStep::KnockOut:
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
        break;
    case TournamentStep::Ended:
        TournamentLoseFlag = false;
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        world().loadScene("MainMenu");
        break;
    case TournamentStep::NotQualified:
        TournamentLoseFlag = true;
        break;
    case TournamentStep::None:
        break;
    }
}

bool GameManager::isJumpToSemiFinalUnlocked() {
    return settingsKeys().getInt(StoreProducts[kJumpToSemiFinalProduct]) == 1;
}

void GameManager::lockJumpToSemiFinal() {
    settingsKeys().setInt(StoreProducts[kJumpToSemiFinalProduct], 0);
}

void GameManager::prepareTournamentMatch() {
    SettingsKeys store = settingsKeys();
    store.setInt("isBattingOnly", 0);
    store.setInt("isBowlingOnly", 0);
    store.setInt("isBattingBowling", 1);
    playerTeamIndex = TournamentplayerTeamIndex;
    opponentTeamIndex = TournamentOppenentTeamIndex;
    setMatchTeams();
}
