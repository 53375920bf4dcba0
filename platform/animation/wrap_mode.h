#pragma once
// What a clip does when its state's time runs past either end, and where an event's
// time falls on a state's unbounded clock.
#include <optional>
#include <string_view>

namespace engine {

enum class WrapMode {
    Once,         // stops at the end: the state is disabled and rewound
    Loop,         // starts again from the beginning
    PingPong,     // runs back to the beginning, then forwards again
    ClampForever, // holds the last pose and keeps playing
};

std::string_view wrapModeName(WrapMode mode);
// "once", "loop", "pingpong", "clampforever", in any case; none for anything else.
std::optional<WrapMode> parseWrapMode(std::string_view text);

// The clip time (0..length) shown at state time `time`.
float clipTimeAt(WrapMode mode, double time, float length);

// The state time at which an event at clip time `eventTime` is crossed when the state
// time moves from `from` to `to` (either way), the first such time in the direction of
// travel; none when it is not crossed. `from` itself is excluded unless `includeFrom`
// (the first step after a start, so an event at the start time fires).
std::optional<double> eventCrossing(WrapMode mode, float length, float eventTime, double from,
                                    double to, bool includeFrom);

} // namespace engine
