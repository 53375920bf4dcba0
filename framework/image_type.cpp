/*
 * Translates image ids to their names and back. One macro list is expanded into a name table
 * indexed by the id's number, and compile-time checks pin its length and selected positions.
 * Images builds resource paths from these names, so renaming an entry also changes which texture
 * is looked up.
 */
#include "framework/image_type.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// Each list entry becomes its own name as a string. Too many entries fail to compile here; too few
// would leave null pointers at the end, which the count below rules out.
constexpr std::array<const char*, IMAGE_TYPE_COUNT> kImageNames = {
#define BOUNDARY_IMAGE_TYPE_NAME(name) #name,
    BOUNDARY_IMAGE_TYPES(BOUNDARY_IMAGE_TYPE_NAME)
#undef BOUNDARY_IMAGE_TYPE_NAME
};

// Expands to a sum with one +1 per entry, so three entries would give 0 +1 +1 +1 = 3.
constexpr int kListedImages = 0
#define BOUNDARY_IMAGE_TYPE_ONE(name) +1
    BOUNDARY_IMAGE_TYPES(BOUNDARY_IMAGE_TYPE_ONE)
#undef BOUNDARY_IMAGE_TYPE_ONE
    ;
static_assert(kListedImages == IMAGE_TYPE_COUNT, "the texture catalogue has 989 members");

// Values other code steps through or the screens rely on; a misplaced insertion in the
// list breaks the build here rather than showing the wrong picture.
constexpr bool at(IMAGE_TYPE image, int value) {
    return static_cast<int>(image) == value;
}
using I = IMAGE_TYPE;
static_assert(at(I::RZ_FLAGS_CHENNAI, 0) && at(I::RZ_FLAGS_HYDERABAD, 7));
static_assert(at(I::RZ_TEX_COMMON_BG, 26));
static_assert(at(I::RZ_BTN_INGAME_PAUSE_ACTIVE, 35) && at(I::RZ_BTN_INGAME_PAUSE_NORMAL, 36));
static_assert(at(I::RZ_BTN_COMMON_BUTTON_ACTIVE, 47) && at(I::RZ_BTN_COMMON_BUTTON_NORMAL, 48));
static_assert(at(I::RZ_TEX_GAMENAME, 73));
static_assert(at(I::MM_FAKE_1, 75) && at(I::MM_FAKE_8, 82));
static_assert(at(I::FLAG_1, 165) && at(I::FLAG_2, 166));
static_assert(at(I::TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL, 262));
static_assert(at(I::TOV_TEX_STORE_BOWLING_BTN_BALL_MAD_UMPIRE_ACTIVE, 263 + 2 * 6));
static_assert(at(I::TEX_PARTNER_LOGO, 335));
static_assert(at(I::RZ_TEX_TRANSPERANCY, 352));
static_assert(at(I::TEX_BG_LOADING, 370));
static_assert(at(I::BTN_BACK_NORMAL, 406) && at(I::BTN_BACK_RIGHT_NORMAL, 447));
static_assert(at(I::BTN_NO_ACTIVE, 512) && at(I::BTN_NO_NORMAL, 513));
static_assert(at(I::BTN_YES_ACTIVE, 514) && at(I::BTN_YES_NORMAL, 515));
// Pinned relative to the first effect, so the block may move as a whole, but the distance of 13
// must stay.
static_assert(at(I::TEX_EFFECT_WIDE, static_cast<int>(I::TEX_EFFECT_1_RUN) + 13));
static_assert(at(I::TOV_TEX_EFFECT_WIDE, static_cast<int>(I::TOV_TEX_EFFECT_1_RUN) + 13));

} // namespace

const char* imageTypeName(IMAGE_TYPE image) {
    const auto value = static_cast<std::int32_t>(image);
    // Keeps the index inside the table. The caller still gets a string and not a null pointer,
    // which Images relies on when it appends the name to a path.
    if (!isImageType(value)) return "";
    return kImageNames[static_cast<std::size_t>(value)];
}

std::optional<IMAGE_TYPE> imageTypeFromName(std::string_view name) {
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, so they cannot dangle.
    static const auto byName = [] {
        std::unordered_map<std::string_view, IMAGE_TYPE> map;
        map.reserve(kImageNames.size());
        for (std::size_t i = 0; i < kImageNames.size(); ++i)
            map.emplace(kImageNames[i], static_cast<IMAGE_TYPE>(i));
        return map;
    }();
    const auto found = byName.find(name);
    if (found == byName.end()) return std::nullopt;
    return found->second;
}
