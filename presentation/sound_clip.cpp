/*
 * Turns a clip id into its name by indexing a table expanded from the clip list macro, which keeps
 * the table's order tied to that list.
 */
#include "presentation/sound_clip.h"

#include <array>

namespace {

constexpr std::array<const char*, SOUND_CLIP_COUNT> kClipNames = {
#define BOUNDARY_SOUND_CLIP_NAME(name) #name,
    BOUNDARY_SOUND_CLIPS(BOUNDARY_SOUND_CLIP_NAME)
#undef BOUNDARY_SOUND_CLIP_NAME
};

static_assert(static_cast<int>(SOUND_CLIP::COMMENTARY_RUN_OUT) == SOUND_CLIP_COUNT - 1,
              "every clip has a name");
// Pins three values, so inserting or moving a clip ahead of them stops the build.
static_assert(static_cast<int>(SOUND_CLIP::MAIN_MENU) == 9 &&
              static_cast<int>(SOUND_CLIP::COMMENTARY_OUT_ONE) == 22 &&
              static_cast<int>(SOUND_CLIP::GACHA_BGMUSIC) == 34);

} // namespace

const char* soundClipName(SOUND_CLIP clip) {
    const auto value = static_cast<std::int32_t>(clip);
    // Rejects values cast from outside the enum before they index the table.
    if (value < 0 || value >= SOUND_CLIP_COUNT) return "";
    return kClipNames[static_cast<std::size_t>(value)];
}
