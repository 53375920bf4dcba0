/*
 * Keeps the group table as a grid of counts and works out the fixtures and knockout draws around
 * it. The player's result goes in through recordPlayerMatch, a match between two other teams
 * through simulateOtherMatch, and the grid is stored one cell per key. Draws come in as arguments,
 * so an outcome follows from its inputs alone. The two match functions check their rows before
 * writing, because cell() itself checks nothing.
 */
#include "shell/tournament_table.h"

#include "framework/settings_keys.h"
#include "platform/prefs/prefs.h"

#include <algorithm>
#include <utility>

namespace tournament {
namespace {

bool isRow(int row) {
    return row >= 0 && row < kGroupSize;
}

// An unknown name falls back to ground 0, unlike positionInGroup, which reports -1.
int positionOf(const std::array<std::string, kGroundCount>& grounds, const std::string& name) {
    const auto found = std::find(grounds.begin(), grounds.end(), name);
    return found == grounds.end() ? 0 : static_cast<int>(found - grounds.begin());
}

} // namespace

std::string groupTableCell(int row, int column) {
    // Row 2, column 3 gives "23". Keys stay distinct only while both indexes are single digits: 1
    // and 11 would give the same "111" as 11 and 1.
    return std::to_string(row) + std::to_string(column);
}

void saveGroupTable(const GroupTableGrid& table, engine::Prefs& prefs) {
    for (int row = 0; row < kGroupSize; ++row)
        for (int column = 0; column < kGroupTableColumns; ++column)
            SettingsKeys(prefs).setInt("GroupTable", groupTableCell(row, column),
                                       table[row][column]);
}

GroupTableGrid loadGroupTable(const engine::Prefs& prefs) {
    GroupTableGrid table{};
    for (int row = 0; row < kGroupSize; ++row)
        for (int column = 0; column < kGroupTableColumns; ++column)
            table[row][column] =
                SettingsKeys(prefs).getInt("GroupTable", groupTableCell(row, column));
    return table;
}

int& cell(GroupTableGrid& table, int row, GROUP_TABLE column) {
    return table[row][static_cast<int>(column)];
}

int cell(const GroupTableGrid& table, int row, GROUP_TABLE column) {
    return table[row][static_cast<int>(column)];
}

void recordPlayerMatch(GroupTableGrid& table, int playerRow, int opponentRow,
                       TournamentResult result) {
    // Checked before any cell changes, so a bad row cannot leave the match recorded for one side
    // only.
    if (!isRow(playerRow) || !isRow(opponentRow)) return;
    switch (result) {
    case TournamentResult::Won:
        cell(table, playerRow, GROUP_TABLE::WIN) += 1;
        cell(table, playerRow, GROUP_TABLE::POINTS) += 2;
        cell(table, opponentRow, GROUP_TABLE::LOST) += 1;
        break;
    case TournamentResult::Tied:
        cell(table, playerRow, GROUP_TABLE::TIED) += 1;
        cell(table, playerRow, GROUP_TABLE::POINTS) += 1;
        cell(table, opponentRow, GROUP_TABLE::TIED) += 1;
        cell(table, opponentRow, GROUP_TABLE::POINTS) += 1;
        break;
    case TournamentResult::Lost:
        cell(table, playerRow, GROUP_TABLE::LOST) += 1;
        cell(table, opponentRow, GROUP_TABLE::WIN) += 1;
        cell(table, opponentRow, GROUP_TABLE::POINTS) += 2;
        break;
    }
}

void simulateOtherMatch(GroupTableGrid& table, int row1, int row2, int playerRow, int draw) {
    if (!isRow(row1) || !isRow(row2) || !isRow(playerRow)) return;
    if (row1 == row2 || row1 == playerRow || row2 == playerRow) return;
    // Read from the table as it stands, so the player's own result counts here only if it was
    // recorded first.
    const int playerPoints = cell(table, playerRow, GROUP_TABLE::POINTS);
    const auto staysBehindAfterWin = [&](int row) {
        return cell(table, row, GROUP_TABLE::POINTS) + 2 <= playerPoints;
    };
    const bool firstCan = staysBehindAfterWin(row1);
    const bool secondCan = staysBehindAfterWin(row2);
    // When just one side can win without passing the player, it does; otherwise the draw decides.
    // With the player on 4, a first side on 2 would reach 4 and a second side on 4 would reach 6,
    // so the first wins whatever the draw.
    const bool firstWins = firstCan != secondCan ? firstCan : draw < 50;
    const int winner = firstWins ? row1 : row2;
    const int loser = firstWins ? row2 : row1;
    cell(table, winner, GROUP_TABLE::WIN) += 1;
    cell(table, winner, GROUP_TABLE::POINTS) += 2;
    cell(table, loser, GROUP_TABLE::LOST) += 1;
}

bool isInGroupA(const GameData& data, std::string_view team) {
    return positionInGroup(data.Group_A, team) >= 0;
}

const std::array<std::string, kGroupSize>& groupOf(const GameData& data, bool groupA) {
    return groupA ? data.Group_A : data.Group_B;
}

const std::array<std::string, kGroupSize>& otherGroupOf(const GameData& data, bool groupA) {
    return groupA ? data.Group_B : data.Group_A;
}

int positionInGroup(const std::array<std::string, kGroupSize>& group, std::string_view team) {
    const auto found = std::find(group.begin(), group.end(), team);
    return found == group.end() ? -1 : static_cast<int>(found - group.begin());
}

GroupFixture groupFixture(const GameData& data, std::string_view team, int round) {
    GroupFixture fixture;
    const auto entry = data.Matches.find(std::string(team));
    if (entry == data.Matches.end() || round < 0 || round > 2) return fixture;
    std::vector<std::string> fields = splitFields(entry->second, '#');
    fields.resize(6); // a short fixture string reads as empty entries
    // Round 1 reads its opponent from entry 1 and its ground from entry 4, and its other teams are
    // entries 2 and 0.
    fixture.opponent = fields[round];
    fixture.groundIndex = positionOf(data.GROUND, fields[round + 3]);
    // The other two teams are the fixture's other two opponents, in the order of the
    // rounds after this one.
    fixture.otherTeam1 = fields[(round + 1) % 3];
    fixture.otherTeam2 = fields[(round + 2) % 3];
    return fixture;
}

int drawSemiFinalPosition(int firstDraw, int secondDraw) {
    const bool higher = secondDraw > 50;
    // The first draw picks the pair, 0-1 or 2-3, and the second the place within it: 30 and 80
    // give 1, 70 and 20 give 2. Exactly 50 counts as low.
    if (firstDraw <= 50) return higher ? 1 : 0;
    return higher ? 3 : 2;
}

int drawFinalPosition(int semiFinalPosition, int draw) {
    const bool higher = draw > 50;
    // The result comes from the opposite pair, so it cannot equal the semi-final position: 1 with
    // a draw of 80 gives 3.
    if (semiFinalPosition < 2) return higher ? 3 : 2;
    return higher ? 1 : 0;
}

int semiFinalGround(int semiFinalPosition) {
    return semiFinalPosition < 2 ? 0 : 2;
}

std::array<int, kGroupSize> standingsRows(int playerRow) {
    std::array<int, kGroupSize> rows{0, 1, 2, 3};
    // A swap, not a shift: row 2 gives 2, 1, 0, 3. An invalid row keeps the natural order.
    if (isRow(playerRow)) std::swap(rows[0], rows[playerRow]);
    return rows;
}

const char* roundName(int round) {
    static constexpr const char* kNames[] = {"GROUP MATCH 1", "GROUP MATCH 2", "GROUP MATCH 3",
                                             "SEMI-FINAL", "FINAL"};
    return round >= 0 && round < 5 ? kNames[round] : "";
}

} // namespace tournament
