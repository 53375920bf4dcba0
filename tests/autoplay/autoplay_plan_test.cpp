// The autoplay's setting from the command line.
#include "autoplay/autoplay_plan.h"

#include <gtest/gtest.h>

namespace {

using autoplay::parsePlan;
using autoplay::Plan;

TEST(AutoplayPlan, ReadsTheLevelAndEachSetting) {
    std::string error;
    auto plain = parsePlan("2", error);
    ASSERT_TRUE(plain) << error;
    // A bare level is a whole plan: the other settings take defaults, and `control` stays empty
    // rather than 0, which is itself a valid choice.
    EXPECT_EQ(plain->level, 2);
    EXPECT_EQ(plain->play, Plan::Play::Both);
    EXPECT_EQ(plain->oversChoice, 0);
    EXPECT_EQ(plain->mode, 2);
    EXPECT_FALSE(plain->control);

    auto full = parsePlan(
        "0,play=quick,matches=4,overs=20,difficulty=hard,mode=ball,control=joystick", error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->level, 0);
    EXPECT_EQ(full->play, Plan::Play::Quick);
    EXPECT_EQ(full->quickMatches, 4);
    // Overs are kept as a position in the set-up's list 3, 5, 10, 20, so 20 becomes 3.
    EXPECT_EQ(full->oversChoice, 3);
    EXPECT_EQ(full->difficulty, 2);
    EXPECT_EQ(full->mode, 1);
    EXPECT_EQ(full->control, 2);
    // A choice may be given by its number as the set-up counts it.
    auto numbered = parsePlan("1,difficulty=1,control=0", error);
    ASSERT_TRUE(numbered) << error;
    EXPECT_EQ(numbered->difficulty, 1);
    EXPECT_EQ(numbered->control, 0);
}

TEST(AutoplayPlan, RefusesWhatTheGameDoesNotOffer) {
    // Covers a level outside 0 to 2, a trailing comma, values not on offer, an unknown key and a
    // key with no value.
    for (const char* bad :
         {"", "3", "-1", "one", "1,", "1,overs=7", "1,overs=", "1,matches=0", "1,difficulty=4",
          "1,control=mouse", "1,play=forever", "1,speed=9", "1,mode"}) {
        std::string error;
        EXPECT_FALSE(parsePlan(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        // The message has to fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

} // namespace
