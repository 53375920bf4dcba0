// The daily-bonus timer's end, kept in the store across pauses and runs.
#include "shell/game_manager.h"

#include <charconv>
#include <chrono>
#include <string>

namespace {

// The stored timer: Unix seconds as decimal digits. Anything else (the store's default
// "0", an empty or damaged value) reads as no timer.
std::int64_t parseTimestamp(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value <= 0) return 0;
    return value;
}

} // namespace

std::int64_t GameManager::now() const {
    // The device clock; the trusted clock replaces it once that client exists.
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void GameManager::loadTimer() {
    const std::int64_t stored = parseTimestamp(settingsKeys().getString("unbiasedTimer"));
    unbiasedTimerEndTimestamp = stored > 0 ? stored : now() + timerValue;
}

void GameManager::storeTimer() {
    settingsKeys().setString("unbiasedTimer", std::to_string(unbiasedTimerEndTimestamp));
}
