// The match's closing screens: the result pictures (won, lost, tied), the innings
// break's player rows and the scorecard's column heads and footer labels. Drawn at
// twice their size on screen.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;
// Paints the match's closing pictures at fixed pixel sizes and registers each with a deferred draw
// call. drawResult composes one scene for three outcomes: a faded glow, laurels, a medallion, an
// emblem, then a ribbon with words, each layer over the last. The innings row and scorecard labels
// are small independent drawings that use the shared menu caption styles. The sizes passed to the
// registry are written separately from those in the draw functions, so both must be changed
// together.
constexpr float kPi = std::numbers::pi_v<float>;

// Laurel sprigs curving up either side of a medallion.
void drawLaurels(Canvas& c, glm::vec2 at, float radius, Color leaf) {
    for (float d : {-1.0f, 1.0f})
        for (int i = 0; i < 7; ++i) {
            // With y growing downwards, half pi is the foot of the circle. Leaves begin 0.35 rad
            // from it and end at 2.15 rad, about 123 degrees, so the wreath stays open at the foot
            // and the top.
            float a = kPi * 0.5f + d * (0.35f + float(i) * 0.3f); // from the foot upwards
            glm::vec2 p = at + radius * glm::vec2(std::cos(a), std::sin(a));
            // The first two terms give the tangent in the climbing direction. The last 0.5 rad
            // turns each leaf off the circle, so the sprig looks feathered instead of like a
            // broken ring.
            float tilt = a + d * kPi * 0.5f + d * 0.5f;
            Shape l = shape::rotate(shape::ellipse(p, {radius * 0.13f, radius * 0.055f}), p, tilt);
            c.draw(shape::offset(l, 2.5f), mp::ink);
            c.draw(l, paint::vertical(p.y - 10, p.y + 10, shade(leaf, 0.35f), leaf));
        }
}

// The outcomes enter the parameter text as 0, 1 and 2, so reordering them changes that text. A new
// value would land in the last branch of each choice in drawResult, and those differ: the leaf
// colour ends in Lost, the words in the tie.
enum class Result { Won, Lost, Tied };

Canvas drawResult(Result result) {
    const int w = 1212, h = 700;
    Canvas c(w, h);
    const glm::vec2 mid{w * 0.5f, h * 0.36f};
    const float r = h * 0.24f;
    const Color glow =
        result == Result::Lost ? withAlpha(mp::ember, 0.35f) : withAlpha(mp::goldLight, 0.55f);
    // The glow and the rays fade out towards the picture's top edge so it never shows.
    const float reach = h * 0.6f;
    // The glow reaches 420 px from a centre at y = 252, so the canvas would cut it off at the top.
    // This factor rises from 0 at y = 0 to 1 at y = 210 and hides that edge.
    auto belowTop = [=](glm::vec2 p) { return std::clamp(p.y / (h * 0.3f), 0.0f, 1.0f); };
    // Glow and rays go on a canvas of their own so that one mask fades both. The fill reads it
    // back through a reference, with coordinates clamped to valid pixels.
    Canvas light(w, h);
    light.draw(shape::circle(mid, reach),
               paint::radial(mid, reach, {{0.0f, glow}, {1.0f, withAlpha(glow, 0.0f)}}));
    if (result == Result::Won) drawRays(light, mid, reach, 18, withAlpha(mp::goldLight, 0.45f));
    c.fill(paint::masked(
        [&light](glm::vec2 p) {
            return light.colorAt(std::clamp(int(p.x), 0, light.width() - 1),
                                 std::clamp(int(p.y), 0, light.height() - 1));
        },
        belowTop));

    const Color leaf = result == Result::Won    ? mp::gold
                       : result == Result::Tied ? mp::emeraldLight
                                                : shade(mp::pitchClay, -0.25f);
    // The lowest leaves are centred near y = 457 and the ribbon starts at 462, so the ribbon must
    // come later to cover their ends.
    drawLaurels(c, mid, r * 1.3f, leaf);

    // The medallion and what it holds.
    c.draw(shape::circle(mid, r + 6.0f), mp::ink);
    c.draw(shape::circle(mid, r),
           paint::vertical(mid.y - r, mid.y + r, mp::goldPale, mp::goldDeep));
    const float inner = r * 0.86f;
    const Color faceTop = result == Result::Lost ? rgb(0x4A1A12) : mp::emerald;
    const Color faceBottom = result == Result::Lost ? rgb(0x1E0A06) : mp::pitchDeep;
    c.draw(shape::circle(mid, inner + 2.0f), mp::ink);
    c.draw(shape::circle(mid, inner),
           paint::vertical(mid.y - inner, mid.y + inner, faceTop, faceBottom));
    c.draw(shape::circle(mid, inner),
           paint::radial({mid.x, mid.y - inner * 0.5f}, inner,
                         {{0.0f, withAlpha(mp::cream, 0.3f)}, {1.0f, withAlpha(mp::cream, 0.0f)}}));
    if (result == Result::Won) {
        Shape cup = menu_icon::trophy({mid.x, mid.y + inner * 0.05f}, inner * 1.35f);
        c.draw(shape::offset(cup, 5.0f), mp::ink);
        c.draw(cup, paint::vertical(mid.y - inner * 0.7f, mid.y + inner * 0.7f, mp::goldPale,
                                    mp::goldDeep));
        // The star is drawn after the cup because it is an ornament on the cup's bowl.
        c.draw(shape::star({mid.x, mid.y - inner * 0.38f}, inner * 0.16f, inner * 0.07f, 5),
               mp::cream);
    } else if (result == Result::Lost) {
        // The stumps knocked over, the bails in the air.
        Shape stumps = shape::rotate(menu_icon::stumps({mid.x, mid.y + inner * 0.1f}, inner * 1.1f),
                                     {mid.x, mid.y + inner * 0.6f}, 0.28f);
        // The turn of 0.28 rad pivots low on the medallion, at 0.6 inner below its centre, so the
        // stumps lean from the foot instead of spinning about their middle.
        drawIcon(c, stumps, mp::cream, 5.0f);
        for (float d : {-1.0f, 1.0f}) {
            // The bails fly to either side above the stumps, and the sign of d also tilts them in
            // opposite directions.
            glm::vec2 at{mid.x + d * inner * 0.35f, mid.y - inner * 0.55f};
            Shape bail =
                shape::rotate(shape::roundedRect({at.x - inner * 0.14f, at.y - inner * 0.04f,
                                                  at.x + inner * 0.14f, at.y + inner * 0.04f},
                                                 inner * 0.03f),
                              at, d * 0.7f);
            drawIcon(c, bail, mp::cream, 4.0f);
        }
    } else {
        // Two bats crossed over a ball: honours even.
        for (float d : {-1.0f, 1.0f}) {
            // The angles come out at -1.0 and 0.1 rad. The 0.55 sets how widely the bats cross,
            // while -0.45 turns the pair as a whole. The second bat's outline falls over the first
            // and shows which lies on top.
            Shape bat = shape::rotate(menu_icon::bat(mid, inner * 1.35f), mid, d * 0.55f - 0.45f);
            c.draw(shape::offset(bat, 5.0f), mp::ink);
            c.draw(bat,
                   paint::vertical(mid.y - inner, mid.y + inner, rgb(0xF3D9A0), rgb(0xC99A52)));
        }
        c.draw(shape::circle({mid.x, mid.y + inner * 0.45f}, inner * 0.22f + 5.0f), mp::ink);
        drawCricketBall(c, {mid.x, mid.y + inner * 0.45f}, inner * 0.22f, 0.6f);
    }

    // The banner and its words.
    const Box banner{w * 0.16f, h * 0.66f, w * 0.84f, h * 0.9f};
    const Color bandTop = result == Result::Won    ? mp::emerald
                          : result == Result::Lost ? mp::ember
                                                   : mp::pitch;
    const Color bandBottom = result == Result::Won    ? mp::pitchDeep
                             : result == Result::Lost ? mp::emberDeep
                                                      : mp::ink;
    drawRibbon(c, banner, bandTop, bandBottom);
    const char* words = result == Result::Won    ? "YOU WON"
                        : result == Result::Lost ? "YOU LOST"
                                                 : "MATCH TIED";
    CaptionStyle title = result == Result::Lost ? menuCaption() : menuTitleCaption();
    title.outlineWidth = 0.08f;
    // The ribbon is 168 px high, so the words keep about 27 px clear on each side.
    drawCaption(c, banner.grown(-banner.height() * 0.16f), words, title);

    if (result == Result::Won) {
        // The generator starts from a constant, so nothing here varies the sparkles from one run
        // to the next.
        Scatter rng{7};
        for (int i = 0; i < 14; ++i) {
            float a = rng.next() * 2.0f * kPi, d = h * (0.3f + 0.05f * rng.next());
            glm::vec2 at = mid + d * glm::vec2(std::cos(a), std::sin(a) * 0.8f);
            // Sparkles below y = 434 are dropped to keep them off the ribbon. A dropped one uses
            // two random numbers and a drawn one three, so moving this limit also shifts the
            // sparkles that follow.
            if (at.y > h * 0.62f) continue;
            drawSparkle(c, at, 10.0f + 14.0f * rng.next(), 0.9f);
        }
    }
    return c;
}

void addResultPictures(Registry& registry) {
    // 606x350 on screen.
    const std::pair<const char*, Result> pictures[] = {
        {"TOV_TEX_DECISION_WIN", Result::Won},
        {"TOV_TEX_DECISION_LOSE", Result::Lost},
        {"TOV_TEX_DECISION_MATCH_TIE", Result::Tied}};
    // The init-capture copies the structured binding into an ordinary variable that the closure
    // owns.
    for (auto [member, result] : pictures)
        addMatchImage(registry, member, "match_result@4",
                      Params()("w", 1212)("h", 700)("result", int(result)).str(),
                      [result = result] { return drawResult(result); });
}

// One row of the innings-break lists: a dark band whose left end the screen clips off.
Canvas drawInningsRow() {
    Canvas c(688, 58);
    const Box body{2, 3, 686, 55};
    const Shape band = shape::roundedRect(body, 12.0f);
    c.draw(shape::offset(band, 1.5f), withAlpha(mp::ink, 0.8f));
    c.draw(band, paint::horizontal(body.x0, body.x1, withAlpha(mp::emeraldDeep, 0.92f),
                                   withAlpha(mp::pitchDeep, 0.88f)));
    // Clipping to the band keeps the sheen inside the rounded corners; it fades out by y = 24.
    c.draw(shape::intersect(band, shape::rect({0, body.y0, 688, 24})),
           paint::vertical(body.y0, 24, withAlpha(mp::cream, 0.14f), withAlpha(mp::cream, 0.0f)));
    // The gold line strengthens from left to right, so it is faintest at the end that gets
    // clipped.
    c.draw(shape::rect({24, body.y1 - 4, 664, body.y1 - 2}),
           paint::horizontal(24, 664, withAlpha(mp::gold, 0.15f), withAlpha(mp::gold, 0.75f)));
    c.draw(shape::innerBorder(band, 2.0f), withAlpha(mp::goldLight, 0.35f));
    return c;
}

// A scorecard column head: a letter in a small gold-rimmed roundel (28x28 on screen).
Canvas drawColumnHead(const std::string& letter) {
    Canvas c(56, 56);
    const glm::vec2 m{28, 28};
    c.draw(shape::circle(m, 26.5f), mp::ink);
    c.draw(shape::circle(m, 25), paint::vertical(3, 53, mp::goldPale, mp::goldDeep));
    c.draw(shape::circle(m, 22), paint::vertical(6, 50, mp::emeraldDeep, mp::pitchDeep));
    CaptionStyle style = menuCaption();
    style.outlineWidth = 0.06f;
    // One size for every head, the one that lets the widest letter fit.
    const Box room{9, 9, 47, 47};
    // "W" is measured whatever the letter is, so a head with a wider letter would need this probe
    // changed.
    const int size = fitCaptionSize("W", room, style);
    CaptionLayer layer = renderCaption(letter, size, style);
    // Centres the visible ink rather than the layer's image, whose margins would push the letter
    // off the middle.
    const glm::vec2 at = room.center() - layer.ink.center();
    // Rounding picks the nearest pixel, and does so for negative offsets too: 7.5 becomes 8 and
    // -3.6 becomes -4, where a plain cast would give 7 and -3.
    c.blit(layer.image, {int(std::lround(at.x)), int(std::lround(at.y))});
    return c;
}

// A footer label of the scorecard in gold letters (90x18 on screen).
Canvas drawFooterLabel(const std::string& text) {
    Canvas c(180, 36);
    drawCaption(c, {4, 2, 176, 34}, text, menuTitleCaption());
    return c;
}

void addInningsAndScorecard(Registry& registry) {
    addMatchImage(registry, "TOV_TEX_ENDINNGS_PLAYER_STRIP", "innings_row@1",
                  Params()("w", 688)("h", 58).str(), drawInningsRow);
    for (const char* letter : {"R", "B", "O", "M", "W"}) {
        const std::string text = letter;
        // The caption style's description is appended to the parameters, so a change to the shared
        // style shows in this text as well as in the picture.
        addMatchImage(registry, "TOV_TEX_SCOREBOARD_NEW_" + text + "_TEXT", "scorecard_head@3",
                      Params()("w", 56)("h", 56)("text", text).str() + describe(menuCaption()),
                      [text] { return drawColumnHead(text); });
    }
    // The first entry belongs to the member name and the second is the lettering, which is why
    // "EXTRA" carries the words "EXTRAS".
    const std::pair<const char*, const char*> labels[] = {{"EXTRA", "EXTRAS"}, {"OVERS", "OVERS"}};
    for (auto [member, text] : labels) {
        const std::string words = text;
        addMatchImage(registry, std::string("TOV_TEX_SCOREBOARD_NEW_") + member + "_TEXT",
                      "scorecard_label@1",
                      Params()("w", 180)("h", 36)("text", words).str() +
                          describe(menuTitleCaption()),
                      [words] { return drawFooterLabel(words); });
    }
}

} // namespace

void addMatchScreenAssets(Registry& registry) {
    addResultPictures(registry);
    addInningsAndScorecard(registry);
    addHitAndScoreAssets(registry);
}

} // namespace assetgen
