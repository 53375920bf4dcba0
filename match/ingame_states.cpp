/*
 * Looks a state's name up by its value in one constant table and holds no state of its own. The
 * table and the enum must stay in step: a state added to one needs an entry at the same position
 * in the other, or later names shift.
 */
#include "match/ingame_states.h"

#include <array>

namespace {

// In value order: the member with value i is at index i.
constexpr std::array<const char*, 33> kNames = {
    "SAVEDATA_FUNGAME_MODE",
    "SAVEDATA_GAMEMODE",
    "SHOW_ENTIRE_GROUND_VIEW",
    "SHOW_PITCH",
    "TOSS_SCREEN",
    "TOSS_RESULT",
    "SET_GAMEPLAY",
    "SET_BALL_CURSOR",
    "SET_BOWLING_SPEED",
    "SET_SPIN_DIR",
    "READY_TO_PLAY",
    "START_BOWLING",
    "UMPIRE_DECISION",
    "BATSMAN_DISSAPOINTMENT_STATE",
    "BATSMAN_EXIT_GROUND",
    "BATSMAN_ENTERING_GROUND",
    "TARGET_SCREEN",
    "BOWLER_RETURN_BACK",
    "SHOW_CHEERS_GIRLS",
    "BOWLER_SELECT_SCREEN",
    "BATSMAN_SELECT_SCREEN",
    "START_BATSMAN_SELECT_SCREEN",
    "INNING_END",
    "MATCH_END",
    "TUTORIAL_BATTING",
    "TUTORIAL_BOWLING",
    "SET_FUN_MODE",
    "RESET_FUN_MODE",
    "TUTORIAL_FUNMODE",
    "SET_WEEKELY_TOURNAMENT",
    "SAVEDATA_WEEKELY_TOURNAMENT",
    "SET_IPL",
    "NONE",
};

} // namespace

const char* ingameStateName(INGAME_STATES state) {
    const auto value = static_cast<std::int32_t>(state);
    // Both ends are checked before indexing: -1 and 33 give the empty string, while 32 still gives
    // NONE.
    if (value < 0 || value >= static_cast<std::int32_t>(kNames.size())) return "";
    return kNames[static_cast<std::size_t>(value)];
}
