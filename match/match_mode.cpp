/*
 * Answers both questions from the live singletons on every call and keeps no copy, so a change of
 * mode or innings shows at once.
 */
#include "match/match_mode.h"

#include "match/ingame_controller.h"
#include "shell/game_manager.h"

bool isFunMode() {
    const GameManager* manager = GameManager::SharedInstance();
    return manager && manager->isFunMode;
}

bool playerBats() {
    if (const InGamecontroller* match = InGamecontroller::SharedInstance())
        return match->isPlayerBatting;
    const GameManager* manager = GameManager::SharedInstance();
    return manager && manager->isPlayerBatting;
}
