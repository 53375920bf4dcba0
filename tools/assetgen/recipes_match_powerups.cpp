// The power-up medallions the batting or bowling player can arm during a delivery: a
// gold-rimmed coin with the item's pictogram, green for the batting items and red for
// the bowling ones. The active face is lit: a brighter coin in a warm halo.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// Draws each medallion on a square canvas and registers it twice, unlit and lit. addPowerUpButtons
// walks a table of items and hands each one to drawPowerUp through a deferred call. drawPowerUp
// lays down halo, rim and face, asks pictogramFor for the matching draw function, then adds the
// corner mark. The pictogram functions share one contract: a canvas to paint on, a centre and a
// size s that scales their geometry, while outline widths stay in fixed pixels. Painting order
// matters throughout, because later shapes cover earlier ones.
constexpr int kSize = 110; // 55x55 on screen

// A small gold roundel low on the right with a word in it ("4", "6", "SF").
void drawBadge(Canvas& c, glm::vec2 at, float r, const std::string& text) {
    c.draw(shape::circle(at, r + 2.5f), mp::ink);
    c.draw(shape::circle(at, r), paint::vertical(at.y - r, at.y + r, mp::goldPale, mp::gold));
    // The caption is flat ink: both gradient ends are the same colour, and outline and shadow are
    // made fully transparent, so small letters stay crisp on gold.
    CaptionStyle style;
    style.top = style.bottom = mp::ink;
    style.outline = withAlpha(mp::ink, 0.0f);
    style.outlineWidth = 0.0f;
    style.shadow = withAlpha(mp::ink, 0.0f);
    // The negative growth pulls the text box in by 0.3 r on each side. For r = 14 the 28 px square
    // shrinks to 19.6 px, which keeps the corners of the word inside the circle.
    drawCaption(c, Box{at.x - r, at.y - r, at.x + r, at.y + r}.grown(-r * 0.3f), text, style);
}

// Spring bat: a bat on a coiled spring.
void drawSpringBat(Canvas& c, glm::vec2 m, float s) {
    const float coilTop = m.y + s * 0.14f;
    for (int i = 0; i < 4; ++i) {
        // Each turn runs from a to b and back to d, and d is the next turn's a, so the four turns
        // join into one zigzag. With s = 90 they start 12.6 px below m and descend 6.75 px per
        // turn.
        float y = coilTop + float(i) * s * 0.075f;
        glm::vec2 a{m.x - s * 0.16f, y}, b{m.x + s * 0.16f, y + s * 0.0375f};
        glm::vec2 d{m.x - s * 0.16f, y + s * 0.075f};
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, d}}) {
            // Ink and steel are drawn segment by segment rather than in two passes, so the ink of
            // a later segment crosses the end of the previous one and the turns look stacked.
            c.draw(shape::line(p, q, s * 0.07f), mp::ink);
            c.draw(shape::line(p, q, s * 0.035f), rgb(0xC9D2D6));
        }
    }
    Shape bat = shape::rotate(menu_icon::bat({m.x, m.y - s * 0.12f}, s * 0.62f),
                              {m.x, m.y - s * 0.12f}, -0.25f);
    c.draw(shape::offset(bat, 2.5f), mp::ink);
    c.draw(bat, paint::vertical(m.y - s * 0.45f, m.y + s * 0.2f, rgb(0xF3D9A0), rgb(0xC99A52)));
}

// Vampire batsman: a bat on the wing, red-eyed.
void drawVampire(Canvas& c, glm::vec2 m, float s) {
    const float w = s * 0.95f;
    auto wing = [&](float d) {
        // d is -1 or 1 and mirrors the x offsets, so one outline serves both wings. With s = 90
        // the tip lies 42.75 px to the side, about 44.5 px from the coin's centre and just inside
        // its 45 px face, so there is no room to widen it.
        return shape::polygon({{m.x + d * w * 0.06f, m.y - w * 0.08f},
                               {m.x + d * w * 0.28f, m.y - w * 0.24f},
                               {m.x + d * w * 0.5f, m.y - w * 0.12f},
                               {m.x + d * w * 0.44f, m.y + w * 0.1f},
                               {m.x + d * w * 0.34f, m.y + w * 0.02f},
                               {m.x + d * w * 0.24f, m.y + w * 0.12f},
                               {m.x + d * w * 0.14f, m.y + w * 0.04f},
                               {m.x + d * w * 0.05f, m.y + w * 0.14f}});
    };
    Shape body = shape::unite(shape::ellipse({m.x, m.y}, {w * 0.09f, w * 0.16f}),
                              shape::circle({m.x, m.y - w * 0.15f}, w * 0.08f));
    Shape ears = shape::unite(shape::polygon({{m.x - w * 0.07f, m.y - w * 0.18f},
                                              {m.x - w * 0.05f, m.y - w * 0.3f},
                                              {m.x - w * 0.01f, m.y - w * 0.2f}}),
                              shape::polygon({{m.x + w * 0.07f, m.y - w * 0.18f},
                                              {m.x + w * 0.05f, m.y - w * 0.3f},
                                              {m.x + w * 0.01f, m.y - w * 0.2f}}));
    // Wings, body and ears are merged before the offset. Outlining them one by one would draw
    // cream lines across the inside of the bat.
    Shape all = shape::unite(shape::unite(wing(-1), wing(1)), shape::unite(body, ears));
    c.draw(shape::offset(all, 3.0f), withAlpha(mp::cream, 0.9f));
    c.draw(all, paint::vertical(m.y - w * 0.3f, m.y + w * 0.15f, rgb(0x4A1F52), rgb(0x1A0A1E)));
    // The added half pixel keeps the eyes visible at small sizes. At s = 90 each has a radius of
    // about 2 px and the gap between them is about 1 px.
    for (float d : {-1.0f, 1.0f})
        c.draw(shape::circle({m.x + d * w * 0.03f, m.y - w * 0.16f}, w * 0.018f + 0.5f),
               rgb(0xFF3030));
}

// The umpire gone mad: his white hat over a face with spiralling eyes.
void drawMadUmpire(Canvas& c, glm::vec2 m, float s) {
    const glm::vec2 head{m.x, m.y + s * 0.02f};
    const float r = s * 0.26f;
    c.draw(shape::circle(head, r + 2.5f), mp::ink);
    // The highlight sits up and to the left. The farthest point of the face is about 1.42 r from
    // it, so the 1.5 r gradient covers the whole head.
    c.draw(shape::circle(head, r), paint::radial(head - glm::vec2(r * 0.3f), r * 1.5f,
                                                 {{0.0f, rgb(0xF6D2AE)}, {1.0f, rgb(0xC68A5E)}}));
    for (float d : {-1.0f, 1.0f}) {
        glm::vec2 eye{head.x + d * r * 0.4f, head.y + r * 0.05f};
        c.draw(shape::circle(eye, r * 0.26f), palette::white);
        // A ring around a dot suggests the spiral; no curve is drawn.
        c.draw(shape::ring(eye, r * 0.17f, r * 0.06f), mp::ink);
        c.draw(shape::circle(eye, r * 0.05f), mp::ink);
    }
    c.draw(shape::line({head.x - r * 0.3f, head.y + r * 0.55f},
                       {head.x + r * 0.3f, head.y + r * 0.45f}, r * 0.1f),
           mp::ink);
    Shape brim = shape::ellipse({head.x, head.y - r * 0.55f}, {r * 1.35f, r * 0.22f});
    // The crown's ellipse is cut flat at the brim's centre line, so its lower half does not hang
    // over the eyes. The rectangle's top at 1.5 r clears the ellipse's top at 1.35 r and cuts
    // nothing there.
    Shape crown = shape::intersect(
        shape::ellipse({head.x, head.y - r * 0.6f}, {r * 0.8f, r * 0.75f}),
        shape::rect({head.x - r, head.y - r * 1.5f, head.x + r, head.y - r * 0.55f}));
    Shape hat = shape::unite(brim, crown);
    c.draw(shape::offset(hat, 2.5f), mp::ink);
    c.draw(hat,
           paint::vertical(head.y - r * 1.4f, head.y - r * 0.3f, palette::white, rgb(0xC8CCD0)));
}

// Straight to the semi-final: the cup with an arrow climbing past it.
void drawJumpToSemi(Canvas& c, glm::vec2 m, float s) {
    Shape cup = menu_icon::trophy({m.x - s * 0.06f, m.y}, s * 0.72f);
    c.draw(shape::offset(cup, 2.5f), mp::ink);
    c.draw(cup, paint::vertical(m.y - s * 0.36f, m.y + s * 0.36f, mp::goldPale, mp::goldDeep));
    // The tip comes first, then the outline runs round the head and shaft. With s = 90 the shaft
    // ends near y = 57, above the "SF" badge, whose outline begins near y = 69.
    Shape arrow = shape::roundedPolygon({{m.x + s * 0.3f, m.y - s * 0.4f},
                                         {m.x + s * 0.44f, m.y - s * 0.2f},
                                         {m.x + s * 0.35f, m.y - s * 0.2f},
                                         {m.x + s * 0.35f, m.y + s * 0.05f},
                                         {m.x + s * 0.25f, m.y + s * 0.05f},
                                         {m.x + s * 0.25f, m.y - s * 0.2f},
                                         {m.x + s * 0.16f, m.y - s * 0.2f}},
                                        1.0f);
    drawIcon(c, arrow, mp::emeraldLight, 2.5f);
}

// Fire ball: the ball trailing flames to the upper left.
void drawFireBall(Canvas& c, glm::vec2 m, float s) {
    const glm::vec2 ball{m.x + s * 0.1f, m.y + s * 0.1f};
    const float r = s * 0.2f;
    for (int i = 0; i < 3; ++i) {
        // With y growing downwards, -2.35 rad points up and to the left. The three tongues fan out
        // 0.42 rad apart, at -2.77, -2.35 and -1.93, and the middle one is the longest.
        float angle = -2.35f + (float(i) - 1.0f) * 0.42f;
        float len = s * (i == 1 ? 0.55f : 0.4f);
        glm::vec2 dir{std::cos(angle), std::sin(angle)};
        glm::vec2 mid = ball + dir * (len * 0.5f);
        // Centred half a length out with a half-length of 0.55 len, the ellipse starts slightly
        // behind the ball's centre. The ball is painted afterwards and hides the root.
        Shape tongue = shape::rotate(shape::ellipse(mid, {len * 0.55f, r * 0.55f}), mid, angle);
        c.draw(shape::offset(tongue, 2.0f), withAlpha(mp::emberDeep, 0.9f));
        // The gradient is centred on the ball, not on the tongue, so the flame is palest at the
        // ball and reddens towards its tip.
        c.draw(tongue,
               paint::radial(ball, len,
                             {{0.0f, mp::goldPale}, {0.45f, mp::orange}, {1.0f, mp::ember}}));
    }
    c.draw(shape::circle(ball, r + 2.5f), mp::ink);
    drawCricketBall(c, ball, r, 0.7f);
    c.draw(shape::circle(ball, r), withAlpha(mp::orange, 0.25f), 1.0f, Blend::Add);
}

// Speed ball: the ball with streaks behind it.
void drawSpeedBall(Canvas& c, glm::vec2 m, float s) {
    const glm::vec2 ball{m.x + s * 0.2f, m.y};
    const float r = s * 0.2f;
    const float rows[] = {-0.55f, 0.0f, 0.55f};
    for (int i = 0; i < 3; ++i) {
        float y = ball.y + rows[i] * r;
        float x0 = m.x - s * (i == 1 ? 0.42f : 0.3f);
        // Streaks end 0.6 r left of the ball's centre. The outer rows meet the ball's edge at
        // about 0.84 r, so the ends stay hidden beneath it.
        Shape streak = shape::line({x0, y}, {ball.x - r * 0.6f, y}, s * 0.07f);
        c.draw(shape::offset(streak, 2.0f), mp::ink);
        c.draw(streak, paint::horizontal(x0, ball.x, withAlpha(mp::cream, 0.2f), mp::cream));
    }
    c.draw(shape::circle(ball, r + 2.5f), mp::ink);
    drawCricketBall(c, ball, r, 0.2f);
}

// The text members point at string literals, so copying a PowerUp into a deferred draw call leaves
// no pointer dangling.
struct PowerUp {
    const char* member; // without _NORMAL / _ACTIVE
    const char* pictogram;
    const char* badge; // "" = none
    // Picks the green or red face and, for "mad_umpire", the bat or the ball in the corner.
    bool batting;
};

using Pictogram = std::function<void(Canvas&, glm::vec2, float)>;

// "speed_ball" has no test of its own: it is the fallback for a name not matched above. A new
// pictogram needs a line here, or it will draw as the speed ball.
Pictogram pictogramFor(const std::string& name) {
    if (name == "spring_bat") return drawSpringBat;
    if (name == "vampire") return drawVampire;
    if (name == "mad_umpire") return drawMadUmpire;
    if (name == "jump_to_semi") return drawJumpToSemi;
    if (name == "fire_ball") return drawFireBall;
    return drawSpeedBall;
}

Canvas drawPowerUp(const PowerUp& item, bool lit) {
    Canvas c(kSize, kSize);
    const glm::vec2 m{kSize * 0.5f, kSize * 0.5f};
    const float r = kSize * 0.5f - 5.0f;
    // The halo is painted first and the ink disc over it has a radius of 52, so the glow shows
    // just in the outer 3 px of the 55 px circle.
    if (lit)
        c.draw(shape::circle(m, kSize * 0.5f),
               paint::radial(m, kSize * 0.5f,
                             {{0.8f, withAlpha(mp::goldLight, 0.85f)},
                              {1.0f, withAlpha(mp::goldLight, 0.0f)}}));
    c.draw(shape::circle(m, r + 2.0f), mp::ink);
    c.draw(shape::circle(m, r), paint::vertical(m.y - r, m.y + r, mp::goldPale, mp::goldDeep));
    const float inner = r - 5.0f;
    Color top = item.batting ? mp::emerald : mp::ember;
    Color bottom = item.batting ? mp::pitchDeep : mp::emberDeep;
    if (lit) {
        top = shade(top, 0.15f);
        bottom = shade(bottom, 0.2f);
    }
    c.draw(shape::circle(m, inner + 1.0f), mp::ink);
    c.draw(shape::circle(m, inner), paint::vertical(m.y - inner, m.y + inner, top, bottom));
    c.draw(shape::circle(m, inner), paint::radial({m.x, m.y - inner * 0.4f}, inner,
                                                  {{0.0f, withAlpha(mp::cream, 0.18f)},
                                                   {1.0f, withAlpha(mp::cream, 0.0f)}}));
    // Lit from inside: a warm glow that brightens without washing the colour out.
    if (lit)
        c.draw(shape::circle(m, inner),
               paint::radial(
                   m, inner,
                   {{0.0f, withAlpha(mp::goldLight, 0.5f)}, {1.0f, withAlpha(mp::gold, 0.15f)}}),
               1.0f, Blend::Add);

    // The pictogram gets the face's full diameter as its size, 90 px, and sits 2 px above the
    // centre.
    pictogramFor(item.pictogram)(c, {m.x, m.y - 2.0f}, inner * 2.0f);
    const std::string badge = item.badge;
    const std::string pictogram = item.pictogram;
    if (!badge.empty()) drawBadge(c, {m.x + r * 0.62f, m.y + r * 0.62f}, r * 0.28f, badge);
    // The two umpires differ by what they favour: a bat for the batting item, a ball for
    // the bowling one.
    if (pictogram == "mad_umpire") {
        // This is nearly the badge's position, so "mad_umpire" items keep their badge empty;
        // otherwise the two marks would overlap.
        glm::vec2 at{m.x + r * 0.6f, m.y + r * 0.6f};
        c.draw(shape::circle(at, r * 0.3f + 2.5f), mp::ink);
        c.draw(shape::circle(at, r * 0.3f), mp::goldLight);
        if (item.batting) {
            Shape bat = menu_icon::bat(at, r * 0.45f);
            c.draw(shape::offset(bat, 1.5f), mp::ink);
            c.draw(bat, rgb(0xC99A52));
        } else {
            drawCricketBall(c, at, r * 0.18f, 0.6f);
        }
    }
    if (lit) c.draw(shape::ring(m, r - 1.0f, 3.0f), withAlpha(mp::cream, 0.9f));
    return c;
}

} // namespace

void addPowerUpButtons(Registry& registry) {
    // In store order, so the faces sit at 262 + 2 x item.
    const PowerUp items[] = {
        {"TOV_TEX_STORE_BATTING_BTN_SPRING_BAT", "spring_bat", "4", true},
        {"TOV_TEX_STORE_BATTING_BTN_VAMPIRE_BATSMAN", "vampire", "6", true},
        {"TOV_TEX_STORE_BATTING_BTN_BAT_MAD_UMPIRE", "mad_umpire", "", true},
        {"TOV_TEX_STORE_BATTING_BTN_JUMP_TO_SEMIFINAL", "jump_to_semi", "SF", true},
        {"TOV_TEX_STORE_BOWLING_BTN_FIRE_BALL", "fire_ball", "", false},
        {"TOV_TEX_STORE_BOWLING_BTN_SPEED_BALL", "speed_ball", "", false},
        {"TOV_TEX_STORE_BOWLING_BTN_BALL_MAD_UMPIRE", "mad_umpire", "", false},
    };
    // The parameter text names the same inputs that drawPowerUp reads, so a new input belongs in
    // both. The closure copies item and lit because the items array ends with this function.
    for (const PowerUp& item : items)
        for (bool lit : {false, true})
            addMatchImage(registry, std::string(item.member) + (lit ? "_ACTIVE" : "_NORMAL"),
                          "power_up_button@2",
                          Params()("size", kSize)("pictogram", item.pictogram)("badge", item.badge)(
                              "batting", item.batting)("lit", lit)
                              .str(),
                          [item, lit] { return drawPowerUp(item, lit); });
}

} // namespace assetgen
