// Who owns which power-up. Ownership is nothing but the product's settings key, so a
// purchase, the match's arming and the tournament's semi-final jump all agree without
// talking to each other.
#include "economy/store.h"

#include "framework/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"

#include <array>

namespace {

// In STORE order; the game data's StoreProducts holds the same names.
constexpr std::array<const char*, 7> kProductKeys{
    "SPRING BAT", "VAMPIRE BATSMAN", "BAT MAD UMPIRE",  "JUMP TO SEMIFINAL",
    "FIRE BALL",  "SPEED BALL",      "BALL MAD UMPIRE",
};

engine::Prefs* settings() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->prefs() : nullptr;
}

} // namespace

const char* Store::productKey(STORE id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kProductKeys.size() ? kProductKeys[index] : "";
}

bool Store::isUnLock(STORE id) {
    const engine::Prefs* prefs = settings();
    const char* key = productKey(id);
    return prefs && *key && SettingsKeys(*prefs).getInt(key) == 1;
}

void Store::Lock(STORE id) {
    engine::Prefs* prefs = settings();
    const char* key = productKey(id);
    if (prefs && *key) SettingsKeys(*prefs).setInt(key, 0);
}

void Store::start() {
    StoreBattingUnLockList.clear();
    StoreBowlingUnLockList.clear();
    for (std::size_t i = 0; i < kProductKeys.size(); ++i) {
        const auto id = static_cast<STORE>(i);
        if (!isUnLock(id)) continue;
        // The semi-final jump is spent in the tournament, never from the match's bar.
        if (id < STORE::JUMP_TO_SEMIFINAL)
            StoreBattingUnLockList.push_back(id);
        else if (id > STORE::JUMP_TO_SEMIFINAL)
            StoreBowlingUnLockList.push_back(id);
    }
}
