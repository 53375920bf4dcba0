/*
 * Checks the built-in team tables, the player orderings and the start-up step that fills the game
 * manager from saved preferences. The squad tests read "#"-joined strings through GetTeamInfo and
 * compare the records with expected labels and enum values, then check the strings themselves for
 * the shape that splitting relies on. The start-up tests run setGameData over an in-memory store,
 * with a small harness whose hooks record their calls. Running a second harness over the same
 * store plays the part of a later launch, so what persists can be told apart from what is set
 * afresh.
 */
#include "shell/game_data.h"
#include "shell/game_data_startup.h"
#include "shell/player_details.h"

#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Prefs;

// ---- squads ---------------------------------------------------------------------------

struct SlotCase {
    int team;
    // Zero-based index into the squad, while the notes in the table count from one: index 8 is
    // their slot 9.
    int slot;
    const char* hand;
    BATSMAN_TYPE batting;
    const char* style;
    BOWLER_TYPE bowling;
    // Non-bowlers expect LH_BOWLER, because an arm string other than "Right-Hand" falls to the
    // left-handed value. Look at the bowling type, not the arm, to tell whether a player bowls.
    BOWLER_HAND_TYPE arm;
};

TEST(GetTeamInfo, BuildsEachSlotFromTheTeamStrings) {
    const GameData data;
    const std::vector<SlotCase> cases = {
        // DELHI opens with a left-hander who bowls right-arm spin; slot 9 does not bowl.
        {1, 0, "LH", BATSMAN_TYPE::LH_BATSMAN, "Spin", BOWLER_TYPE::SPIN_BOWLER,
         BOWLER_HAND_TYPE::RH_BOWLER},
        {1, 1, "RH", BATSMAN_TYPE::RH_BATSMAN, "Medium Fast", BOWLER_TYPE::MEDIUM_FAST_BOWLER,
         BOWLER_HAND_TYPE::LH_BOWLER},
        {1, 8, "RH", BATSMAN_TYPE::RH_BATSMAN, "No", BOWLER_TYPE::NONE,
         BOWLER_HAND_TYPE::LH_BOWLER},
        // KOLKATTA: a non-bowling captain, a left-arm fast bowler at slot 4.
        {4, 0, "RH", BATSMAN_TYPE::RH_BATSMAN, "No", BOWLER_TYPE::NONE,
         BOWLER_HAND_TYPE::LH_BOWLER},
        {4, 3, "LH", BATSMAN_TYPE::LH_BATSMAN, "Fast", BOWLER_TYPE::FAST_BOWLER,
         BOWLER_HAND_TYPE::LH_BOWLER},
        // MUMBAI: right-arm fast at slot 3, the last man does not bowl.
        {3, 2, "RH", BATSMAN_TYPE::RH_BATSMAN, "Fast", BOWLER_TYPE::FAST_BOWLER,
         BOWLER_HAND_TYPE::RH_BOWLER},
        {3, 10, "LH", BATSMAN_TYPE::LH_BATSMAN, "No", BOWLER_TYPE::NONE,
         BOWLER_HAND_TYPE::LH_BOWLER},
        // CHENNAI slot 9: left-handed, left-arm spin.
        {0, 8, "LH", BATSMAN_TYPE::LH_BATSMAN, "Spin", BOWLER_TYPE::SPIN_BOWLER,
         BOWLER_HAND_TYPE::LH_BOWLER},
    };
    for (const auto& c : cases) {
        const auto squad = data.GetTeamInfo(c.team);
        // A fatal check, since indexing a shorter squad by slot below would read past its end.
        ASSERT_EQ(squad.size(), 11u);
        const Player_Details& player = squad[c.slot];
        SCOPED_TRACE(data.TEAMS[c.team] + " slot " + std::to_string(c.slot));
        EXPECT_EQ(player.PlayerId, c.slot);
        EXPECT_EQ(player.BatsmanTypeLabel, c.hand);
        EXPECT_EQ(player.batsManType, c.batting);
        EXPECT_EQ(player.BowlerBowlingTypeLabel, c.style);
        EXPECT_EQ(player.BowlerBowlingType, c.bowling);
        EXPECT_EQ(player.BowlerHandType, c.arm);
    }
}

TEST(GetTeamInfo, GivesFreshRecordsWithTheCaptainFirst) {
    const GameData data;
    for (int team = 0; team < kTeamCount; ++team) {
        const auto squad = data.GetTeamInfo(team);
        ASSERT_EQ(squad.size(), 11u);
        // The captain is marked by a suffix inside the name itself, so code that compares or
        // prints names sees " (c)" as part of the text.
        EXPECT_TRUE(squad[0].Name.ends_with(" (c)")) << squad[0].Name;
        for (std::size_t i = 1; i < squad.size(); ++i)
            EXPECT_EQ(squad[i].Name.find("(c)"), std::string::npos) << squad[i].Name;
        for (const auto& player : squad) {
            EXPECT_EQ(player.BatsmanRuns, 0);
            EXPECT_EQ(player.Wickets, 0);
            EXPECT_FALSE(player.isOut);
            EXPECT_TRUE(player.isAvailable);
            EXPECT_TRUE(player.isBowlerAvailable);
            // This flag is true for left-handers too: DELHI's opener is LH_BATSMAN in batsManType
            // and still has it set here. The hand read from the team strings is in batsManType.
            EXPECT_TRUE(player.isRightHanded_Batsman);
            EXPECT_TRUE(player.outStatus.empty());
        }
    }
}

TEST(GetTeamInfo, OnlyAnExactCodeMakesARightHander) {
    GameData data;
    const std::string& team = data.TEAMS[2];
    // Splits into "RH", "rh", "RH " with a trailing space, "LH" and an empty entry. Only slot 0
    // matches exactly; slots 1 to 4 fail on case, space, value or emptiness, and slots 5 to 10
    // have no entry at all.
    data.BatsMan_Type[team] = "RH#rh#RH #LH#";
    data.Bowler_Type[team] = "Right-Hand#right-hand";
    // Style codes are matched by case as well, so "spin" in slot 1 gives NONE and not SPIN_BOWLER.
    data.Bowler_Bowling_Type[team] = "Spin#spin";
    const auto squad = data.GetTeamInfo(2);
    ASSERT_EQ(squad.size(), 11u); // the squad string decides the count
    EXPECT_EQ(squad[0].batsManType, BATSMAN_TYPE::RH_BATSMAN);
    for (int slot : {1, 2, 3, 4, 5, 10})
        EXPECT_EQ(squad[slot].batsManType, BATSMAN_TYPE::LH_BATSMAN);
    EXPECT_EQ(squad[0].BowlerHandType, BOWLER_HAND_TYPE::RH_BOWLER);
    EXPECT_EQ(squad[1].BowlerHandType, BOWLER_HAND_TYPE::LH_BOWLER);
    EXPECT_EQ(squad[1].BowlerBowlingType, BOWLER_TYPE::NONE);
    // Slots past the end of a short attribute string get empty labels.
    EXPECT_EQ(squad[7].BatsmanTypeLabel, "");
    EXPECT_EQ(squad[7].BowlerBowlingType, BOWLER_TYPE::NONE);
    EXPECT_EQ(squad[7].BowlerHandType, BOWLER_HAND_TYPE::LH_BOWLER);
}

TEST(GetTeamInfo, ClampsATeamIndexOutsideTheTeams) {
    const GameData data;
    // Indices run from 0 to 7, so 12 is read as 7 and -3 as 0. Comparing the captains' names is
    // enough because names are unique across teams.
    EXPECT_EQ(data.GetTeamInfo(12)[0].Name, data.GetTeamInfo(7)[0].Name);
    EXPECT_EQ(data.GetTeamInfo(-3)[0].Name, data.GetTeamInfo(0)[0].Name);
}

// The strings other screens split: saved records are "-"-joined, team strings "#"-joined.
TEST(BuiltInTeams, AreWellFormed) {
    const GameData data;
    // Declared outside the team loop, so a name repeated in two different teams is caught as well
    // as one repeated within a squad.
    std::set<std::string> names;
    for (const auto& team : data.TEAMS) {
        SCOPED_TRACE(team);
        const auto squad = splitFields(data.Team.at(team), '#');
        ASSERT_EQ(squad.size(), 11u);
        for (const auto& name : squad) {
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find('-'), std::string::npos) << name;
            // insert reports false in second when the name is already in the set, which is how a
            // duplicate shows up.
            EXPECT_TRUE(names.insert(name).second) << "two players named " << name;
        }
        for (const auto& hand : splitFields(data.BatsMan_Type.at(team), '#'))
            EXPECT_TRUE(hand == "RH" || hand == "LH") << hand;
        const auto arms = splitFields(data.Bowler_Type.at(team), '#');
        const auto styles = splitFields(data.Bowler_Bowling_Type.at(team), '#');
        ASSERT_EQ(arms.size(), 11u);
        ASSERT_EQ(styles.size(), 11u);
        for (std::size_t i = 0; i < arms.size(); ++i) {
            // A non-bowler is "No" in both strings.
            EXPECT_EQ(arms[i] == "No", styles[i] == "No") << i;
            EXPECT_TRUE(arms[i] == "Right-Hand" || arms[i] == "Left-Hand" || arms[i] == "No");
            EXPECT_TRUE(styles[i] == "Fast" || styles[i] == "Medium Fast" || styles[i] == "Spin" ||
                        styles[i] == "No");
        }
    }
}

TEST(BuiltInTeams, FixturesPairEachTeamWithItsGroupOnKnownGrounds) {
    const GameData data;
    for (int group = 0; group < 2; ++group) {
        // Both arms of the conditional are members of data, so the reference stays valid for the
        // whole pass. TEAMS lists group A at indices 0 to 3 and group B at 4 to 7.
        const auto& members = group == 0 ? data.Group_A : data.Group_B;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(members[i], data.TEAMS[group * 4 + i]);
        for (const auto& team : members) {
            SCOPED_TRACE(team);
            // Three opponents come first, then three grounds. Entry r and entry r + 3 belong to
            // the same round, so CHENNAI's first round is entry 0, MUMBAI, with entry 3, SWALEC.
            const auto fixture = splitFields(data.Matches.at(team), '#');
            ASSERT_EQ(fixture.size(), 6u);
            // A set drops repeats, so equality with the three other group members proves that each
            // is met once and that the team does not meet itself.
            std::set<std::string> opponents(fixture.begin(), fixture.begin() + 3);
            std::set<std::string> rest(members.begin(), members.end());
            rest.erase(team);
            EXPECT_EQ(opponents, rest);
            for (int round = 3; round < 6; ++round)
                EXPECT_NE(std::find(data.GROUND.begin(), data.GROUND.end(), fixture[round]),
                          data.GROUND.end())
                    << fixture[round];
        }
    }
    // Round 1 of CHENNAI is MUMBAI at SWALEC, both ways round.
    EXPECT_EQ(data.Matches.at("CHENNAI TEAM"),
              "MUMBAI TEAM#DELHI TEAM#PUNJAB TEAM#SWALEC#BRIT OVAL#EDGBASTON");
    EXPECT_EQ(splitFields(data.Matches.at("MUMBAI TEAM"), '#')[0], "CHENNAI TEAM");
}

TEST(SplitFields, KeepsEmptyEntries) {
    // There is one more entry than there are separators, so an empty string still gives one empty
    // entry. Dropping empties would shift later values onto the wrong player slot.
    EXPECT_EQ(splitFields("a##b", '#'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitFields("", '#'), (std::vector<std::string>{""}));
    EXPECT_EQ(splitFields("a#", '#'), (std::vector<std::string>{"a", ""}));
}

// ---- ordering -------------------------------------------------------------------------

TEST(PlayerOrdering, ComparersPutTheHigherFigureFirst) {
    struct Case {
        // A sign of -1 means a sorts before b, 1 means b sorts first, and 0 is a tie.
        int a, b, sign;
    };
    // The last pair holds the largest and smallest int. Comparing them by subtraction would
    // overflow, so the comparers have to compare the values directly.
    for (const auto& c : std::vector<Case>{
             {50, 10, -1}, {10, 50, 1}, {7, 7, 0}, {0, 0, 0}, {2147483647, -2147483647 - 1, -1}}) {
        Player_Details a, b;
        a.BatsmanRuns = c.a;
        b.BatsmanRuns = c.b;
        a.Wickets = c.a;
        b.Wickets = c.b;
        // Reduces the result to -1, 0 or 1, so the test depends on the direction a comparer
        // reports and not on its magnitude.
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(CompareByRuns(a, b)), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(CompareByWickets(a, b)), c.sign) << c.a << " vs " << c.b;
    }
    // Each comparer looks at its own figure only.
    Player_Details bowler, batsman;
    bowler.Wickets = 3;
    batsman.BatsmanRuns = 40;
    // The bowler has 0 runs against 40, so the batsman goes first by runs; by wickets it is 3
    // against 0 and the order turns round.
    EXPECT_GT(CompareByRuns(bowler, batsman), 0);
    EXPECT_LT(CompareByWickets(bowler, batsman), 0);
}

TEST(PlayerOrdering, SortingASquadPutsTheTopScorerAndWicketTakerFirst) {
    auto squad = GameData().GetTeamInfo(0);
    // The list index is the player's starting slot and therefore his PlayerId: 88 runs belong to
    // player 6, and the 4 wickets below to player 4.
    const std::vector<int> runs = {12, 0, 45, 45, 3, 0, 88, 1, 0, 0, 7};
    const std::vector<int> wickets = {0, 2, 0, 1, 4, 0, 0, 2, 1, 0, 0};
    for (std::size_t i = 0; i < squad.size(); ++i) {
        squad[i].BatsmanRuns = runs[i];
        squad[i].Wickets = wickets[i];
    }
    auto byRuns = squad;
    std::sort(byRuns.begin(), byRuns.end(), scoredMoreRuns);
    EXPECT_EQ(byRuns[0].PlayerId, 6);
    // Players 2 and 3 both have 45 runs. std::sort does not keep the order of equals, so the
    // figures are checked and not the ids.
    EXPECT_EQ(byRuns[1].BatsmanRuns, 45);
    EXPECT_EQ(byRuns[2].BatsmanRuns, 45);
    EXPECT_TRUE(std::is_sorted(byRuns.begin(), byRuns.end(), scoredMoreRuns));
    auto byWickets = squad;
    std::sort(byWickets.begin(), byWickets.end(), tookMoreWickets);
    EXPECT_EQ(byWickets[0].PlayerId, 4);
    EXPECT_EQ(byWickets.back().Wickets, 0);
}

TEST(PlayerDetails, ShowsOversAsOversDotBalls) {
    Player_Details bowler;
    bowler.OverCount = 2;
    bowler.goodBallsThrown = 3;
    // The digit after the point counts balls, not tenths of an over: 2 overs and 3 balls is 2 +
    // 3/10, although three balls are half an over.
    EXPECT_FLOAT_EQ(bowler.displayedOvers(), 2.3f);
}

// ---- start-up -------------------------------------------------------------------------

struct Startup {
    GameData data;
    GameManagerStartupFields manager;
    GameDataStartupContext context;
    // Every argument is kept in call order, so comparing with a one-element vector checks both the
    // value and that the switch was called once.
    std::vector<bool> soundSwitches, commentarySwitches;
    int groupTableLoads = 0, groupTableResets = 0;

    // The hooks capture this, so a Startup must stay where it was built; a copy's hooks would
    // still write to the original's counters.
    Startup() {
        context.setSoundMode = [this](bool on) { soundSwitches.push_back(on); };
        context.setCommentaryMode = [this](bool on) { commentarySwitches.push_back(on); };
        context.loadGroupTable = [this] { ++groupTableLoads; };
        context.resetAndSaveGroupTable = [this] { ++groupTableResets; };
    }
    void run(Prefs& prefs) { setGameData(data, prefs, manager, context); }
};

TEST(SetGameData, FirstRunWritesTheStartingKeys) {
    Prefs prefs = Prefs::inMemory();
    Startup start;
    start.run(prefs);

    EXPECT_EQ(prefs.getInt("FirstTime"), 1);
    EXPECT_EQ(prefs.getInt("Initial_coin"), 2000);
    EXPECT_EQ(prefs.getInt("TotalCoinsEarned"), 2000);
    EXPECT_EQ(prefs.getInt("Total_PowerUp"), 0);
    // Reading 0 does not by itself prove that the key was written, so its presence is checked
    // separately.
    EXPECT_TRUE(prefs.hasKey("Total_PowerUp"));
    EXPECT_EQ(prefs.getString("Bat0"), "true");
    EXPECT_EQ(prefs.getString("Bat1"), "false");
    EXPECT_EQ(prefs.getString("Bat2"), "false");
    for (const char* key : {"LiveScoreON", "QCoinsAdded", "TCoinsAdded", "HCoinsAdded"}) {
        EXPECT_TRUE(prefs.hasKey(key)) << key;
        EXPECT_EQ(prefs.getInt(key), 0) << key;
    }
    EXPECT_EQ(prefs.getInt("soundON"), 1);
    EXPECT_EQ(prefs.getInt("commentaryON"), 1);
    EXPECT_EQ(prefs.getInt("controlCount"), 1);
    EXPECT_EQ(prefs.getInt("cameraCount"), 1); // absent, so stored as 1
    EXPECT_TRUE(prefs.hasKey("GroundIndex"));

    const auto& m = start.manager;
    EXPECT_EQ(m.Total_level, 1);
    EXPECT_EQ(m.BatsManIndex, 2);
    EXPECT_EQ(m.BowlerIndex, 0);
    EXPECT_TRUE(m.selectOpener);
    EXPECT_EQ(m.Total_Coins, 2000);
    EXPECT_EQ(m.TotalCoinsEarned, 2000);
    // The manager's camera index is one less than the stored number: stored 1 becomes 0 here, and
    // stored 2 becomes 1 with the back view on.
    EXPECT_EQ(m.cameraCount, 0);
    EXPECT_FALSE(m.isBackview);
    EXPECT_EQ(m.controlCount, 1);
    EXPECT_TRUE(m.soundCount);
    EXPECT_TRUE(m.commentraryCount);
    EXPECT_TRUE(m.isPlayerInGroupA);
    EXPECT_EQ(m.Bat0, "true");
    EXPECT_EQ(m.Bat1, "false");
    EXPECT_EQ(start.soundSwitches, std::vector<bool>{true});
    EXPECT_EQ(start.commentarySwitches, std::vector<bool>{true});
    EXPECT_EQ(start.groupTableLoads, 1);
    EXPECT_EQ(start.groupTableResets, 0);
}

TEST(SetGameData, LaterRunsLoadWhatWasStoredAndResetOnlyTheGround) {
    Prefs prefs = Prefs::inMemory();
    // The temporary harness lives until the end of this statement, long enough for its hooks to be
    // called, and what it wrote stays in prefs.
    Startup().run(prefs);
    // A run of play later.
    prefs.setInt("TotalCoinsEarned", 350);
    prefs.setString("Bat1", "true");
    prefs.setInt("GroundIndex", 2);
    prefs.setInt("cameraCount", 2);
    prefs.setInt("controlCount", 0);
    prefs.setInt("soundON", 0);
    prefs.setInt("Total_Runs", 1234);
    prefs.setInt("Match_Runs", 56);
    prefs.setInt("Total_PowerUp", 3);
    prefs.setInt("TournamentplayerTeamIndex", 5);
    prefs.setInt("playerTournamentRoundIndex", 2);
    prefs.setInt("playerTournamentWinCount", 1);
    prefs.setInt("isPlayerInGroupA", 1);

    Startup second;
    second.run(prefs);
    EXPECT_EQ(prefs.getInt("TotalCoinsEarned"), 350);
    EXPECT_EQ(prefs.getString("Bat1"), "true");
    EXPECT_EQ(prefs.getInt("GroundIndex"), 0);
    const auto& m = second.manager;
    EXPECT_EQ(m.Total_level, 0); // only the first run sets it
    EXPECT_EQ(m.Total_Coins, 350);
    EXPECT_EQ(m.Bat1, "true");
    EXPECT_EQ(m.cameraCount, 1);
    EXPECT_TRUE(m.isBackview);
    EXPECT_EQ(m.controlCount, 0);
    EXPECT_FALSE(m.soundCount);
    EXPECT_TRUE(m.commentraryCount);
    EXPECT_EQ(second.soundSwitches, std::vector<bool>{false});
    EXPECT_EQ(m.Total_Runs, 1234);
    EXPECT_EQ(m.Match_Runs, 56);
    EXPECT_EQ(m.Total_PowerUp, 3);
    EXPECT_EQ(m.TournamentplayerTeamIndex, 5);
    EXPECT_EQ(m.playerTournamentRoundIndex, 2);
    EXPECT_EQ(m.playerTournamentWinCount, 1);
    // The stored value 1 loads as false, whereas a first run leaves the manager's flag true.
    EXPECT_FALSE(m.isPlayerInGroupA);
}

TEST(SetGameData, ClampsStoredIndicesToTheirTables) {
    struct Case {
        int team, round, control, camera;
        // In the first row, team 12 is held to 7, round 9 to 4 and control 5 to 2. Camera 7
        // becomes 6 after the shift by one and is then held to 1.
        int wantTeam, wantRound, wantControl, wantCamera;
    };
    for (const auto& c :
         std::vector<Case>{{12, 9, 5, 7, 7, 4, 2, 1},
                           {-1, -2, -3, -4, 0, 0, 0, 0},
                           // A joystick chosen in the settings is still the joystick.
                           {3, 1, 2, 2, 3, 1, 2, 1}}) {
        Prefs prefs = Prefs::inMemory();
        // Marks the store as already started, so the run takes the later-launch path and reads the
        // values planted below.
        prefs.setInt("FirstTime", 1);
        prefs.setInt("TournamentplayerTeamIndex", c.team);
        prefs.setInt("playerTournamentRoundIndex", c.round);
        prefs.setInt("controlCount", c.control);
        prefs.setInt("cameraCount", c.camera);
        Startup start;
        start.run(prefs);
        SCOPED_TRACE(c.team);
        EXPECT_EQ(start.manager.TournamentplayerTeamIndex, c.wantTeam);
        EXPECT_EQ(start.manager.playerTournamentRoundIndex, c.wantRound);
        EXPECT_EQ(start.manager.controlCount, c.wantControl);
        EXPECT_EQ(start.manager.cameraCount, c.wantCamera);
        // The store keeps what it had (a camera value below 1 is stored as 1).
        EXPECT_EQ(prefs.getInt("TournamentplayerTeamIndex"), c.team);
        EXPECT_EQ(prefs.getInt("playerTournamentRoundIndex"), c.round);
        // 7 stays 7 in the store although the manager uses 1, while -4 is rewritten as 1.
        EXPECT_EQ(prefs.getInt("cameraCount"), std::max(c.camera, 1));
    }
}

TEST(SetGameData, DevelopmentResetNeedsTheOptionAndADevelopmentHost) {
    for (const bool developmentHost : {false, true}) {
        Prefs prefs = Prefs::inMemory();
        Startup().run(prefs);
        prefs.setInt("TotalCoinsEarned", 90);
        // Set to a non-zero value so that the reset to 0 can be seen.
        prefs.setInt("HARD HITTER", 1);
        prefs.setInt("SPRING BAT", 1);
        prefs.setInt("someOtherKey", 4);

        Startup again;
        again.manager.ResetDataBase = true;
        again.context.developmentHost = developmentHost;
        again.run(prefs);
        SCOPED_TRACE(developmentHost);
        // ResetDataBase is on in both passes, so this one shows that the option alone leaves the
        // store untouched.
        if (!developmentHost) {
            EXPECT_EQ(prefs.getInt("someOtherKey"), 4);
            EXPECT_EQ(prefs.getInt("TotalCoinsEarned"), 90);
            EXPECT_EQ(again.groupTableResets, 0);
            continue;
        }
        EXPECT_FALSE(prefs.hasKey("someOtherKey"));
        EXPECT_EQ(prefs.getInt("HARD HITTER"), 0);
        // The store has just been emptied, as someOtherKey shows, so this key is present because
        // the reset wrote it again.
        EXPECT_TRUE(prefs.hasKey("OUTSTANDING BOWL OUT"));
        EXPECT_EQ(prefs.getInt("SPRING BAT"), 0);
        EXPECT_TRUE(prefs.hasKey("BALL MAD UMPIRE"));
        EXPECT_EQ(prefs.getInt("TotalCoinsEarned"), 2000);
        EXPECT_EQ(prefs.getInt("FirstTime"), 0); // the next start is a first run again
        EXPECT_EQ(prefs.getInt("cameraCount"), 1);
        EXPECT_EQ(prefs.getString("Bat0"), "true");
        EXPECT_EQ(again.groupTableResets, 1);
        EXPECT_EQ(again.manager.Total_level, 1);
        EXPECT_EQ(again.manager.Total_Coins, 2000);
    }
}

TEST(SetGameData, AchievementsTouchZoneFollowsTheScreenWidth) {
    struct Case {
        int width, height;
        ScreenRect want;
    };
    // The 1024 and 960 widths share one rectangle although their heights differ; 1920 gets a
    // larger one.
    for (const auto& c : std::vector<Case>{{1920, 1080, {700, 244, 1140, 691.875f}},
                                           {1024, 768, {306, 122, 570, 410}},
                                           {960, 640, {306, 122, 570, 410}}}) {
        Prefs prefs = Prefs::inMemory();
        Startup start;
        start.context.screenWidth = c.width;
        start.context.screenHeight = c.height;
        start.run(prefs);
        const ScreenRect& zone = start.manager.touchZone;
        SCOPED_TRACE(c.width);
        EXPECT_FLOAT_EQ(zone.x, c.want.x);
        EXPECT_FLOAT_EQ(zone.y, c.want.y);
        EXPECT_FLOAT_EQ(zone.width, c.want.width);
        EXPECT_FLOAT_EQ(zone.height, c.want.height);
    }
}

TEST(SetGameData, RunsWithoutAnyHooks) {
    Prefs prefs = Prefs::inMemory();
    GameData data;
    GameManagerStartupFields manager;
    // With the reset option and the development host both on, the run also reaches the group table
    // reset, so that hook must be optional like the others.
    manager.ResetDataBase = true;
    GameDataStartupContext context;
    context.developmentHost = true;
    setGameData(data, prefs, manager, context);
    EXPECT_EQ(prefs.getInt("TotalCoinsEarned"), 2000);
}

} // namespace
