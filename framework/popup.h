#pragma once
// The pop-ups that sit over a screen. Each pop-up marks itself while it draws; the GUI
// dispatcher publishes the one shown in the pass as "popup" on the state log ("" when
// none), so flows and tests can tell which question is on screen.
#include <cstdint>

enum class POPUP : std::int32_t {
    NONE = 0,
    EXIT_POPUP = 1,            // quit the game? (main menu back key)
    MAIN_MENU_POPUP = 2,       // return to the main menu? (back key elsewhere)
    WARNING_POPUP = 3,         // leave the tournament's match set-up for the main menu?
    PAUSE_MAIN_MENU_POPUP = 4, // the pause menu's main-menu question
    DOWNLOAD_POPUP = 5,        // the promotion
    TOURNAMENT_POPUP = 6,      // carry on the tournament with the same team?
    TOURNAMENT_LOSE_POPUP = 7, // not qualified for the next round
    GAMEDATASAVE_POPUP = 8,    // carry on the match left unfinished?
};

// The member name for the state log; "" for NONE.
constexpr const char* popupName(POPUP popup) {
    switch (popup) {
    case POPUP::NONE:
        return "";
    case POPUP::EXIT_POPUP:
        return "EXIT_POPUP";
    case POPUP::MAIN_MENU_POPUP:
        return "MAIN_MENU_POPUP";
    case POPUP::WARNING_POPUP:
        return "WARNING_POPUP";
    case POPUP::PAUSE_MAIN_MENU_POPUP:
        return "PAUSE_MAIN_MENU_POPUP";
    case POPUP::DOWNLOAD_POPUP:
        return "DOWNLOAD_POPUP";
    case POPUP::TOURNAMENT_POPUP:
        return "TOURNAMENT_POPUP";
    case POPUP::TOURNAMENT_LOSE_POPUP:
        return "TOURNAMENT_LOSE_POPUP";
    case POPUP::GAMEDATASAVE_POPUP:
        return "GAMEDATASAVE_POPUP";
    }
    return "";
}
