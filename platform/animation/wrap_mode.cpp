#include "platform/animation/wrap_mode.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

std::string_view wrapModeName(WrapMode mode) {
    switch (mode) {
    case WrapMode::Once:
        return "once";
    case WrapMode::Loop:
        return "loop";
    case WrapMode::PingPong:
        return "pingpong";
    case WrapMode::ClampForever:
        return "clampforever";
    }
    return "once";
}

std::optional<WrapMode> parseWrapMode(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (WrapMode mode :
         {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
        if (wrapModeName(mode) == lower) return mode;
    return std::nullopt;
}

float clipTimeAt(WrapMode mode, double time, float length) {
    if (length <= 0.0f) return 0.0f;
    const double l = length;
    switch (mode) {
    case WrapMode::Once:
    case WrapMode::ClampForever:
        return static_cast<float>(std::clamp(time, 0.0, l));
    case WrapMode::Loop: {
        double t = std::fmod(time, l);
        if (t < 0.0) t += l;
        return static_cast<float>(t);
    }
    case WrapMode::PingPong: {
        double t = std::fmod(time, 2.0 * l);
        if (t < 0.0) t += 2.0 * l;
        return static_cast<float>(t <= l ? t : 2.0 * l - t);
    }
    }
    return 0.0f;
}

namespace {

// The first of the times start + k * period (every k when period > 0, only k = 0 when
// it is 0) that lies between from and to in the direction of travel.
std::optional<double> firstInSeries(double start, double period, double from, double to,
                                    bool includeFrom) {
    const bool forward = to >= from;
    auto inside = [&](double x) {
        if (forward) return (x > from || (includeFrom && x == from)) && x <= to;
        return (x < from || (includeFrom && x == from)) && x >= to;
    };
    if (period <= 0.0) return inside(start) ? std::optional<double>(start) : std::nullopt;
    // The occurrence nearest `from` on the side we travel towards, stepping past `from`
    // itself when it does not count.
    double k = forward ? std::ceil((from - start) / period) : std::floor((from - start) / period);
    double x = start + k * period;
    if (forward && (x < from || (x == from && !includeFrom))) x += period;
    if (!forward && (x > from || (x == from && !includeFrom))) x -= period;
    return inside(x) ? std::optional<double>(x) : std::nullopt;
}

} // namespace

std::optional<double> eventCrossing(WrapMode mode, float length, float eventTime, double from,
                                    double to, bool includeFrom) {
    const double l = length;
    const double e = eventTime;
    if (l <= 0.0 || mode == WrapMode::Once || mode == WrapMode::ClampForever)
        return firstInSeries(e, 0.0, from, to, includeFrom);
    if (mode == WrapMode::Loop) return firstInSeries(e, l, from, to, includeFrom);
    // PingPong passes each inner time twice per cycle (forwards, then back), the two
    // ends once.
    std::optional<double> out = firstInSeries(e, 2.0 * l, from, to, includeFrom);
    if (e > 0.0 && e < l) {
        std::optional<double> back = firstInSeries(2.0 * l - e, 2.0 * l, from, to, includeFrom);
        const bool forward = to >= from;
        if (back && (!out || (forward ? *back < *out : *back > *out))) out = back;
    }
    return out;
}

} // namespace engine
