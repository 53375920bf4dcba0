/*
 * Pins the numbers and spellings of three enums, textures, sound clips and top-level states, so
 * that inserting, reordering or renaming a member fails a test. Textures are checked in both
 * directions, value to name and name to value; clips and states go from value to name only. The
 * first texture test establishes that names are unique and map back, and the later ones use that
 * lookup to fix single values, runs, ranges and button pairs. The tests share no state and can run
 * in any order.
 */
#include "framework/game_state.h"
#include "framework/image_type.h"
#include "presentation/sound_clip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---- textures -------------------------------------------------------------------------

TEST(ImageCatalogue, EveryValueHasOneUniqueNameThatMapsBack) {
    // The set catches two values with one name, while the lookup back catches a name that leads to
    // some other value. Together they make the mapping one to one.
    std::set<std::string> seen;
    // The loop builds each enum value from an int, so the catalogue has to be dense from 0
    // upwards. A hole shows up as an empty name.
    for (int value = 0; value < IMAGE_TYPE_COUNT; ++value) {
        const std::string name = imageTypeName(static_cast<IMAGE_TYPE>(value));
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
        const auto back = imageTypeFromName(name);
        // This has to be an ASSERT: the next line dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(back.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*back), value) << name;
    }
    // The set holds one entry per distinct name, so this also pins IMAGE_TYPE_COUNT to 989 and the
    // last value to 988. Adding a texture means changing this number, the 989 in the next test and
    // the upper end of the last family range.
    EXPECT_EQ(seen.size(), 989u);
}

TEST(ImageCatalogue, ValuesOutsideTheCatalogueHaveNoName) {
    // The probes sit just outside the valid range 0 to 988. EXPECT_STREQ tells a null pointer from
    // an empty string, so the function must return a real empty string here.
    EXPECT_STREQ(imageTypeName(static_cast<IMAGE_TYPE>(-1)), "");
    EXPECT_STREQ(imageTypeName(static_cast<IMAGE_TYPE>(989)), "");
    // Lookup takes the whole name with its exact case: "BTN_BACK" is only the front part of
    // "BTN_BACK_NORMAL", and the lower-case form differs in case alone. The empty name finds
    // nothing either, although it is what an out-of-range value returns.
    EXPECT_FALSE(imageTypeFromName("BTN_BACK").has_value());
    EXPECT_FALSE(imageTypeFromName("btn_back_normal").has_value());
    EXPECT_FALSE(imageTypeFromName("").has_value());
}

TEST(ImageCatalogue, FixedMembersSitAtTheirValues) {
    // The samples are spread over the catalogue, so a failure shows roughly where members moved.
    // One member inserted at 100 leaves RZ_TEX_GAMENAME at 73 but pushes FLAG_1 from 165 to 166.
    // By the store formula below, 274 is product 6, since 262 + 2 x 6 = 274, with its active face
    // at 275.
    const std::vector<std::pair<std::string_view, int>> fixed = {
        {"RZ_FLAGS_CHENNAI", 0},
        {"RZ_FLAGS_DELHI", 1},
        {"RZ_FLAGS_PUNJAB", 2},
        {"RZ_FLAGS_MUMBAI", 3},
        {"RZ_FLAGS_KOLKATTA", 4},
        {"RZ_FLAGS_RAJASTHAN", 5},
        {"RZ_FLAGS_BANGALORE", 6},
        {"RZ_FLAGS_HYDERABAD", 7},
        {"RZ_TEX_COMMON_BG", 26},
        {"RZ_BTN_INGAME_PAUSE_ACTIVE", 35},
        {"RZ_BTN_INGAME_PAUSE_NORMAL", 36},
        {"RZ_BTN_COMMON_BUTTON_ACTIVE", 47},
        {"RZ_BTN_COMMON_BUTTON_NORMAL", 48},
        {"RZ_TEX_GAMENAME", 73},
        {"FLAG_1", 165},
        {"FLAG_2", 166},
        // Store faces: normal at 262 + 2 x product, active one above.
        {"TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL", 262},
        {"TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_ACTIVE", 263},
        {"TOV_TEX_STORE_BOWLING_BTN_BALL_MAD_UMPIRE_NORMAL", 274},
        {"TOV_TEX_STORE_BOWLING_BTN_BALL_MAD_UMPIRE_ACTIVE", 275},
        {"RZ_TEX_TRANSPERANCY", 352},
        {"TEX_BG_LOADING", 370},
        {"BTN_BACK_NORMAL", 406},
        {"BTN_BACK_RIGHT_NORMAL", 447},
        {"BTN_NO_ACTIVE", 512},
        {"BTN_NO_NORMAL", 513},
        {"BTN_YES_ACTIVE", 514},
        {"BTN_YES_NORMAL", 515},
    };
    for (const auto& [name, value] : fixed) {
        const auto image = imageTypeFromName(name);
        // A missing name ends the test because there is no value to read, while a wrong value is
        // only recorded. One run therefore lists all the members that a single insertion has
        // shifted.
        ASSERT_TRUE(image.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*image), value) << name;
    }
}

// The effect plates are picked as TEX_EFFECT_1_RUN + effect, the HUD pictures by name;
// both runs follow the effect order.
TEST(ImageCatalogue, EffectPlatesFollowTheEffectOrder) {
    // The position in this list is the effect index, not the number of runs: 6_RUNS is index 4,
    // 50_RUNS is 5 and WIDE is 13. Reordering the list changes which picture each index is
    // expected to give.
    const std::vector<std::string> effects = {
        "1_RUN",     "2_RUNS",  "3_RUNS",  "4_RUNS", "6_RUNS",     "50_RUNS", "100_RUNS",
        "FREE_HITS", "NO_BALL", "NOT_OUT", "OUT",    "POWER_PLAY", "RUN_OUT", "WIDE"};
    for (const std::string prefix : {"TEX_EFFECT_", "TOV_TEX_EFFECT_"}) {
        // Each family is located by the name of its first member, so the test does not fix where
        // the run starts, only that its 14 members follow one another in the effect order.
        const auto first = imageTypeFromName(prefix + effects.front());
        ASSERT_TRUE(first.has_value()) << prefix;
        // Offset 0 must give back the first member itself. At offset 13 the plate family must
        // reach TEX_EFFECT_WIDE, so a member inserted anywhere inside the run makes the later
        // offsets fail.
        for (std::size_t i = 0; i < effects.size(); ++i)
            EXPECT_STREQ(imageTypeName(imageTypeAfter(*first, static_cast<int>(i))),
                         (prefix + effects[i]).c_str());
    }
}

TEST(ImageCatalogue, FamiliesStayInTheirRanges) {
    struct Range {
        // Both ends are inclusive, so one range ending at 74 is followed by one starting at 75.
        int first, last;
        // These are alternatives: a name has to begin with one of them.
        std::vector<std::string_view> prefixes;
    };
    // Value 335 lies in none of the ranges, so its prefix is not tied to a family here. The
    // borders catch shifts: if one extra member moved the flags up by one, FLAG_2 would land on
    // 167, where names must begin with TOV_.
    const std::vector<Range> ranges = {
        {0, 74, {"RZ_"}},     {75, 82, {"MM_FAKE_"}},
        {83, 164, {"TOV_"}},  {165, 166, {"FLAG_"}},
        {167, 334, {"TOV_"}}, {336, 353, {"RZ_"}},
        {354, 366, {"TOV_"}}, {367, 988, {"BTN_", "TEX_", "TEXT_", "BG_"}},
    };
    for (const auto& range : ranges) {
        for (int value = range.first; value <= range.last; ++value) {
            const std::string_view name = imageTypeName(static_cast<IMAGE_TYPE>(value));
            // Stays false for an empty name, since no prefix matches it, so a hole in the
            // catalogue fails here too. Only the start of the name counts: TOV_TEX_LOCK contains
            // TEX_ but would not pass in the last range.
            bool matches = false;
            for (auto prefix : range.prefixes)
                matches = matches || name.starts_with(prefix);
            EXPECT_TRUE(matches) << value << " " << name;
        }
    }
}

// Image buttons take both faces; the pair must be next to each other.
TEST(ImageCatalogue, ButtonFacesComeInAdjacentPairs) {
    for (int value = 0; value < IMAGE_TYPE_COUNT; ++value) {
        const std::string name = imageTypeName(static_cast<IMAGE_TYPE>(value));
        // Searches the whole name because the marker is often in the middle, as in
        // RZ_BTN_COMMON_BUTTON_NORMAL. Pictures with face suffixes but no BTN_, such as
        // TOV_TEX_DAILY_BONUS_ACTIVE, are left out of the pairing rule.
        if (name.find("BTN_") == std::string::npos) continue;
        // Listing both directions means that a lone active face is caught as well as a lone normal
        // one. A complete pair is simply checked twice, once from each side.
        constexpr std::pair<std::string_view, std::string_view> kFaces[] = {{"_NORMAL", "_ACTIVE"},
                                                                            {"_ACTIVE", "_NORMAL"}};
        for (const auto& [suffix, other] : kFaces) {
            if (!std::string_view(name).ends_with(suffix)) continue;
            // Swaps the suffix: BTN_NO_ACTIVE loses its last 7 characters to become BTN_NO, then
            // gains _NORMAL.
            const std::string partner =
                name.substr(0, name.size() - suffix.size()) + std::string(other);
            const auto partnerImage = imageTypeFromName(partner);
            ASSERT_TRUE(partnerImage.has_value()) << name << " has no " << partner;
            // The distance is absolute because the order differs between families. BTN_NO has its
            // active face first, at 512 and 513, while the store faces have the normal one first,
            // at 262 and 263. Code that steps from one face to the other has to know which order
            // applies.
            EXPECT_EQ(std::abs(static_cast<int>(*partnerImage) - value), 1) << name;
        }
    }
}

// Every texture name the screens of the game draw.
TEST(ImageCatalogue, EveryTextureTheScreensDrawExists) {
    // This list is kept by hand, so a texture newly drawn by a screen is covered only once its
    // name is added. Spellings such as RZ_TEX_TRANSPERANCY and TOV_TEX_MM_LEVE_ICON are part of
    // the lookup key and must match the catalogue letter for letter.
    const std::vector<std::string_view> drawn = {
        "BTN_BACK_ACTIVE",
        "BTN_BACK_NORMAL",
        "BTN_BACK_RIGHT_NORMAL",
        "BTN_NO_ACTIVE",
        "BTN_NO_NORMAL",
        "BTN_OK_ACTIVE",
        "BTN_OK_NORMAL",
        "BTN_PLAY_ACTIVE",
        "BTN_PLAY_NORMAL",
        "BTN_YES_ACTIVE",
        "BTN_YES_NORMAL",
        "RZ_BTN_COMMON_BUTTON_ACTIVE",
        "RZ_BTN_COMMON_BUTTON_NORMAL",
        "RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL",
        "RZ_BTN_INGAME_HUD_LOFT_ACTIVE",
        "RZ_BTN_INGAME_HUD_LOFT_NORMAL",
        "RZ_BTN_INGAME_HUD_RIGHTSIDE_NORMAL",
        "RZ_BTN_INGAME_HUD_RUN_ACTIVE",
        "RZ_BTN_INGAME_HUD_RUN_CANCEL_ACTIVE",
        "RZ_BTN_INGAME_HUD_RUN_CANCEL_NORMAL",
        "RZ_BTN_INGAME_HUD_RUN_NORMAL",
        "RZ_BTN_INGAME_HUD_TAPTOREADY_NORMAL",
        "RZ_BTN_INGAME_PAUSE_ACTIVE",
        "RZ_BTN_INGAME_PAUSE_NORMAL",
        "RZ_BTN_LFT_BTM_ACTIVE",
        "RZ_BTN_LFT_BTM_NORMAL",
        "RZ_BTN_LFT_MID_ACTIVE",
        "RZ_BTN_LFT_MID_NORMAL",
        "RZ_BTN_LFT_TOP_ACTIVE",
        "RZ_BTN_LFT_TOP_NORMAL",
        "RZ_BTN_MM_GAMEEXIT_ACTIVE",
        "RZ_BTN_MM_GAMEEXIT_NORMAL",
        "RZ_BTN_MM_HELP_ACTIVE",
        "RZ_BTN_MM_HELP_NORMAL",
        "RZ_BTN_MM_INFO_ACTIVE",
        "RZ_BTN_MM_INFO_NORMAL",
        "RZ_BTN_MM_QUICKMATCH_ACTIVE",
        "RZ_BTN_MM_QUICKMATCH_NORMAL",
        "RZ_BTN_MM_SETTING_ACTIVE",
        "RZ_BTN_MM_SETTING_NORMAL",
        "RZ_BTN_MM_TOURNAMENT_ACTIVE",
        "RZ_BTN_MM_TOURNAMENT_NORMAL",
        "RZ_BTN_RH_BTM_ACTIVE",
        "RZ_BTN_RH_BTM_NORMAL",
        "RZ_BTN_RH_MID_ACTIVE",
        "RZ_BTN_RH_MID_NORMAL",
        "RZ_BTN_RH_TOP_ACTIVE",
        "RZ_BTN_RH_TOP_NORMAL",
        "RZ_TEX_COMMON_BG",
        "RZ_TEX_GAMENAME",
        "RZ_TEX_HELP_BATTING_DETAILS",
        "RZ_TEX_HELP_BOWLING_DETAILS",
        "RZ_TEX_INGAME_HUD_BLACK_RECT_STRIP",
        "RZ_TEX_INGAME_HUD_BLACK_TRAPEZOID_STRIP",
        "RZ_TEX_INGAME_HUD_ONSTRIKE_INDICATOR",
        "RZ_TEX_INGAME_HUD_STRIP",
        "RZ_TEX_INGAME_HUD_YELLOW_RECT_STRIP",
        "RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP",
        "RZ_TEX_MM_PLAYERRUNS",
        "RZ_TEX_MM_THINLINE_NORMAL",
        "RZ_TEX_PLAYER_DETAILS_INNER_STRIP",
        "RZ_TEX_PLAYER_DETAILS_OUTER_STRIP",
        "RZ_TEX_SCOREBOARD_PLAYER_NOT_AVAILABLE",
        "RZ_TEX_SCOREBOARD_PLAYER_SELECTED",
        "RZ_TEX_SETTINGS_BG",
        "RZ_TEX_SETTINGS_CONTROLS_BG",
        "RZ_TEX_TRANSPERANCY",
        "TEXT_HITPLAY_BG",
        "TEX_0RUN",
        "TEX_1RUN",
        "TEX_2RUNS",
        "TEX_3RUNS",
        "TEX_4RUNS",
        "TEX_6RUNS",
        "TEX_BG_LOADING",
        "TEX_BLACK",
        "TEX_BLUR_SPRITE",
        "TEX_CAMERA_SPRITE",
        "TEX_COIN",
        "TEX_COINS_EARNED_GACHA",
        "TEX_COMMON_BG",
        "TEX_CONTROLS_SPRITE",
        "TEX_DUCK_SPRITE",
        "TEX_EFFECT_1_RUN",
        "TEX_EFFECT_WIDE",
        "TEX_EXTRA_SPIN",
        "TEX_FUNGAME_HIGHSCORE",
        "TEX_FUNGAME_HIGHSCORE1",
        "TEX_GACHA_LOSE",
        "TEX_GACHA_WIN",
        "TEX_HITPLAY_BACKSTRIP",
        "TEX_ICONS_PLATE_DESIGN",
        "TEX_NO_BALL",
        "TEX_NO_BALL_1_RUN",
        "TEX_NO_BALL_2_RUN",
        "TEX_NO_BALL_3_RUN",
        "TEX_QUICKCHALLENGE_TEXT_AWESOME",
        "TEX_QUICKCHALLENGE_TEXT_FANTASTIC",
        "TEX_QUICKCHALLENGE_TEXT_WELLDONE",
        "TEX_QUICKCHALLENGE_TRY_AGAIN",
        "TEX_ROUND_GLOW_PATCH",
        "TEX_SOUND_SPRITE",
        "TEX_STORE_LOCK",
        "TEX_TOTAL_SCORE_BG_GACHA",
        "TEX_TRY_AGAIN",
        "TEX_TUTORIAL",
        "TEX_WICKET",
        "TEX_YELLOW_PATCH",
        "TEX_YOU_LOSE",
        "TEX_YOU_WIN",
        "TOV_BTN_COMMON_BACK_ACTIVE",
        "TOV_BTN_COMMON_BACK_NORMAL",
        "TOV_BTN_COMMON_NEXT_ACTIVE",
        "TOV_BTN_COMMON_NEXT_NORMAL",
        "TOV_BTN_DAILY_BONUS_CLAIM_ACTIVE",
        "TOV_BTN_DAILY_BONUS_CLAIM_NORMAL",
        "TOV_BTN_INGAME_HUD_STROKE_ACTIVE",
        "TOV_BTN_INGAME_HUD_STROKE_NORMAL",
        "TOV_BTN_SETTINGS_CLOSE_ACTIVE",
        "TOV_BTN_SETTINGS_CLOSE_NORMAL",
        "TOV_BTN_SETTINGS_OPTION_1_LEFT_ACTIVE",
        "TOV_BTN_SETTINGS_OPTION_1_LEFT_NORMAL",
        "TOV_BTN_SETTINGS_OPTION_1_RIGHT_ACTIVE",
        "TOV_BTN_SETTINGS_OPTION_1_RIGHT_NORMAL",
        "TOV_MM_HEADER_BG",
        "TOV_TEX_ACHIEVEMENT_ICONS",
        "TOV_TEX_ACHIEVEMENT_UNLOCK",
        "TOV_TEX_ACHIEVEMENT_UNLOCK_STRIP",
        "TOV_TEX_AD_BANNER_1",
        "TOV_TEX_AD_BANNER_2",
        "TOV_TEX_AD_BANNER_3",
        "TOV_TEX_DAILY_BONUS_ACTIVE",
        "TOV_TEX_DAILY_BONUS_BG",
        "TOV_TEX_DAILY_BONUS_NORMAL",
        "TOV_TEX_DAILY_BONUS_STAMP_BONUS_ACTIVE",
        "TOV_TEX_DAILY_BONUS_STAMP_BONUS_NORMAL",
        "TOV_TEX_DECISION_LOSE",
        "TOV_TEX_DECISION_MATCH_TIE",
        "TOV_TEX_DECISION_WIN",
        "TOV_TEX_EFFECT_100_RUNS",
        "TOV_TEX_EFFECT_1_RUN",
        "TOV_TEX_EFFECT_2_RUNS",
        "TOV_TEX_EFFECT_3_RUNS",
        "TOV_TEX_EFFECT_4_RUNS",
        "TOV_TEX_EFFECT_50_RUNS",
        "TOV_TEX_EFFECT_6_RUNS",
        "TOV_TEX_EFFECT_FREE_HITS",
        "TOV_TEX_EFFECT_NOT_OUT",
        "TOV_TEX_EFFECT_NO_BALL",
        "TOV_TEX_EFFECT_OUT",
        "TOV_TEX_EFFECT_POWER_PLAY",
        "TOV_TEX_EFFECT_RUN_OUT",
        "TOV_TEX_EFFECT_WIDE",
        "TOV_TEX_ENDINNGS_PLAYER_STRIP",
        "TOV_TEX_GROUND_1",
        "TOV_TEX_GROUND_2",
        "TOV_TEX_GROUND_3",
        "TOV_TEX_HUD_PLAYER_DETAIL_BOARD",
        "TOV_TEX_HUD_PLAYER_DETAIL_BOARD_TARGET_BG",
        "TOV_TEX_INGAME_HUD_BALL_INDICATOR_BG",
        "TOV_TEX_INGAME_HUD_BALL_INDICATOR_LEVEL",
        "TOV_TEX_INGAME_HUD_BALL_INDICATOR_RED_LINE",
        "TOV_TEX_INGAME_HUD_BALL_SPIN_ARROWS",
        "TOV_TEX_LOCK",
        "TOV_TEX_MM_COINS_ICONS",
        "TOV_TEX_MM_COINS_LEVEL_BG",
        "TOV_TEX_MM_GAMENAME",
        "TOV_TEX_MM_LEVE_ICON",
        "TOV_TEX_PAUSE_BG_LINE",
        "TOV_TEX_SCOREBOARD_BALL_ICON",
        "TOV_TEX_SCOREBOARD_HORIZONTAL_LINE",
        "TOV_TEX_SCOREBOARD_NEW_B_TEXT",
        "TOV_TEX_SCOREBOARD_NEW_EXTRA_TEXT",
        "TOV_TEX_SCOREBOARD_NEW_M_TEXT",
        "TOV_TEX_SCOREBOARD_NEW_OVERS_TEXT",
        "TOV_TEX_SCOREBOARD_NEW_O_TEXT",
        "TOV_TEX_SCOREBOARD_NEW_R_TEXT",
        "TOV_TEX_SCOREBOARD_NEW_W_TEXT",
        "TOV_TEX_SELECTION_SCREEN_CAMERA_NOTSELECTED",
        "TOV_TEX_SELECTION_SCREEN_CAMERA_SELECTED",
        "TOV_TEX_SELECTION_SCREEN_CONTROL_NOTSELECTED",
        "TOV_TEX_SELECTION_SCREEN_CONTROL_SELECTED",
        "TOV_TEX_SETTINGS_BG",
        "TOV_TEX_SETTINGS_OPTION_2_BG",
        "TOV_TEX_SETTINGS_OPTION_3_BG",
        "TOV_TEX_SETTINGS_TITLE_LINE",
        "TOV_TEX_SPINTOWIN_CHECKBOX_BG",
        "TOV_TEX_SPINTOWIN_TICK_SIGN",
        "TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_ACTIVE",
        "TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL",
        "TOV_TEX_STORE_BATTING_CRAZY_UMPIRE",
        "TOV_TEX_STORE_BATTING_GOTO_SEMI",
        "TOV_TEX_STORE_BATTING_SPRING_BAT",
        "TOV_TEX_STORE_BATTING_VAMPIRE_BAT",
        "TOV_TEX_STORE_BOWLING_BTN_BALL_MAD_UMPIRE_ACTIVE",
        "TOV_TEX_STORE_BOWLING_BTN_BALL_MAD_UMPIRE_NORMAL",
        "TOV_TEX_STORE_BOWLING_CRAZY_UMPIRE",
        "TOV_TEX_STORE_BOWLING_FIRE_BALL",
        "TOV_TEX_STORE_BOWLING_SUPERFAST_BALL",
        "TOV_TEX_TOURNAMENT_SELECT_TEAM_BG",
        "TOV_TEX_TOURNAMENT_SELECT_TEAM_BG_HEAD",
    };
    // Checks only that the name is known, not its value or that an image file exists. A miss does
    // not stop the loop, so one run reports all the absent names.
    for (auto name : drawn)
        EXPECT_TRUE(imageTypeFromName(name).has_value()) << name;
}

// ---- sounds ---------------------------------------------------------------------------

TEST(SoundClips, EveryClipHasItsResourceName) {
    // The position in the list is the clip's value, from BUTTON_CLICK at 0 to COMMENTARY_RUN_OUT
    // at 35. A new clip goes at the position of its enum value, not merely somewhere in the list.
    const std::vector<std::string_view> clips = {
        "BUTTON_CLICK",
        "BALL_HIT",
        "CHEER_GIRLS",
        "CROWD_HIGH",
        "CROWD_MEDIUM",
        "INGAME_CROWD_MUSIC",
        "UMPIRE_FOUR",
        "COMMENTARY_UMPIRE_OUT",
        "UMPIRE_SIX",
        "MAIN_MENU",
        "YOU_WIN",
        "YOU_LOST",
        "COMMENTARY_INTRO",
        "COMMENTARY_FOUR_ONE",
        "COMMENTARY_FOUR_TWO",
        "COMMENTARY_FOUR_THREE",
        "COMMENTARY_FOUR_FOUR",
        "COMMENTARY_SIX_ONE",
        "COMMENTARY_SIX_TWO",
        "COMMENTARY_SIX_THREE",
        "COMMENTARY_SIX_FOUR",
        "COMMENTARY_CATCHOUT",
        "COMMENTARY_OUT_ONE",
        "COMMENTARY_OUT_TWO",
        "SPLASH_SOUND",
        "ROCKET_SOUND",
        "YOUWIN_CROWD",
        "COINS_LOST",
        "COINS_COLLECT",
        "POWERUP_LOST",
        "GACHA_FOUR",
        "GACHA_OUT",
        "GACHA_REEL",
        "GACHA_SIX",
        "GACHA_BGMUSIC",
        "COMMENTARY_RUN_OUT",
    };
    // Has to stop the test on a mismatch, because the loop below indexes the list up to
    // SOUND_CLIP_COUNT and would read past its end if the enum had more clips than names.
    ASSERT_EQ(static_cast<int>(clips.size()), SOUND_CLIP_COUNT);
    // The list holds string views, so the comparison is by characters and not by pointer.
    for (int value = 0; value < SOUND_CLIP_COUNT; ++value)
        EXPECT_EQ(soundClipName(static_cast<SOUND_CLIP>(value)), clips[value]) << value;
    // The count is one past the last clip and -1 is one below the first. Both give an empty
    // string, as textures do, whereas states answer "UNKNOWN".
    EXPECT_STREQ(soundClipName(static_cast<SOUND_CLIP>(SOUND_CLIP_COUNT)), "");
    EXPECT_STREQ(soundClipName(static_cast<SOUND_CLIP>(-1)), "");
}

// ---- top-level states -----------------------------------------------------------------

TEST(GameStates, ScreenStatesKeepTheirValues) {
    // The listed values run without a gap from 0 to 37 and then jump to 48, 52, 79 and 81. States
    // in between are not pinned here, though the next test still requires them to have names. NONE
    // is an ordinary named value, not an out-of-range marker.
    const std::vector<std::pair<GAME_STATE, int>> states = {
        {GAME_STATE::RZ_MAIN_MENU, 0},
        {GAME_STATE::RZ_GAME_EXIT, 1},
        {GAME_STATE::TOV_GAME_DOWNLOAD_POPUP, 2},
        {GAME_STATE::WARN_POP_UP, 3},
        {GAME_STATE::DAILY_BONUS, 4},
        {GAME_STATE::TOV_COMMINGSOON, 5},
        {GAME_STATE::TOV_MAIN_GAME_LOAD, 6},
        {GAME_STATE::LOADING, 7},
        {GAME_STATE::SOUND_ONOFF, 8},
        {GAME_STATE::SPLASH_SCREEN, 9},
        {GAME_STATE::MAIN_MENU, 10},
        {GAME_STATE::QUICK_MATCH, 11},
        {GAME_STATE::TOURNAMENT, 12},
        {GAME_STATE::ABOUT_US, 13},
        {GAME_STATE::HELP, 14},
        {GAME_STATE::CREDITS, 15},
        {GAME_STATE::GAMECENTER, 16},
        {GAME_STATE::SELECT_TEAM, 17},
        {GAME_STATE::OTHER_SELECTION, 18},
        {GAME_STATE::PLAY_MODE, 19},
        {GAME_STATE::INGAME, 20},
        {GAME_STATE::PAUSE_MENU, 21},
        {GAME_STATE::SCORE_BOARD, 22},
        {GAME_STATE::STORE, 23},
        {GAME_STATE::ACHIEVEMENTS, 24},
        {GAME_STATE::SELECT_TEAM_TOUR, 25},
        {GAME_STATE::GROUP_POINTS_TABLE, 26},
        {GAME_STATE::OTHER_SELECTIONTOUR, 27},
        {GAME_STATE::GAME_DECISION, 28},
        {GAME_STATE::INNINGS_END, 29},
        {GAME_STATE::PAUSE_TO_MAIN_MENU, 30},
        {GAME_STATE::START_BATSMAN_SELECT_SCREEN, 31},
        {GAME_STATE::BATSMAN_SELECT_SCREEN, 32},
        {GAME_STATE::BOWLER_SELECT_SCREEN, 33},
        {GAME_STATE::GAME_WIN, 34},
        {GAME_STATE::GAME_LOSE, 35},
        {GAME_STATE::POPUP_CONFIRMATION, 36},
        {GAME_STATE::POPUP_SUCCESS, 37},
        {GAME_STATE::SETTINGS, 48},
        {GAME_STATE::GAMEDATASAVE_POPUP, 52},
        {GAME_STATE::SPIN_TO_WIN, 79},
        {GAME_STATE::NONE, 81},
    };
    // A failure prints just the two numbers, but each expected value occurs once in the table, so
    // it identifies the row.
    for (const auto& [state, value] : states)
        EXPECT_EQ(static_cast<int>(state), value);
    // Names come without the enum prefix. These spot checks tie a name to its state, which the
    // uniqueness test cannot do: two swapped names would still be unique.
    EXPECT_STREQ(gameStateName(GAME_STATE::MAIN_MENU), "MAIN_MENU");
    EXPECT_STREQ(gameStateName(GAME_STATE::BOWLER_SELECT_SCREEN), "BOWLER_SELECT_SCREEN");
    EXPECT_STREQ(gameStateName(GAME_STATE::NONE), "NONE");
}

TEST(GameStates, EveryValueHasAUniqueName) {
    std::set<std::string> names;
    for (int value = 0; value < GAME_STATE_COUNT; ++value) {
        const std::string name = gameStateName(static_cast<GAME_STATE>(value));
        // Needed beside the uniqueness check, because a single state without a name would return
        // "UNKNOWN" once and still count as unique.
        EXPECT_NE(name, "UNKNOWN") << value;
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
    }
    // Together with the loop this caps GAME_STATE_COUNT at 82, since a larger count would ask for
    // the name of 82 and get "UNKNOWN". A state added after NONE at 81 therefore needs this probe
    // moved up.
    EXPECT_STREQ(gameStateName(static_cast<GAME_STATE>(82)), "UNKNOWN");
    EXPECT_STREQ(gameStateName(static_cast<GAME_STATE>(-1)), "UNKNOWN");
}

} // namespace
