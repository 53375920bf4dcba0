// The in-match selection rules on plain squads, then the three screens driven by taps.
#include "platform/core/random.h"
#include "shell/player_selection.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A squad of `count` players; `bowlers` lists the slots that bowl.
std::vector<Player_Details> squad(int count, std::vector<int> bowlers = {}) {
    // Fields not set here keep their defaults, and the rule tests rely on them: an untouched slot
    // counts as waiting to bat and, unless listed in `bowlers`, as a man who does not bowl.
    std::vector<Player_Details> team(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        team[static_cast<std::size_t>(i)].PlayerId = i;
        team[static_cast<std::size_t>(i)].Name = "P" + std::to_string(i);
    }
    for (int slot : bowlers)
        team[static_cast<std::size_t>(slot)].BowlerBowlingType = BOWLER_TYPE::FAST_BOWLER;
    return team;
}

// ---- the rules ------------------------------------------------------------------------

TEST(PlayerSelectionRules, OnlyWaitingBatsmenMayComeIn) {
    std::vector<Player_Details> team = squad(5);
    team[0].isOut = true;        // out
    team[1].isAvailable = false; // at the crease
    team[3].isOut = true;
    // Slots 0 and 3 are out and slot 1 is already batting, which leaves 2 and 4; the single pick
    // is the lowest of them.
    EXPECT_EQ(availableBatsmen(team), (std::vector<int>{2, 4}));
    EXPECT_EQ(firstAvailableBatsman(team), 2);
    for (auto& player : team)
        player.isOut = true;
    EXPECT_EQ(firstAvailableBatsman(team), -1);
}

// selectOpener says whose place the next tap settles: true for the striker, false for the runner.
// An accepted tap flips it and sets changed; a tap on the partner's slot returns the pair as it
// was, with changed false. From {0, 1, true} a tap on 4 gives {4, 1, false}, and a tap on 0 then
// gives {4, 0, true}.
TEST(PlayerSelectionRules, OpenersAreNeverTheSamePlayer) {
    struct Case {
        OpeningPair before;
        int tap;
        OpeningPair after;
    };
    const Case cases[] = {
        {{0, 1, true}, 4, {4, 1, false, true}},   // striker chosen, now the non-striker
        {{4, 1, false}, 0, {4, 0, true, true}},   // non-striker chosen, back to the striker
        {{0, 1, true}, 1, {0, 1, true, false}},   // the non-striker cannot also strike
        {{0, 1, false}, 0, {0, 1, false, false}}, // nor the striker run
        {{0, 1, true}, 0, {0, 1, false, true}},   // re-choosing the striker is taken
    };
    for (const Case& c : cases) {
        const OpeningPair got = tapOpener(c.before, c.tap);
        EXPECT_EQ(got.striker, c.after.striker) << "tap " << c.tap;
        EXPECT_EQ(got.runner, c.after.runner) << "tap " << c.tap;
        EXPECT_EQ(got.selectOpener, c.after.selectOpener) << "tap " << c.tap;
        EXPECT_EQ(got.changed, c.after.changed) << "tap " << c.tap;
        EXPECT_NE(got.striker, got.runner);
    }
}

TEST(PlayerSelectionRules, BowlersListSkipsNonBowlersAndHonoursLimitsAndTheLastOver) {
    std::vector<Player_Details> team = squad(11, {3, 6, 7, 9, 10});
    EXPECT_EQ(listedBowlers(team), (std::vector<int>{3, 6, 7, 9, 10}));

    team[6].OverCount = 4;             // used up four of four
    team[9].isBowlerAvailable = false; // marked done by the match
    struct Case {
        int overLimit;
        int justBowled;
        std::vector<int> expected;
    };
    // A justBowled of -1 means nobody is barred for the previous over. Slot 9 is missing from each
    // row because of his flag, whatever the limit, while slot 6 on four overs is shut out at a
    // limit of 4 and returns at 5.
    const Case cases[] = {
        {4, -1, {3, 7, 10}},
        {4, 7, {3, 10}},    // not two overs running
        {5, 3, {6, 7, 10}}, // a longer match leaves the four-over man one more
    };
    for (const Case& c : cases)
        EXPECT_EQ(availableBowlers(team, c.overLimit, c.justBowled), c.expected)
            << "limit " << c.overLimit << ", just bowled " << c.justBowled;

    // When only the last over's bowler has overs left he bowls again.
    team[3].OverCount = 4;
    team[10].OverCount = 4;
    // Slots 3, 6 and 10 have bowled four of four and 9 is marked done, so barring 7 as well would
    // leave no bowler. The rule against two overs running gives way here, but the over limit does
    // not, as the next check shows.
    EXPECT_EQ(availableBowlers(team, 4, 7), (std::vector<int>{7}));
    team[7].OverCount = 4;
    EXPECT_TRUE(availableBowlers(team, 4, 7).empty());
}

TEST(PlayerSelectionRules, TheBowlerListsCallOnlySpinnersSpin) {
    const std::pair<BOWLER_TYPE, std::string> cases[] = {
        {BOWLER_TYPE::FAST_BOWLER, "Pace"},
        {BOWLER_TYPE::MEDIUM_FAST_BOWLER, "Pace"},
        {BOWLER_TYPE::ALL_ROUNDER, "Pace"}, // they bowl seam in a match
        {BOWLER_TYPE::SPIN_BOWLER, "Spin"},
        {BOWLER_TYPE::NONE, ""}};
    for (const auto& [type, label] : cases) {
        Player_Details player;
        player.BowlerBowlingType = type;
        EXPECT_EQ(bowlingStyleLabel(player), label) << static_cast<int>(type);
    }
}

TEST(PlayerSelectionRules, RandomPickIsOneOfTheCandidatesAndReachesThemAll) {
    engine::Random random(7);
    EXPECT_EQ(pickAtRandom({}, random), -1);
    const std::vector<int> slots{2, 5, 9};
    std::set<int> seen;
    // With three candidates drawn evenly, the chance that 200 draws miss a given one is (2/3)^200,
    // so a set short of 3 points to a slot the pick cannot reach.
    for (int i = 0; i < 200; ++i) {
        const int pick = pickAtRandom(slots, random);
        ASSERT_TRUE(pick == 2 || pick == 5 || pick == 9) << pick;
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// ---- the screens ----------------------------------------------------------------------

using shell_test::MenuSceneFixture;

// Tests here call startMatch, adjust the squads and only then show a screen, since the default
// choice reflects the squads as they stand when it opens. After that they tap and read the outcome
// from manager(), the current state and the drawn text.
class PlayerSelectScreens : public MenuSceneFixture {
  protected:
    PlayerSelectScreens() : MenuSceneFixture("boundary_psel_") {}

    // A match between the first two teams with the player batting (or bowling).
    void startMatch(bool playerBats) {
        manager().PlayerTeam = manager().GetTeamInfo(0);
        manager().OpponentTeam = manager().GetTeamInfo(1);
        manager().DataPrefix = "Q";
        // Two overs a bowler, so the tests below use a man up by setting his OverCount to 2.
        manager().OverLimit = 2;
        prefs().setInt("QisPlayerBatting", playerBats ? 1 : 0);
    }
    void show(GAME_STATE state) {
        GameStates::SetCurrent_State_TO(state);
        frames(2);
    }
    // Taps rows of the lists by their top edge.
    void tapAt(float x, float y) { tap({x, y + 10}); }
    void tapNext() { tap({930, 610}); }
    static constexpr float kSecond = 60; // frames
};

TEST_F(PlayerSelectScreens, ThePlayerPicksTheOpenersInTurn) {
    startMatch(true);
    show(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    EXPECT_EQ(manager().BatsManIndex, 0);
    EXPECT_EQ(manager().RunnerIndex, 1);
    EXPECT_TRUE(drewText("SELECT STRIKER"));

    // Rows are 35 apart from 141, so row 1 starts at 176; this gives 177, and tapAt adds 10 to
    // land at 187, inside that row.
    tapAt(100, 141 + 35 * 1 + 1); // the non-striker cannot strike
    EXPECT_EQ(manager().BatsManIndex, 0);
    EXPECT_TRUE(drewText("SELECT STRIKER"));

    tapAt(100, 141 + 35 * 4 + 1);
    EXPECT_EQ(manager().BatsManIndex, 4);
    EXPECT_EQ(manager().BatsMan_Selected_plate_y, 141 + 35 * 4 + 2);
    EXPECT_TRUE(drewText("SELECT NON-STRIKER"));
    tapAt(100, 141 + 35 * 7 + 1);
    EXPECT_EQ(manager().RunnerIndex, 7);
    EXPECT_TRUE(drewText("SELECT STRIKER"));

    tapNext();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
    EXPECT_TRUE(manager().selectBatsman) << "the next visit chooses afresh";
}

TEST_F(PlayerSelectScreens, TheComputersOpenersWalkOutAfterTheirPause) {
    startMatch(false);
    show(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    EXPECT_EQ(manager().BatsManIndex, 0);
    EXPECT_EQ(manager().RunnerIndex, 1);
    EXPECT_FALSE(drewText("SELECT STRIKER"));
    tapAt(100, 141 + 35 * 4 + 1); // the rows are not buttons
    EXPECT_EQ(manager().BatsManIndex, 0);
    // The two checks bracket the switch: still on the screen about 1.1 s in, gone 12 frames later.
    frames(static_cast<int>(0.5f * kSecond)); // about 1.1 s in
    EXPECT_EQ(GameStates::currentState, GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    frames(static_cast<int>(0.2f * kSecond));
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(PlayerSelectScreens, ThePlayersNewBatsmanDefaultsToTheLowestWaitingSlot) {
    startMatch(true);
    auto& team = manager().PlayerTeam;
    team[0].isOut = true;
    team[0].outStatus = "Bowled out";
    team[1].isAvailable = false;
    team[2].isOut = true;
    team[2].outStatus = "Run out";
    show(GAME_STATE::BATSMAN_SELECT_SCREEN);
    EXPECT_EQ(manager().BatsManIndex, 3);
    EXPECT_TRUE(drewText("Bowled out"));
    EXPECT_TRUE(drewText("Not out"));

    tapAt(100, 161 + 35 * 2); // out: not a button
    EXPECT_EQ(manager().BatsManIndex, 3);
    tapAt(100, 161 + 35 * 8);
    EXPECT_EQ(manager().BatsManIndex, 8);
    EXPECT_EQ(manager().BatsMan_Selected_plate_y, manager().y + 35 * 8);

    // Set after the screen has opened, so it is read on leaving: it sends Next to the bowler
    // choice instead of straight back to play.
    manager().OverChange = true; // the wicket fell on the over's last ball
    tapNext();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
}

TEST_F(PlayerSelectScreens, TheComputersBatsmanIsAWaitingOneAndTheScreenMovesOnByItself) {
    struct Case {
        bool overChange;
        GAME_STATE after;
    };
    for (const Case c :
         {Case{false, GAME_STATE::INGAME}, Case{true, GAME_STATE::BOWLER_SELECT_SCREEN}}) {
        startMatch(true);
        prefs().setInt("QisPlayerBatting", 0);
        auto& team = manager().OpponentTeam;
        for (int i = 0; i < 9; ++i)
            team[static_cast<std::size_t>(i)].isOut = true;
        manager().OverChange = c.overChange;
        // The pass before has already used this screen, so the flag is raised again to ask for a
        // fresh choice.
        manager().selectBatsman = true;
        show(GAME_STATE::BATSMAN_SELECT_SCREEN);
        // Nine out of eleven leaves slots 9 and 10, and the test accepts either.
        EXPECT_TRUE(manager().BatsManIndex == 9 || manager().BatsManIndex == 10)
            << manager().BatsManIndex;
        // The pause ends between about 3.5 s and 4.5 s: 210 frames leave the screen up, 60 more
        // move it on.
        frames(static_cast<int>(3.5f * kSecond));
        EXPECT_EQ(GameStates::currentState, GAME_STATE::BATSMAN_SELECT_SCREEN);
        frames(static_cast<int>(1.0f * kSecond));
        EXPECT_EQ(GameStates::currentState, c.after);
    }
}

TEST_F(PlayerSelectScreens, NextCancelsTheComputersPendingSwitch) {
    startMatch(true);
    show(GAME_STATE::BOWLER_SELECT_SCREEN); // the computer bowls
    tapNext();
    ASSERT_EQ(GameStates::currentState, GAME_STATE::INGAME);
    // The pending switch would lead to INGAME, where the game already is, so it would pass unseen;
    // moving to another state first makes a late switch show. The five seconds that follow outlast
    // the pause, which ends by about 4.5 s.
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
    frames(static_cast<int>(5 * kSecond));
    EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU) << "the old switch fired";
}

TEST_F(PlayerSelectScreens, TheBowlerListPacksBowlersAndKeepsTheRules) {
    startMatch(false); // the player bowls
    auto& team = manager().PlayerTeam;
    team[0].BowlerBowlingType = BOWLER_TYPE::NONE; // two who do not bowl
    team[2].BowlerBowlingType = BOWLER_TYPE::NONE;
    // rows[k] is the squad slot drawn in row k. BowlerIndex holds slots while taps and the
    // highlight work in rows, so the two numberings part as soon as a non-bowler is skipped.
    const std::vector<int> rows = listedBowlers(team);
    ASSERT_GE(rows.size(), 3u);
    ASSERT_EQ(rows[0], 1) << "the rows close up over the non-bowlers";
    ASSERT_EQ(rows[1], 3);
    team[static_cast<std::size_t>(rows[0])].OverCount = 2; // used up his two
    show(GAME_STATE::BOWLER_SELECT_SCREEN);
    EXPECT_EQ(manager().BowlerIndex, rows[1]) << "the first with overs left";
    EXPECT_TRUE(drewText("NOT AVAILABLE"));
    // A bowler out of overs keeps his row and name; only those who do not bowl are left out.
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        const bool bowls = team[slot].BowlerBowlingType != BOWLER_TYPE::NONE;
        EXPECT_EQ(drewText(team[slot].Name), bowls) << team[slot].Name;
    }

    const float y = static_cast<float>(manager().y);
    tapAt(100, y + 21); // row 0: out of overs
    EXPECT_EQ(manager().BowlerIndex, rows[1]);
    tapAt(100, y + 35 * 2 + 21);
    EXPECT_EQ(manager().BowlerIndex, rows[2]);
    EXPECT_EQ(manager().Bowler_Selected_plate_y, manager().y + 35 * 2);
    tapNext();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);

    // The next over: whoever bowled the last one sits this one out.
    show(GAME_STATE::BOWLER_SELECT_SCREEN);
    // Row 0 is out of overs and rows[2] bowled last, so rows[1] is the default. The test gave
    // rows[2] no overs, so only the rule against two overs running refuses the tap that follows.
    EXPECT_EQ(manager().BowlerIndex, rows[1]);
    tapAt(100, y + 35 * 2 + 21);
    EXPECT_EQ(manager().BowlerIndex, rows[1]);
}

TEST_F(PlayerSelectScreens, TheComputersBowlerHasOversLeftAndPlayResumesAfterItsPause) {
    startMatch(true); // the computer bowls
    auto& team = manager().OpponentTeam;
    const std::vector<int> rows = listedBowlers(team);
    // Uses up each listed bowler but the first, which leaves one candidate and makes the
    // computer's pick certain.
    for (std::size_t k = 1; k < rows.size(); ++k)
        team[static_cast<std::size_t>(rows[k])].OverCount = 2;
    show(GAME_STATE::BOWLER_SELECT_SCREEN);
    EXPECT_EQ(manager().BowlerIndex, rows[0]);
    frames(static_cast<int>(3.5f * kSecond));
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
    frames(static_cast<int>(1.0f * kSecond));
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(PlayerSelectScreens, TheBackKeyIsIgnored) {
    startMatch(true);
    show(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    backKey();
    frames(5);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    // The press has to be used up as well as ignored, or it would still be set for a later screen
    // to act on.
    EXPECT_FALSE(gui::isBackKeyPressed);
}

} // namespace
