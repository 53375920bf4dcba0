#pragma once
// The timing of the last stroke: which of the seven timing markers along the pitch stood
// nearest to the ball when the stroke began. The ball records it; NONE until a stroke.
#include <cstdint>

enum class SHOT_ACCURACY : std::int32_t {
    VERY_EARLY = 0,
    EARLY = 1,
    GOOD_LEFT = 2,
    PERFECT = 3,
    GOOD_RIGHT = 4,
    LATE = 5,
    VERY_LATE = 6,
    NONE = 7,
};

// The member's name ("PERFECT"); "" for NONE or a value outside the list.
inline const char* shotAccuracyName(SHOT_ACCURACY accuracy) {
    constexpr const char* kNames[] = {"VERY_EARLY", "EARLY", "GOOD_LEFT", "PERFECT",
                                      "GOOD_RIGHT", "LATE",  "VERY_LATE"};
    const auto index = static_cast<std::int32_t>(accuracy);
    return index >= 0 && index < 7 ? kNames[index] : "";
}
