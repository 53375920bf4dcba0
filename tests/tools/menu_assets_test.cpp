// Checks the menu pictures in the build's asset folder against how the screens draw
// them: every texture the main menu, pop-ups, settings, help and pause screens ask for
// is there, keeps the shape of its rectangle (the screen stretches it), carries real
// drawing, and the value strips are cut exactly where the settings screen clips them.
#include "content/stadium/stadium.h"
#include "framework/image_type.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadTexture(const std::string& member) {
    fs::path file = fs::path(BOUNDARY_TEST_ASSETS) / "TEXTURES" / (member + ".png");
    Surface raw(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!raw) return Surface(nullptr, &SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   &SDL_FreeSurface);
}

const std::uint8_t* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

struct Region {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1; // fractions of the picture
};

struct Look {
    size_t visible = 0;   // pixels with any coverage
    size_t colours = 0;   // distinct colours among them
    size_t lettering = 0; // cream or white pixels: the captions' fill
    double luminance = 0; // mean over opaque pixels
};

Look lookAt(const SDL_Surface* s, Region r = {}) {
    Look look;
    std::set<std::uint32_t> colours;
    size_t opaque = 0;
    for (int y = int(r.y0 * s->h); y < int(r.y1 * s->h); ++y)
        for (int x = int(r.x0 * s->w); x < int(r.x1 * s->w); ++x) {
            const std::uint8_t* p = pixel(s, x, y);
            if (p[3] == 0) continue;
            ++look.visible;
            colours.insert(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | p[2] << 8 |
                           p[3]);
            if (p[3] > 200 && p[0] > 220 && p[1] > 200 && p[2] > 150) ++look.lettering;
            if (p[3] >= 250) {
                ++opaque;
                look.luminance += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            }
        }
    look.colours = colours.size();
    if (opaque) look.luminance /= double(opaque);
    return look;
}

// Every texture these screens draw, with the rectangle it is drawn in (the first one
// where a member is drawn in several). Button faces are listed by their base name.
struct Drawn {
    const char* member;
    int width, height;
    bool pair; // _NORMAL and _ACTIVE faces
};

const Drawn kMenuTextures[] = {
    // The main menu.
    {"RZ_TEX_COMMON_BG", 960, 640, false},
    {"RZ_TEX_MM_PLAYERRUNS", 52, 52, false},
    {"RZ_TEX_MM_THINLINE_NORMAL", 495, 3, false},
    {"RZ_TEX_GAMENAME", 543, 253, false},
    {"RZ_BTN_MM_QUICKMATCH", 380, 105, true},
    {"RZ_BTN_MM_TOURNAMENT", 380, 105, true},
    {"RZ_BTN_MM_HELP", 62, 62, true},
    {"RZ_BTN_MM_SETTING", 62, 62, true},
    {"RZ_BTN_MM_INFO", 62, 62, true},
    {"RZ_BTN_MM_GAMEEXIT", 62, 62, true},
    // Pop-ups and the full-screen states beside them.
    {"RZ_TEX_TRANSPERANCY", 730, 332, false},
    {"TOV_TEX_SETTINGS_BG", 692, 350, false},
    {"RZ_BTN_COMMON_BUTTON", 261, 83, true},
    {"TOV_TEX_AD_BANNER_1", 512, 256, false},
    {"TOV_TEX_AD_BANNER_2", 512, 256, false},
    {"TOV_TEX_AD_BANNER_3", 512, 256, false},
    {"TOV_BTN_SETTINGS_CLOSE", 48, 48, true},
    {"TOV_BTN_COMMON_BACK", 48, 39, true},
    {"BTN_BACK", 163, 68, true},
    {"BTN_BACK_RIGHT", 163, 68, true},
    {"BTN_YES", 152, 68, true},
    {"BTN_NO", 151, 68, true},
    {"BTN_PLAY", 50, 30, true},
    {"TEX_COMMON_BG", 960, 640, false},
    {"TOV_TEX_MM_GAMENAME", 348, 312, false},
    {"TEX_BG_LOADING", 960, 640, false},
    // Settings, help and pause.
    {"RZ_TEX_SETTINGS_BG", 960, 640, false},
    {"TOV_TEX_SETTINGS_TITLE_LINE", 183, 7, false},
    {"RZ_TEX_SETTINGS_CONTROLS_BG", 222, 50, false},
    {"TOV_BTN_SETTINGS_OPTION_1_LEFT", 25, 32, true},
    {"TOV_BTN_SETTINGS_OPTION_1_RIGHT", 25, 32, true},
    {"RZ_TEX_HELP_BATTING_DETAILS", 760, 420, false},
    {"RZ_TEX_HELP_BOWLING_DETAILS", 760, 420, false},
    {"TOV_TEX_PAUSE_BG_LINE", 120, 4, false},
    {"RZ_BTN_INGAME_PAUSE", 62, 62, true},
};

std::vector<std::string> filesOf(const Drawn& d) {
    if (!d.pair) return {d.member};
    return {std::string(d.member) + "_NORMAL", std::string(d.member) + "_ACTIVE"};
}

TEST(MenuAssetsTest, EveryDrawnTextureKeepsItsRectangleShapeAndHasDrawing) {
    for (const Drawn& d : kMenuTextures)
        for (const std::string& member : filesOf(d)) {
            SCOPED_TRACE(member);
            EXPECT_TRUE(imageTypeFromName(member)) << "not a texture the game can ask for";
            Surface s = loadTexture(member);
            ASSERT_TRUE(s) << IMG_GetError();
            // At least the size it is shown at, and the same shape within 3%.
            EXPECT_GE(s->w, d.width);
            EXPECT_GE(s->h, d.height);
            double aspect = double(s->w) / s->h, wanted = double(d.width) / d.height;
            EXPECT_NEAR(aspect / wanted, 1.0, 0.03) << s->w << "x" << s->h;
            Look look = lookAt(s.get());
            EXPECT_GT(look.visible, size_t(s->w) * s->h / 4) << "mostly empty";
            EXPECT_GT(look.colours, 12u) << "a single flat colour";
        }
}

TEST(MenuAssetsTest, PressedFacesAreDarkerThanIdleFaces) {
    for (const Drawn& d : kMenuTextures) {
        if (!d.pair) continue;
        SCOPED_TRACE(d.member);
        Surface normal = loadTexture(std::string(d.member) + "_NORMAL");
        Surface active = loadTexture(std::string(d.member) + "_ACTIVE");
        ASSERT_TRUE(normal && active);
        EXPECT_LT(lookAt(active.get()).luminance, lookAt(normal.get()).luminance - 5);
    }
}

TEST(MenuAssetsTest, CaptionsSitOnTheFacesAndTheCommonFaceSuitsBlackText) {
    // The lower half of a face, below the gloss: lettering is the only cream there.
    const Region lowerMiddle{0.15f, 0.45f, 0.85f, 0.75f};
    for (const char* member : {"RZ_BTN_MM_QUICKMATCH_NORMAL", "RZ_BTN_MM_TOURNAMENT_ACTIVE",
                               "BTN_YES_NORMAL", "BTN_NO_NORMAL", "BTN_BACK_NORMAL"}) {
        Surface s = loadTexture(member);
        ASSERT_TRUE(s) << member;
        Look look = lookAt(s.get(), lowerMiddle);
        EXPECT_GT(double(look.lettering), double(look.visible) * 0.04) << member;
    }
    // The screen writes black captions over the blank common button.
    for (const char* member : {"RZ_BTN_COMMON_BUTTON_NORMAL", "RZ_BTN_COMMON_BUTTON_ACTIVE"}) {
        Surface s = loadTexture(member);
        ASSERT_TRUE(s) << member;
        EXPECT_GT(lookAt(s.get(), {0.2f, 0.3f, 0.8f, 0.7f}).luminance, 140.0) << member;
    }
}

TEST(MenuAssetsTest, SettingArrowsPointTheirWay) {
    // An arrow narrows towards its tip: less ink in the tip-side column than the other.
    auto inkHeight = [](const SDL_Surface* s, float at) {
        int x = int(at * float(s->w)), ink = 0;
        for (int y = 0; y < s->h; ++y)
            ink += pixel(s, x, y)[3] > 128;
        return ink;
    };
    for (const char* face : {"_NORMAL", "_ACTIVE"}) {
        Surface left = loadTexture(std::string("TOV_BTN_SETTINGS_OPTION_1_LEFT") + face);
        Surface right = loadTexture(std::string("TOV_BTN_SETTINGS_OPTION_1_RIGHT") + face);
        ASSERT_TRUE(left && right) << face;
        EXPECT_LT(inkHeight(left.get(), 0.3f), inkHeight(left.get(), 0.7f)) << face;
        EXPECT_LT(inkHeight(right.get(), 0.7f), inkHeight(right.get(), 0.3f)) << face;
    }
}

// The settings screen shows one cell of a strip at a time: the strip drawn inside a clip
// as wide as a cell, shifted left by the cell pitch times the setting's index.
TEST(MenuAssetsTest, ValueStripsShowOneWholeCaptionPerCell) {
    struct Strip {
        const char* member;
        int width, height, pitch, shown, cells;
    };
    const Strip strips[] = {
        {"TEX_CAMERA_SPRITE", 324, 21, 162, 162, 2},
        {"TEX_CONTROLS_SPRITE", 521, 21, 177, 173, 3},
        {"TEX_SOUND_SPRITE", 88, 20, 44, 44, 2},
    };
    for (const Strip& strip : strips) {
        SCOPED_TRACE(strip.member);
        Surface s = loadTexture(strip.member);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->w, strip.width);
        ASSERT_EQ(s->h, strip.height);
        auto inkInColumn = [&](int x) {
            int ink = 0;
            for (int y = 0; y < s->h; ++y)
                ink += pixel(s.get(), x, y)[3] > 40;
            return ink;
        };
        std::vector<int> inkPerCell;
        for (int cell = 0; cell < strip.cells; ++cell) {
            int x0 = cell * strip.pitch, x1 = std::min(strip.width, x0 + strip.shown);
            // A caption cut by the clip would leave ink on the window's edges.
            EXPECT_EQ(inkInColumn(x0), 0) << "cell " << cell;
            EXPECT_EQ(inkInColumn(x1 - 1), 0) << "cell " << cell;
            int ink = 0;
            for (int x = x0; x < x1; ++x)
                ink += inkInColumn(x);
            EXPECT_GT(ink, 40) << "cell " << cell << " shows no caption";
            inkPerCell.push_back(ink);
        }
        // Different settings read differently: no two cells carry the same caption.
        for (size_t a = 0; a < inkPerCell.size(); ++a)
            for (size_t b = a + 1; b < inkPerCell.size(); ++b)
                EXPECT_NE(inkPerCell[a], inkPerCell[b]) << "cells " << a << " and " << b;
    }
}

TEST(MenuAssetsTest, TeamFlagsAreEightDistinctDesigns) {
    const char* teams[] = {"CHENNAI",  "DELHI",     "PUNJAB",    "MUMBAI",
                           "KOLKATTA", "RAJASTHAN", "BANGALORE", "HYDERABAD"};
    std::vector<Surface> flags;
    for (const char* team : teams) {
        flags.push_back(loadTexture(std::string("RZ_FLAGS_") + team));
        ASSERT_TRUE(flags.back()) << team;
        EXPECT_GT(lookAt(flags.back().get()).colours, 50u) << team;
    }
    for (size_t a = 0; a < flags.size(); ++a)
        for (size_t b = a + 1; b < flags.size(); ++b) {
            const SDL_Surface* fa = flags[a].get();
            const SDL_Surface* fb = flags[b].get();
            ASSERT_EQ(fa->w, fb->w);
            ASSERT_EQ(fa->h, fb->h);
            double difference = 0;
            for (int y = 0; y < fa->h; ++y)
                for (int x = 0; x < fa->w; ++x)
                    for (int k = 0; k < 3; ++k)
                        difference += std::abs(int(pixel(fa, x, y)[k]) - int(pixel(fb, x, y)[k]));
            difference /= double(fa->w) * fa->h * 3;
            EXPECT_GT(difference, 25.0) << teams[a] << " looks like " << teams[b];
        }
}

// The set-up screen's picture of each ground shows the ground that is played: a day sky
// over the daytime ground and a night sky over the floodlit ones, and its own grass.
TEST(MenuAssetsTest, EachGroundPictureShowsItsOwnGround) {
    for (int ground = 0; ground < 3; ++ground) {
        const content::StadiumLook look = content::StadiumLook::forGround(ground);
        SCOPED_TRACE(look.name);
        const Surface picture = loadTexture("TOV_TEX_GROUND_" + std::to_string(ground + 1));
        ASSERT_TRUE(picture);
        // The sky: a band across the top, inside the frame.
        const double sky = lookAt(picture.get(), {0.3f, 0.08f, 0.7f, 0.16f}).luminance;
        if (look.night)
            EXPECT_LT(sky, 60.0) << "a floodlit ground shows a night sky";
        else
            EXPECT_GT(sky, 110.0) << "a daytime ground shows a day sky";
        // The outfield in the lower corners, away from the pitch: the ground's own green.
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = int(0.8f * picture->h); y < int(0.88f * picture->h); ++y)
            for (int x : {int(0.12f * picture->w), int(0.85f * picture->w)}) {
                const std::uint8_t* p = pixel(picture.get(), x, y);
                r += p[0], g += p[1], b += p[2], ++n;
            }
        r /= n * 255.0, g /= n * 255.0, b /= n * 255.0;
        EXPECT_GT(g, r + 0.1);
        EXPECT_GT(g, b + 0.1);
        EXPECT_NEAR(g, look.grass.g, 0.15);
        EXPECT_NEAR(r, look.grass.r, 0.15);
    }
}

} // namespace
