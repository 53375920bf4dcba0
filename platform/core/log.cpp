/*
 * Writes messages at or above a process-wide threshold to stderr, tagged with their level. The
 * threshold starts at Info, so debug messages are dropped until it is lowered.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {
Level minimumLevel = Level::Info;

const char* prefix(Level level) {
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "log";
}
} // namespace

void setMinimumLevel(Level level) {
    minimumLevel = level;
}

void write(Level level, std::string_view message) {
    if (static_cast<int>(level) < static_cast<int>(minimumLevel)) return;
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "boundary: %s: %.*s\n", prefix(level), static_cast<int>(message.size()),
                 message.data());
}

} // namespace engine::log
