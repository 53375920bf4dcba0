// Checks the match pictures in the build's asset folder against how the match draws
// them: each texture is there in the shape of its rectangle, the score bar is light
// where the match writes black figures and dark where it writes white ones, toggles and
// pressed faces read as their state, the side toggle shows the side it names, and the
// sets the match steps through (store faces by product, coin digits) are all there and
// all different.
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

Surface loadPicture(const std::string& resource) {
    fs::path file = fs::path(BOUNDARY_TEST_ASSETS) / "TEXTURES" / (resource + ".png");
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
    size_t warm = 0;      // opaque gold or red pixels
    double luminance = 0; // mean over the visible pixels, weighted by coverage
};

Look lookAt(const SDL_Surface* s, Region r = {}) {
    Look look;
    std::set<std::uint32_t> colours;
    double weight = 0;
    for (int y = int(r.y0 * s->h); y < int(r.y1 * s->h); ++y)
        for (int x = int(r.x0 * s->w); x < int(r.x1 * s->w); ++x) {
            const std::uint8_t* p = pixel(s, x, y);
            if (p[3] == 0) continue;
            ++look.visible;
            colours.insert(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | p[2] << 8 |
                           p[3]);
            if (p[3] > 200 && p[0] > 150 && p[2] < 110 && p[0] > p[2] + 80) ++look.warm;
            double a = p[3] / 255.0;
            look.luminance += a * (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]);
            weight += a;
        }
    look.colours = colours.size();
    if (weight > 0) look.luminance /= weight;
    return look;
}

// Mean per-channel difference of two pictures of the same size (0..255).
double difference(const SDL_Surface* a, const SDL_Surface* b) {
    double sum = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            for (int k = 0; k < 4; ++k)
                sum += std::abs(int(pixel(a, x, y)[k]) - int(pixel(b, x, y)[k]));
    return sum / (double(a->w) * a->h * 4);
}

// Every picture the match draws, with the (first) rectangle it is drawn in.
struct Drawn {
    const char* member;
    int width, height;
    bool pair; // _NORMAL and _ACTIVE faces
};

const Drawn kMatchTextures[] = {
    // The score bar and the controls beside the pitch.
    {"RZ_TEX_INGAME_HUD_STRIP", 960, 64, false},
    {"RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP", 123, 37, false},
    {"RZ_TEX_INGAME_HUD_BLACK_TRAPEZOID_STRIP", 123, 37, false},
    {"RZ_TEX_INGAME_HUD_ONSTRIKE_INDICATOR", 18, 21, false},
    {"RZ_TEX_INGAME_HUD_YELLOW_RECT_STRIP", 175, 34, false},
    {"RZ_TEX_INGAME_HUD_BLACK_RECT_STRIP", 127, 35, false},
    {"RZ_BTN_INGAME_HUD_TAPTOREADY", 62, 62, true},
    {"RZ_BTN_INGAME_HUD_LOFT", 62, 62, true},
    {"RZ_BTN_INGAME_HUD_RUN", 62, 62, true},
    {"RZ_BTN_INGAME_HUD_RUN_CANCEL", 62, 62, true},
    {"RZ_BTN_INGAME_HUD_RIGHTSIDE", 74, 90, true},
    {"RZ_BTN_INGAME_HUD_LEFTSIDE", 74, 90, true},
    {"RZ_BTN_INGAME_PAUSE", 62, 62, true},
    // Result, innings break and scorecard.
    {"TOV_TEX_DECISION_WIN", 606, 350, false},
    {"TOV_TEX_DECISION_LOSE", 606, 350, false},
    {"TOV_TEX_DECISION_MATCH_TIE", 606, 350, false},
    {"TOV_TEX_ENDINNGS_PLAYER_STRIP", 344, 29, false},
    {"TOV_TEX_SCOREBOARD_NEW_R_TEXT", 28, 28, false},
    {"TOV_TEX_SCOREBOARD_NEW_B_TEXT", 28, 28, false},
    {"TOV_TEX_SCOREBOARD_NEW_O_TEXT", 28, 28, false},
    {"TOV_TEX_SCOREBOARD_NEW_M_TEXT", 28, 28, false},
    {"TOV_TEX_SCOREBOARD_NEW_W_TEXT", 28, 28, false},
    {"TOV_TEX_SCOREBOARD_NEW_EXTRA_TEXT", 90, 18, false},
    {"TOV_TEX_SCOREBOARD_NEW_OVERS_TEXT", 90, 18, false},
    {"TOV_BTN_COMMON_NEXT", 48, 39, true},
    // Hit and score.
    {"TEXT_HITPLAY_BG", 814, 525, false},
    {"TEX_HITPLAY_BACKSTRIP", 670, 72, false},
    {"TEX_FUNGAME_HIGHSCORE", 960, 640, false},
    {"TEX_FUNGAME_HIGHSCORE1", 425, 158, false},
    {"BTN_OK", 151, 68, true},
};

std::vector<std::string> filesOf(const Drawn& d) {
    if (!d.pair) return {d.member};
    return {std::string(d.member) + "_NORMAL", std::string(d.member) + "_ACTIVE"};
}

TEST(MatchAssetsTest, EveryMatchTextureKeepsItsRectangleShapeAndHasDrawing) {
    for (const Drawn& d : kMatchTextures)
        for (const std::string& member : filesOf(d)) {
            SCOPED_TRACE(member);
            EXPECT_TRUE(imageTypeFromName(member)) << "not a texture the game can ask for";
            Surface s = loadPicture(member);
            ASSERT_TRUE(s) << IMG_GetError();
            EXPECT_GE(s->w, d.width);
            EXPECT_GE(s->h, d.height);
            double aspect = double(s->w) / s->h, wanted = double(d.width) / d.height;
            EXPECT_NEAR(aspect / wanted, 1.0, 0.03) << s->w << "x" << s->h;
            Look look = lookAt(s.get());
            EXPECT_GT(look.visible, size_t(s->w) * s->h / 8) << "mostly empty";
            EXPECT_GT(look.colours, 12u) << "a single flat colour";
        }
}

// The match prints black codes, "Vs", the chase and the bowler's name straight on the
// strip, black figures on the gold plates and white ones on the black plates.
TEST(MatchAssetsTest, ScoreBarIsLightUnderBlackTextAndDarkUnderWhiteText) {
    struct Patch {
        const char* member;
        const char* what;
        Region region;
        bool light;
    };
    // Strip regions in screen pixels of its 960x64 rectangle at (0, 575).
    auto strip = [](float x0, float y0, float x1, float y1) {
        return Region{x0 / 960, (y0 - 575) / 64, x1 / 960, (y1 - 575) / 64};
    };
    const Patch patches[] = {
        {"RZ_TEX_INGAME_HUD_STRIP", "bowling side's code", strip(28, 582, 80, 604), true},
        {"RZ_TEX_INGAME_HUD_STRIP", "Vs", strip(126, 584, 150, 602), true},
        {"RZ_TEX_INGAME_HUD_STRIP", "chase line", strip(20, 618, 250, 636), true},
        {"RZ_TEX_INGAME_HUD_STRIP", "bowler's name", strip(764, 582, 950, 604), true},
        {"RZ_TEX_INGAME_HUD_STRIP", "behind the on-strike marker", strip(392, 580, 436, 636),
         false},
        {"RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP",
         "code or overs",
         {0.3f, 0.3f, 0.7f, 0.7f},
         true},
        {"RZ_TEX_INGAME_HUD_BLACK_TRAPEZOID_STRIP", "score", {0.3f, 0.3f, 0.7f, 0.7f}, false},
        {"RZ_TEX_INGAME_HUD_YELLOW_RECT_STRIP", "batsman's name", {0.1f, 0.3f, 0.9f, 0.7f}, true},
        {"RZ_TEX_INGAME_HUD_BLACK_RECT_STRIP", "runs and balls", {0.1f, 0.3f, 0.9f, 0.7f}, false},
    };
    for (const Patch& p : patches) {
        SCOPED_TRACE(std::string(p.member) + ", under the " + p.what);
        Surface s = loadPicture(p.member);
        ASSERT_TRUE(s);
        Look look = lookAt(s.get(), p.region);
        ASSERT_GT(look.visible, 0u);
        if (p.light)
            EXPECT_GT(look.luminance, 150.0);
        else
            EXPECT_LT(look.luminance, 70.0);
    }
}

TEST(MatchAssetsTest, FacesReadAsTheirState) {
    // Pressed faces sink and darken; the loft toggle when on and an armable power-up
    // light up.
    struct Faces {
        std::string normal, active;
        bool activeBrighter;
    };
    std::vector<Faces> faces = {
        {"RZ_BTN_INGAME_HUD_TAPTOREADY_NORMAL", "RZ_BTN_INGAME_HUD_TAPTOREADY_ACTIVE", false},
        {"RZ_BTN_INGAME_HUD_RUN_NORMAL", "RZ_BTN_INGAME_HUD_RUN_ACTIVE", false},
        {"RZ_BTN_INGAME_HUD_RUN_CANCEL_NORMAL", "RZ_BTN_INGAME_HUD_RUN_CANCEL_ACTIVE", false},
        {"RZ_BTN_INGAME_HUD_RIGHTSIDE_NORMAL", "RZ_BTN_INGAME_HUD_RIGHTSIDE_ACTIVE", false},
        {"RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL", "RZ_BTN_INGAME_HUD_LEFTSIDE_ACTIVE", false},
        {"BTN_OK_NORMAL", "BTN_OK_ACTIVE", false},
        {"RZ_BTN_INGAME_HUD_LOFT_NORMAL", "RZ_BTN_INGAME_HUD_LOFT_ACTIVE", true},
    };
    for (int product = 0; product < 7; ++product) {
        const auto first = IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL;
        faces.push_back({imageTypeName(imageTypeAfter(first, 2 * product)),
                         imageTypeName(imageTypeAfter(first, 2 * product + 1)), true});
    }
    for (const Faces& f : faces) {
        SCOPED_TRACE(f.normal);
        Surface normal = loadPicture(f.normal);
        Surface active = loadPicture(f.active);
        ASSERT_TRUE(normal && active) << f.active;
        double n = lookAt(normal.get()).luminance, a = lookAt(active.get()).luminance;
        if (f.activeBrighter)
            EXPECT_GT(a, n + 8);
        else
            EXPECT_LT(a, n - 5);
    }
}

TEST(MatchAssetsTest, SideToggleShowsTheBowlerOnTheSideItNames) {
    // The ball and its lane are the warm ink in the upper part of the face.
    for (const char* face : {"_NORMAL", "_ACTIVE"}) {
        Surface right = loadPicture(std::string("RZ_BTN_INGAME_HUD_RIGHTSIDE") + face);
        Surface left = loadPicture(std::string("RZ_BTN_INGAME_HUD_LEFTSIDE") + face);
        ASSERT_TRUE(right && left) << face;
        // Inside the gold rim, which is warm all round.
        const Region leftHalf{0.2f, 0.2f, 0.5f, 0.6f}, rightHalf{0.5f, 0.2f, 0.8f, 0.6f};
        EXPECT_GT(lookAt(right.get(), rightHalf).warm, 3 * lookAt(right.get(), leftHalf).warm)
            << face;
        EXPECT_GT(lookAt(left.get(), leftHalf).warm, 3 * lookAt(left.get(), rightHalf).warm)
            << face;
    }
}

// Sets the match picks from by index or by outcome: each member is there, all share one
// size, and no two look alike.
TEST(MatchAssetsTest, SetsPickedByIndexAreCompleteAndDistinct) {
    struct Set {
        const char* name;
        std::vector<std::string> members;
        double minDifference;
    };
    std::vector<Set> sets = {
        {"coin digits", {}, 8.0},
        {"power-up faces", {}, 8.0},
        {"scorecard column heads",
         {"TOV_TEX_SCOREBOARD_NEW_R_TEXT", "TOV_TEX_SCOREBOARD_NEW_B_TEXT",
          "TOV_TEX_SCOREBOARD_NEW_O_TEXT", "TOV_TEX_SCOREBOARD_NEW_M_TEXT",
          "TOV_TEX_SCOREBOARD_NEW_W_TEXT"},
         4.0},
        {"results",
         {"TOV_TEX_DECISION_WIN", "TOV_TEX_DECISION_LOSE", "TOV_TEX_DECISION_MATCH_TIE"},
         4.0},
    };
    for (int digit = 0; digit < 10; ++digit)
        sets[0].members.push_back("InGameCoin/" + std::to_string(digit));
    for (int product = 0; product < 7; ++product)
        sets[1].members.push_back(imageTypeName(
            imageTypeAfter(IMAGE_TYPE::TOV_TEX_STORE_BATTING_BTN_SPRING_BAT_NORMAL, 2 * product)));

    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        std::vector<Surface> pictures;
        for (const std::string& member : set.members) {
            pictures.push_back(loadPicture(member));
            ASSERT_TRUE(pictures.back()) << member << " is missing";
            ASSERT_EQ(pictures.back()->w, pictures.front()->w) << member;
            ASSERT_EQ(pictures.back()->h, pictures.front()->h) << member;
        }
        for (size_t a = 0; a < pictures.size(); ++a)
            for (size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_GT(difference(pictures[a].get(), pictures[b].get()), set.minDifference)
                    << set.members[a] << " looks like " << set.members[b];
    }
}

} // namespace
