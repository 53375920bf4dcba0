#pragma once
// The states of a match, from the ground fly-over and the toss through every delivery to
// the result. Several members exist only as values: nothing in the match enters them, and
// a switch to four of them stores the value and keeps the running handler.
#include <cstdint>

enum class INGAME_STATES : std::int32_t {
    SAVEDATA_FUNGAME_MODE = 0,
    SAVEDATA_GAMEMODE = 1,
    SHOW_ENTIRE_GROUND_VIEW = 2,
    SHOW_PITCH = 3,
    TOSS_SCREEN = 4,
    TOSS_RESULT = 5,
    SET_GAMEPLAY = 6,
    SET_BALL_CURSOR = 7,
    SET_BOWLING_SPEED = 8,
    SET_SPIN_DIR = 9,
    READY_TO_PLAY = 10,
    START_BOWLING = 11,
    UMPIRE_DECISION = 12,
    BATSMAN_DISSAPOINTMENT_STATE = 13,
    BATSMAN_EXIT_GROUND = 14,
    BATSMAN_ENTERING_GROUND = 15,
    TARGET_SCREEN = 16,
    BOWLER_RETURN_BACK = 17,
    SHOW_CHEERS_GIRLS = 18,
    BOWLER_SELECT_SCREEN = 19,
    BATSMAN_SELECT_SCREEN = 20,
    START_BATSMAN_SELECT_SCREEN = 21,
    INNING_END = 22,
    MATCH_END = 23,
    TUTORIAL_BATTING = 24,
    TUTORIAL_BOWLING = 25,
    SET_FUN_MODE = 26,
    RESET_FUN_MODE = 27,
    TUTORIAL_FUNMODE = 28,
    SET_WEEKELY_TOURNAMENT = 29,
    SAVEDATA_WEEKELY_TOURNAMENT = 30,
    SET_IPL = 31,
    NONE = 32,
};

// The member's name ("SHOW_PITCH"), for the state log; "" for a value outside the list.
const char* ingameStateName(INGAME_STATES state);
