#pragma once
// Top-level screens of the game. The values are fixed: the state log and the screen
// registry key on them. Only some states have a screen handler; the others keep their
// value for screens this build does not ship (login, leaderboard, live score, weekly
// tournament, quick challenge and offers) and nothing switches to them.
#include <array>
#include <cstdint>
#include <string_view>

// X(member, value), in value order with no gaps, so the name table below can be indexed
// by value.
// clang-format off
#define BOUNDARY_GAME_STATES(X) \
    X(RZ_MAIN_MENU, 0) \
    X(RZ_GAME_EXIT, 1) \
    X(TOV_GAME_DOWNLOAD_POPUP, 2) \
    X(WARN_POP_UP, 3) \
    X(DAILY_BONUS, 4) \
    X(TOV_COMMINGSOON, 5) \
    X(TOV_MAIN_GAME_LOAD, 6) \
    X(LOADING, 7) \
    X(SOUND_ONOFF, 8) \
    X(SPLASH_SCREEN, 9) \
    X(MAIN_MENU, 10) \
    X(QUICK_MATCH, 11) \
    X(TOURNAMENT, 12) \
    X(ABOUT_US, 13) \
    X(HELP, 14) \
    X(CREDITS, 15) \
    X(GAMECENTER, 16) \
    X(SELECT_TEAM, 17) \
    X(OTHER_SELECTION, 18) \
    X(PLAY_MODE, 19) \
    X(INGAME, 20) \
    X(PAUSE_MENU, 21) \
    X(SCORE_BOARD, 22) \
    X(STORE, 23) \
    X(ACHIEVEMENTS, 24) \
    X(SELECT_TEAM_TOUR, 25) \
    X(GROUP_POINTS_TABLE, 26) \
    X(OTHER_SELECTIONTOUR, 27) \
    X(GAME_DECISION, 28) \
    X(INNINGS_END, 29) \
    X(PAUSE_TO_MAIN_MENU, 30) \
    X(START_BATSMAN_SELECT_SCREEN, 31) \
    X(BATSMAN_SELECT_SCREEN, 32) \
    X(BOWLER_SELECT_SCREEN, 33) \
    X(GAME_WIN, 34) \
    X(GAME_LOSE, 35) \
    X(POPUP_CONFIRMATION, 36) \
    X(POPUP_SUCCESS, 37) \
    X(LOGIN_SCREEN, 38) \
    X(LOGIN_POPUP, 39) \
    X(LOGIN_GUEST, 40) \
    X(LOGIN_FACEBOOK, 41) \
    X(LEADERBOARD, 42) \
    X(LEADERBOARD_GLOBAL, 43) \
    X(LEADERBOARD_FRIENDS, 44) \
    X(LIVE_SCORE, 45) \
    X(LIVE_SCORE_DETAILS, 46) \
    X(LIVE_SCORE_POPUP, 47) \
    X(SETTINGS, 48) \
    X(WEEKLY_TOURNAMENT, 49) \
    X(WEEKLY_TOURNAMENT_RULES, 50) \
    X(WEEKLY_TOURNAMENT_RESULT, 51) \
    X(GAMEDATASAVE_POPUP, 52) \
    X(WEEKLY_TOURNAMENT_SELECT_TEAM, 53) \
    X(WEEKLY_TOURNAMENT_LEADERBOARD, 54) \
    X(WEEKLY_TOURNAMENT_POPUP, 55) \
    X(QUICK_CHALLENGE, 56) \
    X(QUICK_CHALLENGE_LEVELS, 57) \
    X(QUICK_CHALLENGE_DETAILS, 58) \
    X(QUICK_CHALLENGE_TARGET, 59) \
    X(QUICK_CHALLENGE_RESULT, 60) \
    X(QUICK_CHALLENGE_WIN, 61) \
    X(QUICK_CHALLENGE_LOSE, 62) \
    X(QUICK_CHALLENGE_UNLOCK, 63) \
    X(QUICK_CHALLENGE_POPUP, 64) \
    X(QUICK_CHALLENGE_STARS, 65) \
    X(QUICK_CHALLENGE_HELP, 66) \
    X(QUICK_CHALLENGE_PAUSE, 67) \
    X(QUICK_CHALLENGE_RETRY, 68) \
    X(OFFER_SCREEN, 69) \
    X(OFFER_POPUP, 70) \
    X(OFFER_COINS, 71) \
    X(OFFER_POWERUPS, 72) \
    X(OFFER_STARTER_PACK, 73) \
    X(OFFER_DAILY_DEAL, 74) \
    X(OFFER_VIDEO_REWARD, 75) \
    X(OFFER_FREE_COINS, 76) \
    X(OFFER_PURCHASE_SUCCESS, 77) \
    X(OFFER_PURCHASE_FAILED, 78) \
    X(SPIN_TO_WIN, 79) \
    X(OFFER_WALL, 80) \
    X(NONE, 81)
// clang-format on

enum class GAME_STATE : std::int32_t {
#define BOUNDARY_GAME_STATE_MEMBER(name, value) name = value,
    BOUNDARY_GAME_STATES(BOUNDARY_GAME_STATE_MEMBER)
#undef BOUNDARY_GAME_STATE_MEMBER
};

inline constexpr int GAME_STATE_COUNT = 82;

namespace game_state_detail {
inline constexpr std::array<const char*, GAME_STATE_COUNT> names = {
#define BOUNDARY_GAME_STATE_NAME(name, value) #name,
    BOUNDARY_GAME_STATES(BOUNDARY_GAME_STATE_NAME)
#undef BOUNDARY_GAME_STATE_NAME
};
// The list must stay gap-free for the table lookup to be right.
#define BOUNDARY_GAME_STATE_CHECK(name, value)                                                     \
    static_assert(std::string_view(names[value]) == #name, "game states out of value order");
BOUNDARY_GAME_STATES(BOUNDARY_GAME_STATE_CHECK)
#undef BOUNDARY_GAME_STATE_CHECK
} // namespace game_state_detail

// The member name for the state log; "UNKNOWN" for a value outside the enumeration.
constexpr const char* gameStateName(GAME_STATE state) {
    const auto value = static_cast<std::int32_t>(state);
    if (value < 0 || value >= GAME_STATE_COUNT) return "UNKNOWN";
    return game_state_detail::names[static_cast<std::size_t>(value)];
}
