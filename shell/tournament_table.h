#pragma once
// The tournament's rules that need no screen: the points table of the player's group and
// its stored cells, the fixtures of the three group rounds, the knock-out draws and the
// order the standings are listed in. The game manager holds the state and draws the
// random numbers; everything here is plain and repeatable.
#include "shell/game_data.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

// Round of the player's next match.
enum class TOURNAMENT : int {
    KNOCK_OUT_ROUND1 = 0,
    KNOCK_OUT_ROUND2 = 1,
    KNOCK_OUT_ROUND3 = 2,
    SEMI_FINAL = 3,
    FINAL = 4,
};

// Columns of the points table.
enum class GROUP_TABLE : int {
    WIN = 0,
    LOST = 1,
    TIED = 2,
    POINTS = 3,
};

inline constexpr int kGroupSize = kTeamCount / 2;
inline constexpr int kGroupTableColumns = 4;

// Row = a team's position in the player's group list, column = GROUP_TABLE.
using GroupTableGrid = std::array<std::array<int, kGroupTableColumns>, kGroupSize>;

enum class TournamentResult { Won, Tied, Lost };

namespace tournament {

// The index of one cell in the settings key "GroupTable" + row + column, both single
// digits.
std::string groupTableCell(int row, int column);
void saveGroupTable(const GroupTableGrid& table, engine::Prefs& prefs);
GroupTableGrid loadGroupTable(const engine::Prefs& prefs);

int& cell(GroupTableGrid& table, int row, GROUP_TABLE column);
int cell(const GroupTableGrid& table, int row, GROUP_TABLE column);

// The player's own group match: two points for a win, one each for a tie. Rows outside
// the group are skipped.
void recordPlayerMatch(GroupTableGrid& table, int playerRow, int opponentRow,
                       TournamentResult result);

// The group's other match of the round, between `row1` and `row2`, decided by `draw`
// (0-99): one team wins (two points) and the other loses. The simulation keeps the player
// in front where one match can: when only one of the two can win without passing the
// player on points, that one wins; otherwise a draw below 50 gives it to `row1`. Rows
// outside the group, the player's own row or a team against itself are skipped.
void simulateOtherMatch(GroupTableGrid& table, int row1, int row2, int playerRow, int draw);

// The four names of the team's group and the team's position in it (-1 when the name is
// in neither group).
bool isInGroupA(const GameData& data, std::string_view team);
const std::array<std::string, kGroupSize>& groupOf(const GameData& data, bool groupA);
const std::array<std::string, kGroupSize>& otherGroupOf(const GameData& data, bool groupA);
int positionInGroup(const std::array<std::string, kGroupSize>& group, std::string_view team);

// One of the three group rounds of `team`, read from its fixture string. The two other
// teams of the group meet each other that round. A ground missing from the ground list
// gives ground 0.
struct GroupFixture {
    std::string opponent;
    int groundIndex = 0;
    std::string otherTeam1, otherTeam2;
};
GroupFixture groupFixture(const GameData& data, std::string_view team, int round);

// Knock-out opponents are positions in the other group's list. The semi-final draws a
// half (firstDraw 0-50 the first, 51-99 the second) and then a team in it (secondDraw
// above 50 the higher one); the final's opponent comes from the half the semi-final's did
// not, the higher one when `draw` is above 50.
int drawSemiFinalPosition(int firstDraw, int secondDraw);
int drawFinalPosition(int semiFinalPosition, int draw);
// Semi-finals against the first half are played on ground 0, the rest on ground 2; the
// final always on ground 1.
int semiFinalGround(int semiFinalPosition);
inline constexpr int kFinalGround = 1;

// Table rows in the order the standings list them: the player's row first and the first
// row in its place, the others in group order.
std::array<int, kGroupSize> standingsRows(int playerRow);

// The match of a round as the screens name it: "GROUP MATCH 1" to "GROUP MATCH 3",
// "SEMI-FINAL", "FINAL"; empty for a round the tournament does not have.
const char* roundName(int round);

} // namespace tournament
