#pragma once
// Sound clip ids. A clip's resource is "SOUNDS/" followed by the member's name exactly
// (SOUND_CLIP::BUTTON_CLICK is SOUNDS/BUTTON_CLICK). Several clips are shipped but never
// played by the game code; scenes may still attach them to their own audio sources.
#include <cstdint>

// clang-format off
#define BOUNDARY_SOUND_CLIPS(X) \
    X(BUTTON_CLICK) \
    X(BALL_HIT) \
    X(CHEER_GIRLS) \
    X(CROWD_HIGH) \
    X(CROWD_MEDIUM) \
    X(INGAME_CROWD_MUSIC) \
    X(UMPIRE_FOUR) \
    X(COMMENTARY_UMPIRE_OUT) \
    X(UMPIRE_SIX) \
    X(MAIN_MENU) \
    X(YOU_WIN) \
    X(YOU_LOST) \
    X(COMMENTARY_INTRO) \
    X(COMMENTARY_FOUR_ONE) \
    X(COMMENTARY_FOUR_TWO) \
    X(COMMENTARY_FOUR_THREE) \
    X(COMMENTARY_FOUR_FOUR) \
    X(COMMENTARY_SIX_ONE) \
    X(COMMENTARY_SIX_TWO) \
    X(COMMENTARY_SIX_THREE) \
    X(COMMENTARY_SIX_FOUR) \
    X(COMMENTARY_CATCHOUT) \
    X(COMMENTARY_OUT_ONE) \
    X(COMMENTARY_OUT_TWO) \
    X(SPLASH_SOUND) \
    X(ROCKET_SOUND) \
    X(YOUWIN_CROWD) \
    X(COINS_LOST) \
    X(COINS_COLLECT) \
    X(POWERUP_LOST) \
    X(GACHA_FOUR) \
    X(GACHA_OUT) \
    X(GACHA_REEL) \
    X(GACHA_SIX) \
    X(GACHA_BGMUSIC) \
    X(COMMENTARY_RUN_OUT)
// clang-format on

// Values are the declaration order, 0 to 35.
enum class SOUND_CLIP : std::int32_t {
#define BOUNDARY_SOUND_CLIP_MEMBER(name) name,
    BOUNDARY_SOUND_CLIPS(BOUNDARY_SOUND_CLIP_MEMBER)
#undef BOUNDARY_SOUND_CLIP_MEMBER
};

inline constexpr int SOUND_CLIP_COUNT = 36;

// The member name, which is the clip's resource name under "SOUNDS/"; empty for a value
// outside the enumeration.
const char* soundClipName(SOUND_CLIP clip);
