/*
 * Holds the game's fixed tables and cuts player records out of them. The constructor fills the
 * option, price and achievement lists, then buildTeamTables copies the built-in teams into TEAMS
 * and into maps keyed by team name, whose values are "#"-joined strings. GetTeamInfo goes the
 * other way: it turns an index into a name, looks up that team's strings, splits them and joins
 * the pieces by position. The position in each string is thus what ties a name to its batting
 * hand, arm and style.
 */
#include "shell/game_data.h"

#include <algorithm>

namespace {

// The entry at `slot`, or empty when the string has fewer entries.
const std::string& fieldAt(const std::vector<std::string>& fields, std::size_t slot) {
    // Static because the function returns a reference, which must still be valid after the call
    // when the slot is past the end.
    static const std::string empty;
    return slot < fields.size() ? fields[slot] : empty;
}

// Uses find because the table is const and an unknown team must not be inserted. An unknown team
// gives an empty string, which splitFields turns into one empty entry, so GetTeamInfo would return
// a single nameless player rather than an empty squad.
std::string lookup(const std::map<std::string, std::string>& table, const std::string& team) {
    const auto found = table.find(team);
    return found == table.end() ? std::string() : found->second;
}

// The match is exact, including case and spaces; other text, including the empty string fieldAt
// gives for a missing slot, becomes NONE.
BOWLER_TYPE bowlingStyle(const std::string& style) {
    if (style == "Fast") return BOWLER_TYPE::FAST_BOWLER;
    if (style == "Medium Fast") return BOWLER_TYPE::MEDIUM_FAST_BOWLER;
    if (style == "Spin") return BOWLER_TYPE::SPIN_BOWLER;
    return BOWLER_TYPE::NONE;
}

} // namespace

std::vector<std::string> splitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // On the last field end is npos, so the count is far larger than the text, and substr cuts
        // it at the end. For "RH#LH" the first pass takes 2 characters from 0, and the second
        // starts at 3 and takes the rest.
        fields.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        // After a trailing separator start equals the text's length, which substr still accepts,
        // giving an empty last field: "a#" yields "a" and "".
        start = end + 1;
    }
    return fields;
}

GameData::GameData()
    : TempGroundName{"Wankhede Stadium, Mumbai", "Eden Gardens, Kolkatta",
                     "MCA International Stadium, Pune"},
      Difficulty{"EASY", "MEDIUM", "HARD"}, Mode{"Bat Only", "Ball Only", "Bat-Ball"},
      Control{"Swipe Control", "Tap Control"}, overs{3, 5, 10, 20, 50, 3000},
      OversLimit{1, 2, 3, 4, 10, 500}, bet_QuickMatch{100, 200, 300, 400, 500,
                                                      600, 700, 800, 900, 1000},
      bet_Tournament{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000},
      DailyCoins{200, 400, 600, 800, 1000, 1200, 1400}, Days{"DAY 1", "DAY 2", "DAY 3", "DAY 4",
                                                             "DAY 5", "DAY 6", "DAY 7"},
      DeductCoins{500, 1000, 1500, 2000, 2500, 3000}, ballCount{5, 12, 20, 28, 36, 50},
      rewardList{100, 100, 100, 150, 150, 200}, StoreProducts{"SPRING BAT",     "VAMPIRE BATSMAN",
                                                              "BAT MAD UMPIRE", "JUMP TO SEMIFINAL",
                                                              "FIRE BALL",      "SPEED BALL",
                                                              "BALL MAD UMPIRE"},
      StoreCoinsDetails{1500, 3500, 5000, 10000, 1500, 3500, 5000}, StoreCoinsBuyValue{1500, 3500,
                                                                                       5000, 10000,
                                                                                       1500, 3500,
                                                                                       5000},
      AchievementIcons{"HARD HITTER",
                       "BOUNDARY BLASTER",
                       "POWER HITTER",
                       "SUPER SMASHER",
                       "BALL BLASTER",
                       "PINCH HITTER",
                       "QUICK 50",
                       "FASTEST 50",
                       "QUICK CENTURY",
                       "MASTER BLASTER",
                       "LITTLE MASTER",
                       "GRAND MASTER",
                       "CRICKET GOD",
                       "STRIKE 3",
                       "HAT-TRICK",
                       "DOUBLE HAT-TRICK",
                       "STRIKE 4",
                       "WICKET TAKER",
                       "BATSMAN'S NIGHTMARE",
                       "MASTER BOWLER",
                       "BOWLER OF THE TOURNAMENT",
                       "MAIDEN OVER",
                       "DOUBLE MAIDEN",
                       "TRIPLE MAIDEN",
                       "HAT-TRICK MAIDEN",
                       "OUTSTANDING BOWL OUT"},
      AchievementIconsDetail{"Score 6 boundaries in an Over",
                             "Score 3 boundaries in an Over",
                             "Score 3 Sixes in an Over",
                             "Score 6 Sixes in an Over",
                             "Score more than 20 Runs in an Over",
                             "Score more than 30 Runs in an Over",
                             "Score a Half Century in 20 balls",
                             "Score a Half Century in 10 balls",
                             "Score a Century in 40 balls",
                             "Score a Century in 25 balls",
                             "Score a Total of 500 Runs",
                             "Score a Total of 2000 Runs",
                             "Collect all Gold Achievements",
                             "Get 3 wickets in same over",
                             "Get a Hat-Trick of wickets",
                             "Get a double Hat-Trick",
                             "Get 4 wickets in same over",
                             "Get a total of 70 wickets in a Tournament",
                             "Get a total of 100 wickets",
                             "Get a total of 200 wickets",
                             "Get a total of 500 wickets",
                             "Bowl a maiden",
                             "Bowl 2 maiden overs consecutively",
                             "Bowl 3 maiden overs consecutively",
                             "Bowled a maiden over with a Hat-Trick",
                             "Get the opponents all out in 10-20 runs"} {
    // Has to come before the loop, which copies the names out of TEAMS. A later call to
    // buildTeamTables rebuilds TEAMS but leaves these two display lists as they were.
    buildTeamTables();
    for (int i = 0; i < kTeamCount; ++i) {
        TempTeamName[i] = TEAMS[i];
        TempFullTeamName[i] = TEAMS[i];
    }
}

// Can be called again on a filled object, as setGameData does at start-up: the arrays are
// overwritten and each map is cleared first, so no entry from an earlier build remains.
void GameData::buildTeamTables() {
    const auto& teams = builtInTeams();
    for (int i = 0; i < kTeamCount; ++i)
        TEAMS[i] = std::string(teams[i].name);

    Team.clear();
    for (const auto& team : teams)
        Team[std::string(team.name)] = std::string(team.squad);

    // The order of the built-in teams decides the groups: the first half goes to Group_A and the
    // second half to Group_B. With 8 teams, index 1 is in Group_A and index 5 is Group_B[1]. TEAMS
    // must already be filled here.
    for (int i = 0; i < kTeamCount / 2; ++i) {
        Group_A[i] = TEAMS[i];
        Group_B[i] = TEAMS[i + kTeamCount / 2];
    }

    BatsMan_Type.clear();
    Bowler_Type.clear();
    Bowler_Bowling_Type.clear();
    // The three strings are stored unsplit under the same key as the squad, and their entries must
    // follow the squad's order, since GetTeamInfo pairs them by position alone.
    for (const auto& team : teams) {
        const std::string name(team.name);
        BatsMan_Type[name] = std::string(team.hands);
        Bowler_Type[name] = std::string(team.arms);
        Bowler_Bowling_Type[name] = std::string(team.styles);
    }

    GROUND = {"BRIT OVAL", "EDGBASTON", "SWALEC"};

    Matches.clear();
    for (const auto& team : teams)
        Matches[std::string(team.name)] = std::string(team.fixtures);
}

std::vector<Player_Details> GameData::GetTeamInfo(int TeamIndex) const {
    // The clamp works on the signed value before the cast; a negative index cast first would
    // become a huge position. So -1 reads the first team.
    const std::string& team =
        TEAMS[static_cast<std::size_t>(std::clamp(TeamIndex, 0, kTeamCount - 1))];
    const auto names = splitFields(lookup(Team, team), '#');
    const auto hands = splitFields(lookup(BatsMan_Type, team), '#');
    const auto styles = splitFields(lookup(Bowler_Bowling_Type, team), '#');
    const auto arms = splitFields(lookup(Bowler_Type, team), '#');

    // The name list alone sets the squad's size. Surplus hands, styles or arms are ignored, and
    // missing ones are read as empty through fieldAt.
    std::vector<Player_Details> squad(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        Player_Details& player = squad[i];
        // PlayerId is the position within this team's squad, starting at 0, so it is not unique
        // across teams.
        player.PlayerId = static_cast<int>(i);
        player.Name = names[i];
        player.BatsmanTypeLabel = fieldAt(hands, i);
        // Only the exact label "RH" counts as right-handed; an empty or unknown label becomes a
        // left-hander, while BatsmanTypeLabel keeps the text as it was.
        player.batsManType =
            player.BatsmanTypeLabel == "RH" ? BATSMAN_TYPE::RH_BATSMAN : BATSMAN_TYPE::LH_BATSMAN;
        player.BowlerBowlingTypeLabel = fieldAt(styles, i);
        player.BowlerBowlingType = bowlingStyle(player.BowlerBowlingTypeLabel);
        // "No" (a non-bowler) falls to the left arm as well.
        player.BowlerHandType = fieldAt(arms, i) == "Right-Hand" ? BOWLER_HAND_TYPE::RH_BOWLER
                                                                 : BOWLER_HAND_TYPE::LH_BOWLER;
    }
    return squad;
}
