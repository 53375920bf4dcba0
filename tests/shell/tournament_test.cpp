// The tournament: its points table and draws as plain rules, then the campaign on a real
// game manager (no window) — pairings, progression after each match, the semi-final
// jump, the stored progress, the main menu's routing and the tournament screens.
#include "shell/tournament_table.h"

#include "platform/prefs/prefs.h"
#include "shell/game_manager.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace shell_test;

// ---- the table's rules ------------------------------------------------------------------

struct Row {
    // The members follow the table's columns 0 to 3, so a braced list such as {1, 0, 0, 2} reads
    // as one win, no loss, no tie and two points.
    int win, lost, tied, points;
};

Row rowOf(const GroupTableGrid& table, int row) {
    return {table[row][0], table[row][1], table[row][2], table[row][3]};
}

// Each cell has its own non-fatal check, so one bad row reports all its wrong columns at once. The
// row number is in the message because callers check several rows in a line.
void expectRow(const GroupTableGrid& table, int row, Row expected) {
    const Row got = rowOf(table, row);
    EXPECT_EQ(got.win, expected.win) << "row " << row;
    EXPECT_EQ(got.lost, expected.lost) << "row " << row;
    EXPECT_EQ(got.tied, expected.tied) << "row " << row;
    EXPECT_EQ(got.points, expected.points) << "row " << row;
}

TEST(TournamentTable, APlayerMatchScoresBothRowsAndNoOther) {
    struct Case {
        TournamentResult result;
        Row player, opponent;
    };
    // A win is worth two points, a tie one point to each side and a loss nothing. The opponent's
    // row mirrors the player's: Won gives the player {1, 0, 0, 2} and the opponent {0, 1, 0, 0}.
    const Case cases[] = {
        {TournamentResult::Won, {1, 0, 0, 2}, {0, 1, 0, 0}},
        {TournamentResult::Tied, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {TournamentResult::Lost, {0, 1, 0, 0}, {1, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        // A new zeroed table for each case keeps the results from adding up, so rows 1 and 3 can
        // be checked for staying at zero.
        GroupTableGrid table{};
        tournament::recordPlayerMatch(table, 2, 0, c.result);
        expectRow(table, 2, c.player);
        expectRow(table, 0, c.opponent);
        expectRow(table, 1, {0, 0, 0, 0});
        expectRow(table, 3, {0, 0, 0, 0});
    }
    // Rows run from 0 to 3, so opponent 4 is out of range. The whole call has to be dropped: row 2
    // is a valid player row, yet it must not get its win either, or the group's wins and losses
    // would no longer balance.
    GroupTableGrid table{};
    tournament::recordPlayerMatch(table, 2, 4, TournamentResult::Won); // no such row
    EXPECT_EQ(table, GroupTableGrid{});
}

TEST(TournamentTable, TheOtherMatchHasOneWinnerAndKeepsThePlayerInFrontWhereItCan) {
    struct Case {
        const char* what;
        int firstPoints, secondPoints, playerPoints, draw;
        bool firstWins;
    };
    // Drawing level with the player is allowed, passing is not. With first 2, second 0 and player
    // 2, a win would take the first to 4 but the second just to 2, so the second wins even on draw
    // 0. With 0, 0 and 2 either winner ends on 2, so the draw decides: 0 to 49 for the first, 50
    // and up for the second. When both would pass, as with 0, 0 and 0, the draw decides again.
    const Case cases[] = {
        {"level teams: a low draw gives it to the first", 0, 0, 2, 0, true},
        {"level teams: 49 is still low", 0, 0, 2, 49, true},
        {"level teams: from 50 the second wins", 0, 0, 2, 50, false},
        {"only the second can win without passing the player", 2, 0, 2, 0, false},
        {"only the first can win without passing the player", 0, 2, 2, 99, true},
        {"a win passes the player either way: the draw decides", 2, 2, 2, 10, true},
        {"the player lost: someone still has to win", 0, 0, 0, 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupTableGrid table{};
        // Just the points column is filled in, as the choice of winner is made on points. The
        // other columns start at zero, so the checks below can expect exactly one win or one loss.
        table[0][3] = c.playerPoints;
        table[1][3] = c.firstPoints;
        table[3][3] = c.secondPoints;
        // Rows 1 and 3 play each other, row 0 is the player's, and the draw is passed in rather
        // than made inside, which lets the test pin the boundary at 50.
        tournament::simulateOtherMatch(table, 1, 3, 0, c.draw);
        const int winner = c.firstWins ? 1 : 3, loser = c.firstWins ? 3 : 1;
        // The points from before the match are kept by winner and loser, not by first and second,
        // so that one pair of checks serves both outcomes: the winner gains 2 and the loser keeps
        // what it had.
        const int winnerBefore = c.firstWins ? c.firstPoints : c.secondPoints;
        const int loserBefore = c.firstWins ? c.secondPoints : c.firstPoints;
        expectRow(table, winner, {1, 0, 0, winnerBefore + 2});
        expectRow(table, loser, {0, 1, 0, loserBefore});
        expectRow(table, 0, {0, 0, 0, c.playerPoints}); // the player's row is never touched
        expectRow(table, 2, {0, 0, 0, 0});
    }
    // A match the group cannot have changes nothing.
    for (auto [a, b] : {std::pair{1, 1}, std::pair{0, 2}, std::pair{2, 0}, std::pair{1, 4}}) {
        // The pairs are a team against itself, the player's row 0 on either side, and row 4, which
        // is past the end. Draw 0 would give an ordinary level match to the first team, so a table
        // still at zero shows that the match was refused.
        GroupTableGrid table{};
        tournament::simulateOtherMatch(table, a, b, 0, 0);
        EXPECT_EQ(table, GroupTableGrid{}) << a << " vs " << b;
    }
}

TEST(TournamentTable, TheSixteenCellsRoundTripThroughTheStore) {
    engine::Prefs prefs = engine::Prefs::inMemory();
    GroupTableGrid table{};
    // The formula gives sixteen different values, 1 to 4, 11 to 14, 21 to 24 and 31 to 34, so
    // swapped or shifted cells cannot go unnoticed. Row 2, column 1 holds 22, while its mirror
    // cell, row 1, column 2, holds 13.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            table[r][c] = r * 10 + c + 1;
    tournament::saveGroupTable(table, prefs);
    EXPECT_EQ(prefs.getInt("GroupTable21"), 22); // row first, then column
    EXPECT_EQ(prefs.getInt("GroupTable03"), 4);
    EXPECT_EQ(tournament::loadGroupTable(prefs), table);
    // A store that has never held a table loads as all zeros, which is the same as a new
    // tournament.
    EXPECT_EQ(tournament::loadGroupTable(engine::Prefs::inMemory()), GroupTableGrid{});
}

TEST(TournamentTable, FixturesPairEachTeamWithItsGroupAndTheRestMeetEachOther) {
    const GameData data;
    const tournament::GroupFixture first = tournament::groupFixture(data, "CHENNAI TEAM", 0);
    EXPECT_EQ(first.opponent, "MUMBAI TEAM");
    EXPECT_EQ(first.groundIndex, 2); // SWALEC
    EXPECT_EQ(first.otherTeam1, "DELHI TEAM");
    EXPECT_EQ(first.otherTeam2, "PUNJAB TEAM");
    const tournament::GroupFixture third = tournament::groupFixture(data, "HYDERABAD TEAM", 2);
    EXPECT_EQ(third.opponent, "KOLKATTA TEAM");
    EXPECT_EQ(third.groundIndex, 0); // BRIT OVAL
    EXPECT_EQ(third.otherTeam1, "RAJASTHAN TEAM");
    EXPECT_EQ(third.otherTeam2, "BANGALORE TEAM");

    // The two fixtures above are spot checks; this loop covers every team in its three group
    // rounds.
    for (const std::string& team : data.TEAMS) {
        const auto& group = tournament::groupOf(data, tournament::isInGroupA(data, team));
        std::set<std::string> opponents;
        for (int round = 0; round < 3; ++round) {
            const auto f = tournament::groupFixture(data, team, round);
            SCOPED_TRACE(team + " round " + std::to_string(round));
            opponents.insert(f.opponent);
            // The four teams of the group, each once.
            std::set<std::string> everyone{team, f.opponent, f.otherTeam1, f.otherTeam2};
            // A set drops duplicates, so a team paired with itself or named twice would leave
            // fewer than four names and fail against the group's four.
            EXPECT_EQ(everyone, std::set<std::string>(group.begin(), group.end()));
        }
        // The set is filled over three rounds, so a size of 3 means that no opponent came up
        // twice.
        EXPECT_EQ(opponents.size(), 3u) << team << " meets every group rival once";
    }
    EXPECT_EQ(tournament::groupFixture(data, "NO SUCH TEAM", 0).opponent, "");
}

TEST(TournamentTable, KnockOutDrawsPickTheHalvesAndTheirGrounds) {
    struct Semi {
        int first, second, position, ground;
    };
    // The first draw picks the half and the second the team within it, and in both 50 still counts
    // as low. So 50 and 51 give position 1, 51 and 0 give position 2, and 99 and 51 give position
    // 3. This boundary sits one higher than in simulateOtherMatch, where 50 already goes to the
    // second team. Positions 0 and 1 play on ground 0, positions 2 and 3 on ground 2.
    for (const Semi& c : {Semi{0, 0, 0, 0}, Semi{50, 50, 0, 0}, Semi{50, 51, 1, 0},
                          Semi{51, 0, 2, 2}, Semi{99, 51, 3, 2}}) {
        EXPECT_EQ(tournament::drawSemiFinalPosition(c.first, c.second), c.position)
            << c.first << ", " << c.second;
        EXPECT_EQ(tournament::semiFinalGround(c.position), c.ground);
    }
    struct Final {
        int semi, draw, position;
    };
    // The final's opponent comes from the half that the semi-final opponent was not in, and the
    // draw picks one of its two teams, with 50 again low. After semi-final position 0 a draw of 50
    // gives position 2; after position 3 a draw of 99 gives position 1.
    for (const Final& c : {Final{0, 50, 2}, Final{1, 51, 3}, Final{2, 0, 0}, Final{3, 99, 1}})
        EXPECT_EQ(tournament::drawFinalPosition(c.semi, c.draw), c.position)
            << "semi " << c.semi << ", draw " << c.draw;
}

// The player's row swaps places with row 0 and the others stay where they are; nothing is sorted
// by points. For row 2 the order is 2, 1, 0, 3, and for row 0 the swap changes nothing.
TEST(TournamentTable, TheStandingsListThePlayerFirstInTheFirstTeamsPlace) {
    using Rows = std::array<int, kGroupSize>;
    EXPECT_EQ(tournament::standingsRows(0), (Rows{0, 1, 2, 3}));
    EXPECT_EQ(tournament::standingsRows(2), (Rows{2, 1, 0, 3}));
    EXPECT_EQ(tournament::standingsRows(3), (Rows{3, 1, 2, 0}));
}

// ---- the campaign on a game manager ----------------------------------------------------

constexpr glm::vec2 kLeftArrow{308, 270};
// The tap points are fixed screen positions, so a change to the layout of these screens means
// changing them here too.
constexpr glm::vec2 kRightArrow{644, 270};
constexpr glm::vec2 kBack{50, 604};
constexpr glm::vec2 kNext{910, 604};
constexpr glm::vec2 kLoseOk{491, 392};

// These are team indexes over both groups: 0 to 3 are group A and 4 to 7 group B. A team's row in
// its group's table is the index itself in group A and the index less 4 in group B, so Bangalore,
// 6, has row 2. Teams 1 (Delhi) and 5 (Rajasthan) appear below as plain numbers.
constexpr int kChennai = 0, kPunjab = 2, kMumbai = 3, kKolkatta = 4, kBangalore = 6;

// Runs the campaign on the fixture's engine and manager. The helpers put the game in a chosen
// state through the same store keys and manager fields that the game uses, so a test can start at
// any round without playing the earlier ones.
class TournamentGame : public MenuSceneFixture {
  protected:
    TournamentGame() : MenuSceneFixture("boundary_tour_") {}

    // The state change alone draws nothing; the two frames let the new screen run and repaint
    // before a test looks at its texts or taps it.
    void show(GAME_STATE state) {
        GameStates::SetCurrent_State_TO(state);
        frames(2);
    }
    // The drawn texts in top-to-bottom order that are among `wanted`.
    std::vector<std::string> drawnInOrder(const std::vector<std::string>& wanted) const {
        // Each text is paired with its y position first, so the plain sort of pairs orders by
        // height on the screen; texts at the same height fall back to alphabetical order. A text
        // drawn twice is listed twice.
        std::vector<std::pair<float, std::string>> found;
        for (const auto& c : engine_->gui().lastRepaint())
            if (c.kind == engine::GuiDrawCommand::Kind::Text &&
                std::find(wanted.begin(), wanted.end(), c.text) != wanted.end())
                found.emplace_back(c.screenRect.y, c.text);
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (const auto& f : found)
            names.push_back(f.second);
        return names;
    }
    // A tournament of `team` under way at `round` after `wins` wins.
    void underWay(int team, int round, int wins) {
        // The order matters. The team is set on the manager, the round and wins go into the store,
        // and setTournamentParameters comes last because it works out the opponent, ground and
        // rows from them. Calling it earlier would set up the pairing of the previous state.
        manager().TournamentplayerTeamIndex = team;
        prefs().setInt("playerTournamentRoundIndex", round);
        prefs().setInt("playerTournamentWinCount", wins);
        prefs().setInt("ShowTournamentTeamSelectScreen", 1);
        manager().setTournamentParameters();
    }
    void unlockJump() { prefs().setInt("JUMP TO SEMIFINAL", 1); }
};

TEST_F(TournamentGame, GroupRoundsFollowTheFixturesAndStoreThePairing) {
    struct Case {
        int team, round, opponent, ground, opponentRow;
        bool groupA;
    };
    const Case cases[] = {
        {kChennai, 0, kMumbai, 2, 3, true},
        {kPunjab, 1, kMumbai, 1, 3, true},
        {kKolkatta, 0, kBangalore, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + " round " + std::to_string(c.round));
        // Set before underWay, since the pairing is stored during that call and the ground key
        // checked below, TGroundIndexSET, starts with this letter.
        manager().DataPrefix = "T";
        underWay(c.team, c.round, 0);
        EXPECT_EQ(manager().TournamentOppenentTeamIndex, c.opponent);
        EXPECT_EQ(manager().TourGroundIndex, c.ground);
        EXPECT_EQ(manager().opponentTeamGroupindex, c.opponentRow);
        EXPECT_EQ(manager().isPlayerInGroupA, c.groupA);
        EXPECT_TRUE(manager().updatePlayerTournamentRoundIndex);
        // The stored flag is the reverse of the manager's: 0 stands for group A and 1 for group B.
        // Code that reads the key as an ordinary true or false gets the wrong group.
        EXPECT_EQ(prefs().getInt("isPlayerInGroupA"), c.groupA ? 0 : 1);
        EXPECT_EQ(prefs().getInt("TournamentplayerTeamIndex"), c.team);
        EXPECT_EQ(prefs().getInt("TournamentOppenentTeamIndex"), c.opponent);
        EXPECT_EQ(prefs().getInt("TGroundIndexSET"), c.ground);
        // -1 means that no opponent has been drawn yet. Zero could not serve, as it is a valid
        // position.
        EXPECT_EQ(prefs().getInt("SemiFinalTeamIndex"), -1);
        EXPECT_EQ(prefs().getInt("FinalTeamIndex"), -1);
    }
    // Punjab meets Chennai in round 2, leaving Delhi and Mumbai to meet each other.
    underWay(kPunjab, 2, 0);
    // Compared as sets because it does not matter which of the two teams comes first.
    EXPECT_EQ(std::set<int>({manager().otherGroupTeam_1, manager().otherGroupTeam_2}),
              std::set<int>({1, 3}));
    EXPECT_EQ(manager().playerTeamGroupIndex, 2);
}

TEST_F(TournamentGame, KnockOutOpponentsComeFromTheOtherGroupAndStayDrawn) {
    const std::vector<std::string> groupB(manager().Group_B.begin(), manager().Group_B.end());
    std::set<int> semiPositions;
    // The position is random, so the test repeats until all four should have come up. With
    // near-even chances, forty tries miss one of them only about once in many thousands of runs.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Without this step the draw of the first attempt would stay stored, round 3 would go on
        // reusing it, and semiPositions would never hold more than one value.
        underWay(kChennai, 2, 2); // group rounds clear the draws
        underWay(kChennai, 3, 2);
        const int semi = prefs().getInt("SemiFinalTeamIndex");
        ASSERT_GE(semi, 0);
        ASSERT_LT(semi, 4);
        semiPositions.insert(semi);
        EXPECT_EQ(manager().TournamentOppenentTeamIndex, 4 + semi); // group B is teams 4-7
        // The ground follows the half: semi-final position 1 means team 5 on ground 0, and
        // position 2 means team 6 on ground 2.
        EXPECT_EQ(manager().TourGroundIndex, semi < 2 ? 0 : 2);
        underWay(kChennai, 3, 2); // already drawn: the same opponent
        EXPECT_EQ(manager().TournamentOppenentTeamIndex, 4 + semi);

        underWay(kChennai, 4, 3);
        const int final = prefs().getInt("FinalTeamIndex");
        EXPECT_EQ(manager().TourGroundIndex, 1);
        // Both sides are booleans, so being unequal means that exactly one of the two positions is
        // in the lower half. After semi-final position 1, for instance, the final's must be 2 or
        // 3, which are teams 6 and 7.
        EXPECT_NE(final < 2, semi < 2) << "the final's opponent is from the other half";
        EXPECT_EQ(manager().TournamentOppenentTeamIndex, 4 + final);
    }
    EXPECT_EQ(semiPositions.size(), 4u) << "every semi-final opponent can be drawn";
}

TEST_F(TournamentGame, ARoundTheTournamentDoesNotHaveStartsItOver) {
    // Rounds run from 0 to 4: three group matches, the semi-final and the final. Round 7 is
    // replaced by 0 in the store as well as on the manager, so the bad value cannot come back from
    // the store later.
    underWay(kPunjab, 7, 2);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 0);
    EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 0);
    EXPECT_NE(manager().TournamentOppenentTeamIndex, kPunjab);
    EXPECT_EQ(manager().TournamentOppenentTeamIndex, 1); // Punjab's first fixture, Delhi
}

TEST_F(TournamentGame, EachMatchEndLeadsToTheNextStepOfTheTournament) {
    struct Case {
        const char* what;
        int round, wins;
        bool won, tied, jump;
        GAME_STATE next;
        int roundAfter, winsAfter;
        bool loseFlag;
    };
    // Two wins over the three group matches are enough to go through, counting the one just
    // played: 1 before plus a win qualifies, 0 before plus a win does not. In a knock-out a tie
    // counts as a loss. A lost final goes to the main menu without the not-qualified pop-up,
    // unlike a lost semi-final, which stays on the result screen and raises the flag.
    const GAME_STATE stays = GAME_STATE::GAME_DECISION;
    const Case cases[] = {
        {"first group match won", 0, 0, true, false, false, GAME_STATE::GROUP_POINTS_TABLE, 1, 1,
         false},
        {"second group match tied", 1, 1, false, true, false, GAME_STATE::GROUP_POINTS_TABLE, 2, 1,
         false},
        {"two wins then a loss qualifies", 2, 2, false, false, false, GAME_STATE::SELECT_TEAM, 3, 2,
         false},
        {"a win that makes two qualifies", 2, 1, true, false, false, GAME_STATE::SELECT_TEAM, 3, 2,
         false},
        // Not through: the tournament is over at once, the pop-up only says so.
        {"one win does not qualify", 2, 0, true, false, false, stays, 0, 0, true},
        {"semi-final won", 3, 2, true, false, false, GAME_STATE::SELECT_TEAM, 4, 3, false},
        {"semi-final lost", 3, 2, false, false, false, stays, 0, 0, true},
        {"semi-final tied", 3, 2, false, true, false, stays, 0, 0, true},
        {"final lost ends it", 4, 3, false, false, false, GAME_STATE::MAIN_MENU, 0, 0, false},
        {"the jump skips to the semi-final", 0, 0, false, false, true, GAME_STATE::SELECT_TEAM, 3,
         3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written for each case and ahead of underWay, so that the set-up already sees the jump.
        // In the jump case the match is neither won nor tied, yet the tournament goes on to round
        // 3 with 3 wins.
        prefs().setInt("JUMP TO SEMIFINAL", c.jump ? 1 : 0);
        underWay(kChennai, c.round, c.wins);
        show(stays);
        // A case that ends the tournament leaves this flag raised, so it is lowered here to keep
        // it from counting for the next case.
        manager().TournamentLoseFlag = false;
        manager().isPlayerTeamWin = c.won;
        manager().isMatchDraw = c.tied;
        // The result goes into the store when the match is decided; next on the result
        // screen only moves on, and applies nothing a second time.
        manager().TournamentMatchResult();
        // The same stored values are expected on both passes; just the state and the lose flag may
        // differ. For the first group match won, round and wins are 1 and 1 at the decision and
        // still 1 and 1 after next. A result applied twice would show up as a second step.
        for (const bool nextPressed : {false, true}) {
            SCOPED_TRACE(nextPressed ? "after next" : "at the decision");
            if (nextPressed) manager().TournamentMatchEnd();
            EXPECT_EQ(GameStates::currentState, nextPressed ? c.next : stays);
            EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), c.roundAfter);
            EXPECT_EQ(manager().playerTournamentRoundIndex, c.roundAfter);
            EXPECT_EQ(prefs().getInt("playerTournamentWinCount"), c.winsAfter);
            // The flag waits for next: raised at the decision, it would bring up the pop-up before
            // the player has left the result.
            EXPECT_EQ(manager().TournamentLoseFlag, nextPressed && c.loseFlag);
            EXPECT_EQ(prefs().getInt("JUMP TO SEMIFINAL"), 0) << "used up, or never there";
            // Round 0 after a match means that the tournament is over, so the key that marks one
            // as under way must be cleared with it, or the main menu would offer to continue it.
            EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), c.roundAfter == 0 ? 0 : 1);
        }
        frames(2); // a final's scene load runs
    }
}

TEST_F(TournamentGame, GroupMatchesFillTheTableAndTheRestNeverPassThePlayer) {
    for (int trial = 0; trial < 25; ++trial) {
        prefs().setInt("JUMP TO SEMIFINAL", 0);
        manager().resetTournament();
        underWay(kChennai, 0, 0);
        manager().isPlayerTeamWin = true;
        manager().isMatchDraw = false;
        // TournamentMatchResult is not called first here, and the table still gets the result:
        // TournamentMatchEnd applies one that has not been applied yet.
        manager().TournamentMatchEnd(); // beat Mumbai; Delhi and Punjab meet
        const GroupTableGrid& t = manager().GroupTable;
        expectRow(t, 0, {1, 0, 0, 2});
        expectRow(t, 3, {0, 1, 0, 0});
        // Delhi and Punjab each won or lost that round, and neither has passed Chennai.
        for (int row : {1, 2}) {
            // The simulated match has no ties, so a win or a loss is the whole of each team's
            // round.
            EXPECT_EQ(t[row][0] + t[row][1], 1) << "row " << row;
            EXPECT_LE(t[row][3], t[0][3]);
        }
        EXPECT_EQ(tournament::loadGroupTable(prefs()), t) << "the table is stored";

        manager().isPlayerTeamWin = false;
        manager().isMatchDraw = true;
        // There is no underWay between the two matches. The tie lands on Delhi's row because the
        // first call already moved the tournament on to round 1 and set up its pairing.
        manager().TournamentMatchEnd(); // tie with Delhi
        EXPECT_EQ(manager().GroupTable[0][2], 1);
        EXPECT_EQ(manager().GroupTable[0][3], 3);
        EXPECT_EQ(manager().GroupTable[1][2], 1);
        // Chennai has 2 + 1 = 3 points. If Punjab won its first match, another win would take it
        // to 4, so Mumbai has to win and reaches 2. If Punjab lost, either winner ends on 2.
        for (int row : {2, 3})
            EXPECT_LE(manager().GroupTable[row][3], 3);
    }
}

TEST_F(TournamentGame, OverManySeedsTheTableAlwaysAddsUp) {
    // Every team of either group, any result of the player's, on many seeds: after each
    // round every team has played once more, wins and losses balance across the group,
    // ties come in pairs and each row's points are its wins and ties.
    const TournamentResult results[] = {TournamentResult::Won, TournamentResult::Tied,
                                        TournamentResult::Lost};
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        for (int team = 0; team < kTeamCount; ++team) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " team " + std::to_string(team));
            // Seeding before the reset and the set-up makes the whole run repeatable, so the seed
            // and team in the trace are enough to replay a failure.
            engine_->random.setSeed(seed);
            prefs().setInt("JUMP TO SEMIFINAL", 0);
            manager().resetTournament();
            underWay(team, 0, 0);
            // The third group match is left out because it leads on to the semi-final or ends the
            // tournament, and so is no plain group step.
            for (int round = 1; round <= 2; ++round) {
                // The draw indexes an array of three, so it has to stay below 3.
                const TournamentResult result = results[engine_->random.range(0, 3)];
                manager().isPlayerTeamWin = result == TournamentResult::Won;
                manager().isMatchDraw = result == TournamentResult::Tied;
                manager().TournamentMatchEnd();
                const GroupTableGrid& t = manager().GroupTable;
                int wins = 0, losses = 0, ties = 0;
                for (int row = 0; row < kGroupSize; ++row) {
                    const Row r = rowOf(t, row);
                    EXPECT_EQ(r.win + r.lost + r.tied, round) << "row " << row;
                    EXPECT_EQ(r.points, 2 * r.win + r.tied) << "row " << row;
                    wins += r.win;
                    losses += r.lost;
                    ties += r.tied;
                }
                ASSERT_EQ(wins, losses) << "round " << round;
                ASSERT_EQ(ties % 2, 0) << "round " << round;
                // A win stands for one match and a pair of ties for one match. If the player ties
                // in round 1 and wins in round 2, there are 3 wins and 2 ties in all: 3 + 1 = 4,
                // two matches for each of two rounds.
                ASSERT_EQ(wins + ties / 2, 2 * round) << "two matches a round";
            }
        }
}

TEST_F(TournamentGame, ResetClearsTheProgressAndTheTable) {
    // Starting from round 3 means that a semi-final opponent has been drawn, so the -1 checked
    // below is the work of the reset.
    underWay(kKolkatta, 3, 2);
    manager().GroupTable[1][3] = 4;
    manager().resetTournament();
    for (const char* key : {"TournamentplayerTeamIndex", "ShowTournamentTeamSelectScreen",
                            "playerTournamentRoundIndex", "playerTournamentWinCount"})
        EXPECT_EQ(prefs().getInt(key), 0) << key;
    EXPECT_EQ(prefs().getInt("SemiFinalTeamIndex"), -1);
    EXPECT_EQ(prefs().getInt("FinalTeamIndex"), -1);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 0);
    EXPECT_EQ(manager().playerTournamentWinCount, 0);
    EXPECT_EQ(manager().GroupTable, GroupTableGrid{});
    EXPECT_EQ(manager().TournamentplayerTeamIndex, kKolkatta) << "the chosen team stays chosen";
}

TEST_F(TournamentGame, TheTableIsStoredOnQuitAndLoadedAtTheNextStart) {
    // The cells are set on the manager alone, so they can reach the next start just through the
    // save on quit. The round goes straight into the store.
    manager().GroupTable[2][3] = 5;
    manager().GroupTable[3][1] = 2;
    prefs().setInt("playerTournamentRoundIndex", 2);
    stopEngine(); // the quit stores it
    startEngine();
    EXPECT_EQ(manager().GroupTable[2][3], 5);
    EXPECT_EQ(manager().GroupTable[3][1], 2);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 2);
}

TEST_F(TournamentGame, TheMainMenuStartsANewTournamentOrResumesTheOneUnderWay) {
    struct Case {
        const char* what;
        int underWay, storedRound;
        bool jump;
        GAME_STATE next;
        int round;
    };
    // A round of -1 means that it is not checked, as no tournament is set up yet. A group round
    // goes to the table and the final straight to the match set-up. The jump still opens the table
    // first, but with round 3 in place of the stored 1.
    const Case cases[] = {
        {"nothing under way", 0, 2, false, GAME_STATE::SELECT_TEAM_TOUR, -1},
        {"a group round", 1, 1, false, GAME_STATE::GROUP_POINTS_TABLE, 1},
        {"the final", 1, 4, false, GAME_STATE::SELECT_TEAM, 4},
        {"the jump from the menu", 1, 1, true, GAME_STATE::GROUP_POINTS_TABLE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(GAME_STATE::MAIN_MENU);
        prefs().setInt("ShowTournamentTeamSelectScreen", c.underWay);
        prefs().setInt("playerTournamentRoundIndex", c.storedRound);
        prefs().setInt("JUMP TO SEMIFINAL", c.jump ? 1 : 0);
        manager().TournamentplayerTeamIndex = kKolkatta;
        manager().playerTournamentRoundIndex = 0; // the store's round is the one that counts
        tap(kMenuTournament);
        EXPECT_EQ(GameStates::currentState, c.next);
        EXPECT_EQ(manager().DataPrefix, "T");
        EXPECT_TRUE(manager().isPlayingTournament);
        EXPECT_EQ(manager().Tournament_PopUp_Flag, c.underWay != 0);
        if (c.round >= 0) {
            EXPECT_EQ(manager().playerTournamentRoundIndex, c.round);
        }
    }
}

TEST_F(TournamentGame, ADelayedSwitchToTheTableSetsUpTheStoredRoundFirst) {
    manager().TournamentplayerTeamIndex = kChennai;
    prefs().setInt("playerTournamentRoundIndex", 1);
    // Nothing here calls setTournamentParameters, so the delayed switch has to do it before the
    // table appears. The thirty frames must last longer than the 0.2 seconds of delay.
    manager().setGameStateAfter(GAME_STATE::GROUP_POINTS_TABLE, 0.2f);
    frames(30);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 1);
    EXPECT_EQ(manager().TournamentOppenentTeamIndex, 1); // Delhi in round 1
}

TEST_F(TournamentGame, TheTeamChoiceWrapsAndNextStartsAFreshTournament) {
    manager().isPlayingTournament = false;
    manager().TournamentplayerTeamIndex = 0;
    show(GAME_STATE::SELECT_TEAM_TOUR);
    EXPECT_TRUE(drewText("SELECT YOUR TEAM"));
    // Left from 0 wraps to 7; the two taps to the right then go from 7 to 0 and on to 1, which
    // covers the wrap both ways.
    tap(kLeftArrow);
    EXPECT_EQ(manager().TournamentplayerTeamIndex, 7);
    EXPECT_TRUE(drewText(manager().TempFullTeamName[7]));
    tap(kRightArrow);
    tap(kRightArrow);
    EXPECT_EQ(manager().TournamentplayerTeamIndex, 1);

    // Leftovers of an earlier tournament go.
    prefs().setInt("playerTournamentRoundIndex", 3);
    // Together with the stored round 3 this would show if next carried on from the old state: the
    // game would be set up for a semi-final and the table would not be zero.
    manager().GroupTable[0][3] = 6;
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    EXPECT_TRUE(manager().isPlayingTournament);
    EXPECT_EQ(prefs().getInt("TournamentplayerTeamIndex"), 1);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 0);
    EXPECT_EQ(manager().TournamentOppenentTeamIndex, kPunjab); // Delhi's first fixture
    EXPECT_EQ(manager().GroupTable, GroupTableGrid{});

    show(GAME_STATE::SELECT_TEAM_TOUR);
    tap(kBack);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
}

TEST_F(TournamentGame, WithTheJumpTheTeamChoiceGoesStraightToTheSemiFinal) {
    unlockJump();
    manager().TournamentplayerTeamIndex = kBangalore;
    show(GAME_STATE::SELECT_TEAM_TOUR);
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 3);
    EXPECT_EQ(manager().playerTournamentWinCount, 3);
    // Bangalore is in group B, so its knock-out opponents are teams 0 to 3.
    EXPECT_LT(manager().TournamentOppenentTeamIndex, 4) << "a group A team";
}

TEST_F(TournamentGame, TheStandingsListThePlayersGroupWithThePlayerFirst) {
    underWay(kPunjab, 1, 1);
    // The rows are filled after underWay so that the set-up cannot disturb them.
    manager().GroupTable[2] = {1, 0, 0, 2};
    manager().GroupTable[0] = {0, 1, 0, 0};
    show(GAME_STATE::GROUP_POINTS_TABLE);
    EXPECT_TRUE(drewText("TOURNAMENT STANDINGS  GROUP A"));
    // Punjab's row 2 swaps with Chennai's row 0 and the others keep their places, as
    // standingsRows(2) has it. Chennai comes third because of that swap, not because of its loss.
    const std::vector<std::string> order =
        drawnInOrder({"CHENNAI TEAM", "DELHI TEAM", "PUNJAB TEAM", "MUMBAI TEAM"});
    EXPECT_EQ(order, (std::vector<std::string>{"PUNJAB TEAM", "DELHI TEAM", "CHENNAI TEAM",
                                               "MUMBAI TEAM"}));
    EXPECT_TRUE(drewText("2"));
    EXPECT_FALSE(drewText("KOLKATTA TEAM"));
}

TEST_F(TournamentGame, TheStandingsNextSetsUpTheMatchAndBackOnlyLeavesTheFirstRound) {
    manager().DataPrefix = "T";
    underWay(kKolkatta, 0, 0);
    // underWay marks a tournament as under way; this takes the mark back, as for a player who has
    // just chosen a team and played nothing.
    prefs().setInt("ShowTournamentTeamSelectScreen", 0);
    show(GAME_STATE::GROUP_POINTS_TABLE);
    tap(kBack);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM_TOUR);
    EXPECT_FALSE(manager().isPlayingTournament);

    underWay(kKolkatta, 1, 1);
    show(GAME_STATE::GROUP_POINTS_TABLE);
    tap(kBack);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE) << "no back after round 0";

    // Next: the match set-up sees the tournament's pairing and bat-and-ball.
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
    EXPECT_TRUE(manager().isPlayingTournament);
    EXPECT_TRUE(manager().Tournament_PopUp_Flag);
    // Next copies the tournament's pairing into the general match fields, which hold the teams for
    // the match set-up.
    EXPECT_EQ(manager().playerTeamIndex, kKolkatta);
    EXPECT_EQ(manager().opponentTeamIndex, 5); // Rajasthan in round 1
    EXPECT_EQ(manager().PlayerTeam.size(), 11u);
    EXPECT_EQ(manager().OpponentTeam.size(), 11u);
    // Exactly one of the three mode keys may be set, so the other two are checked for zero as
    // well.
    EXPECT_EQ(prefs().getInt("TisBattingBowling"), 1);
    EXPECT_EQ(prefs().getInt("TisBattingOnly"), 0);
    EXPECT_EQ(prefs().getInt("TisBowlingOnly"), 0);
}

TEST_F(TournamentGame, TheContinueQuestionCarriesOnOrStartsAgain) {
    // Yes: on with the same team, the question gone.
    underWay(kMumbai, 1, 1);
    prefs().setInt("ShowTournamentTeamSelectScreen", 1);
    show(GAME_STATE::MAIN_MENU);
    tap(kMenuTournament);
    ASSERT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    EXPECT_TRUE(drewText("Do you want to continue with the same team?"));
    EXPECT_EQ(*engine_->stateLog.value("popup"), "TOURNAMENT_POPUP");
    // This tap lands by the table's next button, close to kNext. Staying on the table shows that
    // the open question keeps taps from the screen beneath it.
    tap({900, 600}); // the table's next waits for the answer
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    tap(kYes);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    EXPECT_FALSE(manager().Tournament_PopUp_Flag);
    EXPECT_FALSE(drewText("Do you want to continue with the same team?"));
    EXPECT_EQ(*engine_->stateLog.value("popup"), "");
    EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 1);
    // Mumbai's opponent in round 1 is Punjab, so answering yes also sets up the pairing for the
    // match.
    EXPECT_EQ(manager().opponentTeamIndex, kPunjab);

    // No: back to the team choice, nothing under way any more.
    show(GAME_STATE::MAIN_MENU);
    // The question comes up a second time because yes left ShowTournamentTeamSelectScreen at 1; no
    // is the answer that clears it.
    tap(kMenuTournament);
    tap(kNo);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM_TOUR);
    EXPECT_FALSE(manager().Tournament_PopUp_Flag);
    EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0);
}

TEST_F(TournamentGame, TheNotQualifiedPopUpEndsTheTournament) {
    // The result screen draws it; here a stand-in screen does.
    GameStates::RegisterStates(GAME_STATE::GAME_DECISION,
                               [this] { manager().Tournament_Lose_PopUp(); });
    underWay(kChennai, 2, 1);
    // No match is played here, so the flag that TournamentMatchEnd would raise is set by hand. It
    // has to be up before the screen is shown, since the pop-up is drawn from it.
    manager().TournamentLoseFlag = true;
    show(GAME_STATE::GAME_DECISION);
    EXPECT_TRUE(drewText("You have not qualified for the next round."));
    EXPECT_EQ(*engine_->stateLog.value("popup"), "TOURNAMENT_LOSE_POPUP");
    tap(kLoseOk);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_FALSE(manager().TournamentLoseFlag);
    // The store held round 2 before the tap, so the zero shows that confirming the pop-up resets
    // the progress as well as leaving the screen.
    EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 0);
    EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0);
}

} // namespace
