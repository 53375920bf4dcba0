// A player's saved record read back: the round trip of every restored figure, and what a
// damaged string restores (what it can, the squad's own values for the rest).
#include "shell/player_snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A batsman out for 31 who also bowled two overs, as a match in progress leaves him.
Player_Details midMatchPlayer() {
    // The three flags are the opposite of a fresh record's, so a restore that skipped one would
    // show in the comparison.
    Player_Details p;
    p.batsManType = BATSMAN_TYPE::LH_BATSMAN;
    p.PlayerId = 6;
    p.BatsmanRuns = 31;
    p.Fours = 3;
    p.Sixes = 1;
    p.BallsPlayed = 22;
    p.isOut = true;
    p.isAvailable = false;
    p.Name = "R. Talwin (c)";
    p.outStatus = "Caught out";
    p.BatsmanTypeLabel = "LH";
    p.BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
    p.BowlerBowlingTypeLabel = "Spinner";
    p.Wickets = 2;
    p.Maidens = 1;
    p.BowlerRuns = 19;
    p.goodBallsThrown = 3;
    p.OverCount = 2.0f;
    p.isBowlerAvailable = false;
    return p;
}

// The squad's fresh record, which a restore starts from.
Player_Details freshPlayer() {
    // Slot, name and style already match the saved player, so the round trip alone cannot tell
    // whether those were read from the text; the case of a name with dashes and the style test
    // below look at that.
    Player_Details p;
    p.PlayerId = 6;
    p.Name = "R. Talwin (c)";
    p.BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
    return p;
}

// batsManType, PlayerId and the two type labels are not compared, so a match here says nothing
// about them.
void expectSameFigures(const Player_Details& a, const Player_Details& b) {
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.BatsmanRuns, b.BatsmanRuns);
    EXPECT_EQ(a.Fours, b.Fours);
    EXPECT_EQ(a.Sixes, b.Sixes);
    EXPECT_EQ(a.BallsPlayed, b.BallsPlayed);
    EXPECT_EQ(a.isOut, b.isOut);
    EXPECT_EQ(a.isAvailable, b.isAvailable);
    EXPECT_EQ(a.outStatus, b.outStatus);
    EXPECT_EQ(a.BowlerBowlingType, b.BowlerBowlingType);
    EXPECT_EQ(a.Wickets, b.Wickets);
    EXPECT_EQ(a.Maidens, b.Maidens);
    EXPECT_EQ(a.BowlerRuns, b.BowlerRuns);
    EXPECT_EQ(a.goodBallsThrown, b.goodBallsThrown);
    EXPECT_EQ(a.Overs, b.Overs);
    EXPECT_EQ(a.OverCount, b.OverCount);
    EXPECT_EQ(a.isBowlerAvailable, b.isBowlerAvailable);
}

TEST(PlayerSnapshot, HoldsTwentySixValuesAndRestoresEveryFigureOfAMatchInProgress) {
    const Player_Details saved = midMatchPlayer();
    const std::string text = playerSnapshot(saved);
    // Twenty-six values joined by dashes make 25 separators. The count works because no value of
    // this player holds a dash; a name with one would add to it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '-'), kPlayerSnapshotValues - 1);
    EXPECT_EQ(text.substr(0, 13), "LH_BATSMAN-6-");
    EXPECT_EQ(text.substr(text.size() - 12), "-0-0-2-False") << "whole overs without a point";

    Player_Details restored = freshPlayer();
    restorePlayerSnapshot(text, restored);
    expectSameFigures(restored, saved);
}

TEST(PlayerSnapshot, ADamagedStringRestoresWhatItCanAndKeepsTheSquadsValuesForTheRest) {
    const std::string good = playerSnapshot(midMatchPlayer());
    std::vector<std::string> values;
    // Cuts the text at each dash. On the last value find returns npos, and the huge length makes
    // substr run to the end before the loop stops.
    for (std::size_t start = 0;;) {
        const std::size_t dash = good.find('-', start);
        values.push_back(good.substr(start, dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // Swaps one value, by its zero-based position, in a copy, so the cases do not affect each
    // other. Field 2 is the runs, 8 the out flag, 10 the name, 17 the wickets, 21 the good balls
    // and 24 the overs.
    auto with = [&values](int field, const std::string& value) {
        std::vector<std::string> v = values;
        v[static_cast<std::size_t>(field)] = value;
        std::string text;
        for (std::size_t i = 0; i < v.size(); ++i)
            text += (i ? "-" : "") + v[i];
        return text;
    };
    auto firstValues = [&values](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += (i ? "-" : "") + values[i];
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        int runs, wickets, goodBalls;
        float overCount;
        bool out;
        std::string name;
    };
    const Player_Details fresh = freshPlayer();
    // A bad value in its place costs that value alone: "31x" gives 0 runs and keeps the wickets. A
    // stray dash shifts its neighbours, so that half is given up: "-5" as the runs loses the out
    // flag and the name too, while the bowling figures survive. Only the name may hold dashes, and
    // its two extra ones disturb neither half.
    const Case cases[] = {
        {"nothing saved", "", 0, 0, 0, 0.0f, false, fresh.Name},
        {"not a snapshot at all", "garbage", 0, 0, 0, 0.0f, false, fresh.Name},
        {"only the batting half", firstValues(12), 31, 0, 0, 0.0f, true, "R. Talwin (c)"},
        {"runs not a number", with(2, "31x"), 0, 2, 3, 2.0f, true, "R. Talwin (c)"},
        {"runs negative: the batting half is out of place", with(2, "-5"), 0, 2, 3, 2.0f, false,
         fresh.Name},
        {"a negative bowling figure: the bowling half is", with(20, "-5"), 31, 0, 0, 0.0f, true,
         "R. Talwin (c)"},
        {"runs past any int", with(2, "99999999999999"), 0, 2, 3, 2.0f, true, "R. Talwin (c)"},
        {"out flag not a word", with(8, "yes"), 31, 2, 3, 2.0f, false, "R. Talwin (c)"},
        {"eleven wickets", with(17, "11"), 31, 0, 3, 2.0f, true, "R. Talwin (c)"},
        {"a seventh legal ball", with(21, "6"), 31, 2, 0, 2.0f, true, "R. Talwin (c)"},
        {"overs not whole", with(24, "1.5"), 31, 2, 3, 0.0f, true, "R. Talwin (c)"},
        {"overs not a number", with(24, "nan"), 31, 2, 3, 0.0f, true, "R. Talwin (c)"},
        {"a name holding dashes", with(10, "J-P. De-Villiers"), 31, 2, 3, 2.0f, true,
         "J-P. De-Villiers"},
        {"an empty name", with(10, ""), 31, 2, 3, 2.0f, true, fresh.Name},
        {"dashes everywhere", std::string(200, '-'), 0, 0, 0, 0.0f, false, fresh.Name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record each time, since a restore writes into the record and leaves whatever it
        // cannot read.
        Player_Details p = freshPlayer();
        restorePlayerSnapshot(c.text, p);
        EXPECT_EQ(p.BatsmanRuns, c.runs);
        EXPECT_EQ(p.Wickets, c.wickets);
        EXPECT_EQ(p.goodBallsThrown, c.goodBalls);
        EXPECT_EQ(p.OverCount, c.overCount);
        EXPECT_EQ(p.isOut, c.out);
        EXPECT_EQ(p.Name, c.name);
        EXPECT_EQ(p.PlayerId, 6) << "the squad's slot is never taken from the text";
    }
}

TEST(PlayerSnapshot, AnUnknownBowlingStyleKeepsTheSquadsAndAnEmptyOneIsNone) {
    const std::string good = playerSnapshot(midMatchPlayer());
    const std::string style = "SPIN_BOWLER";
    const std::size_t at = good.find(style);
    // replace throws when given npos as its position, so the test stops here if the style is not
    // in the text.
    ASSERT_NE(at, std::string::npos);
    Player_Details p = freshPlayer();
    // Differs from both the fresh record's style and the saved one, so a style that was kept can
    // be told from one that was read.
    p.BowlerBowlingType = BOWLER_TYPE::FAST_BOWLER;
    restorePlayerSnapshot(std::string(good).replace(at, style.size(), "LEG_BREAK"), p);
    EXPECT_EQ(p.BowlerBowlingType, BOWLER_TYPE::FAST_BOWLER);
    restorePlayerSnapshot(std::string(good).replace(at, style.size(), ""), p);
    EXPECT_EQ(p.BowlerBowlingType, BOWLER_TYPE::NONE);
}

} // namespace
