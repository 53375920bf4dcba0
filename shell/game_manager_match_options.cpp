// The match options the controller asks the manager for: the settings slider's idle
// values and the power of the best bat owned.
#include "shell/game_manager.h"

#include <array>
#include <utility>

void GameManager::setSettingParameters() {
    setX = -724.0f;
    moveOut = -1; // idle: the in-match controls take taps again
}

void GameManager::GetBatIcon() {
    // Checked in order, so the best bat owned wins; with none owned nothing changes.
    const std::array<std::pair<const std::string*, int>, 3> bats{
        {{&Bat0, 2}, {&Bat1, 4}, {&Bat2, 8}}};
    for (int i = 0; i < static_cast<int>(bats.size()); ++i) {
        if (*bats[static_cast<std::size_t>(i)].first != "true") continue;
        BatPowerMultiplier = bats[static_cast<std::size_t>(i)].second;
        BatNo = i;
    }
}
