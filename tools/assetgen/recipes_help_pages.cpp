// The two help pages (760x420, shown under the help header). The screen lays its
// BATTING / BOWLING tabs over the top-left corner, so the page keeps that corner clear
// and fills the rest with four cards: a small diagram and a few lines each.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_pages.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// The title and its rule in drawHelpPage use fixed x positions up to 740, so a change of width
// here moves the cards but not the title.
constexpr int kWidth = 760;
constexpr int kHeight = 420;

using Diagram = std::function<void(Canvas&, const Box&)>;

struct Card {
    std::string heading;
    // Each string is one printed line, broken by hand to suit the width of the text column.
    std::vector<std::string> lines;
    // drawCard calls this without testing it, so every card needs one; an empty std::function
    // would throw.
    Diagram diagram;
};

// A straight arrow with a solid head, outlined in ink.
void drawArrow(Canvas& c, glm::vec2 from, glm::vec2 to, float width, Color fill) {
    // The two ends must differ: normalizing a zero vector gives no usable direction.
    glm::vec2 dir = glm::normalize(to - from);
    glm::vec2 side{-dir.y, dir.x};
    // The head's size follows the shaft's width: at width 5 it is 13 long and reaches 9.1 to each
    // side. The shaft stops at the head's base, so its blunt end does not show past the tip. An
    // arrow needs to be longer than its head, or the base falls behind the start.
    float head = width * 2.6f;
    glm::vec2 base = to - dir * head;
    Shape arrow =
        shape::unite(shape::line(from, base, width),
                     shape::polygon({to, base + side * head * 0.7f, base - side * head * 0.7f}));
    // The grown ink copy goes down first, so what remains visible around the fill is a 2 pixel
    // outline. Uniting shaft and head beforehand keeps ink from crossing the joint.
    c.draw(shape::offset(arrow, 2.0f), mp::ink);
    c.draw(arrow, fill);
}

// A curved arrow along a circle from angle a0 to a1 (radians, screen y down).
void drawCurvedArrow(Canvas& c, glm::vec2 centre, float radius, float a0, float a1, float width,
                     Color fill) {
    constexpr int kSteps = 14;
    // The starting disc gives the loop a shape to unite its segments with.
    Shape path =
        shape::circle(centre + radius * glm::vec2(std::cos(a0), std::sin(a0)), width * 0.5f);
    glm::vec2 prev = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
    for (int i = 1; i <= kSteps; ++i) {
        // The shaft covers 85% of the sweep and leaves the rest to the head. From -1.75 to -2.75
        // it stops at -2.6. An end angle below the start simply bends the arrow the other way
        // round.
        float a = a0 + (a1 - a0) * 0.85f * float(i) / kSteps;
        glm::vec2 p = centre + radius * glm::vec2(std::cos(a), std::sin(a));
        path = shape::unite(path, shape::line(prev, p, width));
        prev = p;
    }
    glm::vec2 tip = centre + radius * glm::vec2(std::cos(a1), std::sin(a1));
    // After the loop prev is the end of the shaft, so the head points along the chord over the
    // last 15% of the arc. With equal angles that chord would have no length and no direction.
    glm::vec2 dir = glm::normalize(tip - prev);
    glm::vec2 side{-dir.y, dir.x};
    float head = width * 1.6f;
    // The head's base sits at the shaft's end and its point goes 0.3 of a head past the end angle.
    // At width 6 the head is 9.6, so the point lands about 2.9 pixels further on.
    path = shape::unite(
        path, shape::polygon({tip + dir * head * 0.3f, prev + side * head, prev - side * head}));
    c.draw(shape::offset(path, 2.0f), mp::ink);
    c.draw(path, fill);
}

// A fingertip: a cream disc with a soft ring, where a touch starts.
void drawTouch(Canvas& c, glm::vec2 at, float r) {
    // The halo shows outside the ink rim when 1.8r is more than r + 2, that is for r above 2.5. At
    // r = 9 the three radii are 16.2, 11 and 9.
    c.draw(shape::circle(at, r * 1.8f), withAlpha(mp::cream, 0.18f));
    c.draw(shape::circle(at, r + 2), mp::ink);
    c.draw(shape::circle(at, r), paint::vertical(at.y - r, at.y + r, palette::white, mp::goldPale));
}

// A strip of pitch seen from the bowler's end, narrowing away.
void drawPitchStrip(Canvas& c, const Box& b) {
    float cx = b.center().x;
    // Half-widths as shares of the box: the strip is 36% of the box wide at the far end and 68% at
    // the near end.
    float topHalf = b.width() * 0.18f, bottomHalf = b.width() * 0.34f;
    c.draw(shape::rect(b), paint::vertical(b.y0, b.y1, mp::emeraldDeep, mp::turf));
    Shape strip = shape::polygon({{cx - topHalf, b.y0},
                                  {cx + topHalf, b.y0},
                                  {cx + bottomHalf, b.y1},
                                  {cx - bottomHalf, b.y1}});
    c.draw(strip, paint::vertical(b.y0, b.y1, shade(mp::pitchClay, -0.2f), mp::pitchClay));
    for (float t : {0.12f, 0.88f}) {
        float y = b.y0 + b.height() * t;
        // The same linear blend as the strip's sloping sides, so each crease matches the strip's
        // width at its own height. At t = 0.12 the half-width is 0.199 of the box, and the factor
        // 1.1 below carries the line a little over both edges.
        float half = topHalf + (bottomHalf - topHalf) * t;
        c.draw(shape::line({cx - half * 1.1f, y}, {cx + half * 1.1f, y}, 2.0f),
               withAlpha(palette::white, 0.9f));
    }
}

void diagramSwipe(Canvas& c, const Box& b) {
    glm::vec2 from{b.center().x, b.y1 - b.height() * 0.2f};
    float len = b.height() * 0.55f;
    // Screen y runs down, so negative angles point up: up and to the left, straight up, up and to
    // the right.
    for (float angle : {-2.4f, -1.5708f, -0.75f}) {
        // All three arrows share a start and a length; the touch disc is drawn after them to cover
        // the point where their tails meet.
        glm::vec2 to = from + len * glm::vec2(std::cos(angle), std::sin(angle));
        // The exact float comparison holds because both sides are the same literal. Change the
        // middle angle in the list and here together, or no arrow is picked out in gold.
        drawArrow(c, from, to, 5.0f, angle == -1.5708f ? mp::goldLight : mp::cream);
    }
    drawTouch(c, from, 9);
}

void diagramTiming(Canvas& c, const Box& b) {
    // The ball's path down to the bat, and the timing bar beneath.
    glm::vec2 bat{b.x1 - b.width() * 0.22f, b.y0 + b.height() * 0.42f};
    // Four ghosts of the ball grow from radius 4 to 7 while their alpha climbs from 0.3 to 0.9.
    // The last lies exactly where the ball is drawn next, so the ball hides it.
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p =
            glm::mix(glm::vec2(b.x0 + 14, b.y0 + 18), bat - glm::vec2(16, 0), float(i) / 3.0f);
        c.draw(shape::circle(p, 4.0f + float(i)),
               withAlpha(palette::ballRed, 0.3f + 0.2f * float(i)));
    }
    drawCricketBall(c, bat - glm::vec2(16, 0), 9, 0.6f);
    Shape batShape = menu_icon::bat(bat + glm::vec2(8, 0), b.height() * 0.42f);
    c.draw(shape::offset(batShape, 2), mp::ink);
    c.draw(batShape, paint::horizontal(bat.x - 10, bat.x + 20, rgb(0xF3DDA8), rgb(0xC9A464)));

    Box bar{b.x0 + 8, b.y1 - b.height() * 0.26f, b.x1 - 8, b.y1 - b.height() * 0.12f};
    c.draw(shape::roundedRect(bar.grown(2), 6), mp::ink);
    float w = bar.width();
    // The red ends are cut out of the rounded bar so that their outer corners stay round. The
    // green part between 36% and 64% touches no corner, so a plain rectangle does.
    c.draw(shape::intersect(shape::roundedRect(bar, 5),
                            shape::rect({bar.x0, bar.y0, bar.x0 + w * 0.36f, bar.y1})),
           rgb(0xD2441C));
    c.draw(shape::rect({bar.x0 + w * 0.36f, bar.y0, bar.x0 + w * 0.64f, bar.y1}), mp::emeraldLight);
    c.draw(shape::intersect(shape::roundedRect(bar, 5),
                            shape::rect({bar.x0 + w * 0.64f, bar.y0, bar.x1, bar.y1})),
           rgb(0xD2441C));
    // The marker stands at the middle of the bar, inside the green, to show a well-timed stroke.
    float mark = bar.center().x;
    c.draw(shape::polygon({{mark, bar.y0 - 2}, {mark - 7, bar.y0 - 12}, {mark + 7, bar.y0 - 12}}),
           mp::cream);
}

void diagramControls(Canvas& c, const Box& b) {
    glm::vec2 stick{b.x0 + b.width() * 0.32f, b.center().y + 4};
    float r = b.height() * 0.3f;
    c.draw(shape::circle(stick, r + 2), mp::ink);
    c.draw(shape::circle(stick, r), withAlpha(mp::cream, 0.2f));
    c.draw(shape::ring(stick, r - 2, 3), withAlpha(mp::cream, 0.7f));
    // The knob is pushed up and to the right by 0.35r on each axis, about 0.495r in all. With its
    // own radius of 0.45r it reaches 0.945r, so it stays inside the stick's disc.
    glm::vec2 knob = stick + glm::vec2(r * 0.35f, -r * 0.35f);
    c.draw(shape::circle(knob, r * 0.45f + 2), mp::ink);
    c.draw(shape::circle(knob, r * 0.45f), paint::vertical(knob.y - r * 0.45f, knob.y + r * 0.45f,
                                                           mp::emeraldLight, mp::emeraldDeep));
    glm::vec2 button{b.x1 - b.width() * 0.22f, b.center().y + 4};
    float br = b.height() * 0.17f;
    c.draw(shape::circle(button, br + 2), mp::ink);
    c.draw(shape::circle(button, br),
           paint::vertical(button.y - br, button.y + br, mp::goldPale, mp::goldDeep));
    drawTouch(c, button + glm::vec2(br * 0.5f, br * 0.7f), 6);
}

void diagramRunning(Canvas& c, const Box& b) {
    drawPitchStrip(c, b);
    glm::vec2 from{b.center().x, b.y1 - b.height() * 0.2f};
    glm::vec2 to{b.center().x, b.y0 + b.height() * 0.2f};
    drawArrow(c, from, to, 5.0f, mp::goldLight);
    // The way back runs 18 pixels to the right of the way out and is 10 shorter at each end. In
    // the batting page's 84 pixel box the two arrows are 50.4 and 30.4 long; a box under about 34
    // high would turn this one round.
    drawArrow(c, to + glm::vec2(18, 10), from + glm::vec2(18, -10), 3.5f,
              withAlpha(mp::cream, 0.85f));
}

void diagramLength(Canvas& c, const Box& b) {
    drawPitchStrip(c, b);
    glm::vec2 target{b.center().x + 4, b.y0 + b.height() * 0.45f};
    c.draw(shape::ellipse(target, {16, 7}), withAlpha(mp::gold, 0.35f));
    c.draw(shape::ring(target, 13, 3), mp::goldLight);
    c.draw(shape::ring(target, 5, 3), mp::goldLight);
    glm::vec2 finger{b.x1 - 22, b.y1 - 18};
    // The drag arrow ends about 14 pixels from the target's centre, by the outer ring, so its head
    // leaves the middle of the target open.
    drawArrow(c, finger, target + glm::vec2(12, 8), 3.5f, mp::cream);
    drawTouch(c, finger, 7);
}

void diagramPace(Canvas& c, const Box& b) {
    Box meter = Box::of(b.center().x - 14, b.y0 + 8, 28, b.height() - 16);
    c.draw(shape::roundedRect(meter.grown(3), 9), mp::ink);
    // The gradient runs from the foot to the top, so stop 0 is the slow green end and stop 1 the
    // fast red one.
    c.draw(shape::roundedRect(meter, 7), paint::linear({0, meter.y1}, {0, meter.y0},
                                                       {{0.0f, mp::emeraldLight},
                                                        {0.55f, mp::goldLight},
                                                        {0.85f, mp::orange},
                                                        {1.0f, mp::ember}}));
    // Measured from the top, 0.3 puts the pointer 70% of the way up: midway between the gold stop
    // at 0.55 and the orange at 0.85, fast but short of the red that the card warns about.
    float y = meter.y0 + meter.height() * 0.3f;
    Shape pointer =
        shape::polygon({{meter.x1 + 4, y}, {meter.x1 + 18, y - 9}, {meter.x1 + 18, y + 9}});
    c.draw(shape::offset(pointer, 2), mp::ink);
    c.draw(pointer, mp::cream);
    c.draw(shape::rect({meter.x0 - 6, y - 1.5f, meter.x1 + 4, y + 1.5f}), mp::cream);
}

void diagramSpin(Canvas& c, const Box& b) {
    glm::vec2 centre{b.center().x, b.y1 - 14};
    // The two angle pairs mirror each other about straight up (-1.57): -1.75 with -1.39, and -2.75
    // with -0.39. Change them in pairs to keep the arrows symmetrical. The ball comes last, over
    // the gap between their starts.
    drawCurvedArrow(c, centre, b.height() * 0.6f, -1.75f, -2.75f, 6.0f, mp::cream);
    drawCurvedArrow(c, centre, b.height() * 0.6f, -1.39f, -0.39f, 6.0f, mp::goldLight);
    drawCricketBall(c, {centre.x, b.y0 + b.height() * 0.32f}, 11, 1.2f);
}

void diagramBowl(Canvas& c, const Box& b) {
    Shape wicket =
        menu_icon::stumps({b.x0 + b.width() * 0.66f, b.center().y + 4}, b.height() * 0.62f);
    c.draw(shape::offset(wicket, 2), mp::ink);
    c.draw(wicket, paint::vertical(b.y0, b.y1, mp::cream, rgb(0xD8C49A)));
    glm::vec2 ball{b.x0 + b.width() * 0.28f, b.center().y + 10};
    // The streak ends at the ball's centre and is drawn before it, so the ball covers that end.
    c.draw(shape::line(ball + glm::vec2(-30, -22), ball, 8.0f), withAlpha(mp::goldLight, 0.35f));
    drawCricketBall(c, ball, 11, 0.4f);
    drawTouch(c, {b.x0 + 22, b.y1 - 16}, 7);
}

void drawCard(Canvas& c, const Box& box, const Card& card) {
    Shape body = shape::roundedRect(box, 16);
    c.draw(shape::offset(body, 1.5f), withAlpha(mp::ink, 0.9f));
    c.draw(body, paint::vertical(box.y0, box.y1, withAlpha(mp::pitchDeep, 0.92f),
                                 withAlpha(rgb(0x041A10), 0.92f)));
    c.draw(shape::innerBorder(body, 2),
           paint::vertical(box.y0, box.y1, withAlpha(mp::goldLight, 0.75f),
                           withAlpha(mp::goldDeep, 0.5f)));

    const float pad = 10;
    // The picture is a square as high as the card less its padding, and the text gets the width
    // that remains. A batting card of 354x116 has a 96 pixel picture and 226 for text; a bowling
    // card of 354x148 has 128 and 194.
    Box diagram =
        Box::of(box.x0 + pad, box.y0 + pad, box.height() - pad * 2, box.height() - pad * 2);
    // The diagram is drawn on a canvas of its own, in coordinates that start at the tile's corner,
    // so that whatever runs over the edge can be cut off without touching the card.
    Canvas picture(int(diagram.width()), int(diagram.height()));
    Box local = picture.bounds();
    picture.draw(shape::roundedRect(local, 10),
                 paint::vertical(0, local.y1, mp::pitch, mp::pitchDeep));
    card.diagram(picture, local.grown(-6));
    // The clip has to follow the diagram and precede the blit, or strokes would spill over the
    // tile's round corners.
    picture.clipTo(shape::roundedRect(local, 10));
    // The position is cut to whole pixels, while the border below uses the exact box. The two line
    // up because the grid in drawHelpPage works out to whole numbers.
    c.blit(picture, {int(diagram.x0), int(diagram.y0)});
    c.draw(shape::innerBorder(shape::roundedRect(diagram, 10), 2), withAlpha(mp::goldDeep, 0.8f));

    // The heading takes the first 34 pixels and the lines start at 38. That leaves 62 pixels for
    // the two lines of a batting card and 94 for the three of a bowling card.
    Box text{diagram.x1 + 12, box.y0 + 8, box.x1 - 10, box.y1 - 8};
    CaptionStyle heading = menuTitleCaption();
    heading.outerStrokeWidth = 0.0f;
    heading.maxSize = 22;
    drawCaptionLines(c, {text.x0, text.y0, text.x1, text.y0 + 34}, {card.heading}, heading,
                     TextAlign::Left);
    // The trailing underscore keeps this apart from the card's outline, body, in the same scope.
    CaptionStyle body_ = menuBodyCaption();
    body_.maxSize = 17;
    drawCaptionLines(c, {text.x0, text.y0 + 38, text.x1, text.y1}, card.lines, body_,
                     TextAlign::Left);
}

// A key on the keyboard: a cream cap on a darker skirt, its legend in ink (a word, or
// an arrow pointing at `arrow` radians when the word is empty).
void drawKeyCap(Canvas& c, const Box& key, const std::string& legend, float arrow = 0.0f) {
    const float r = key.height() * 0.22f;
    c.draw(shape::roundedRect(key.grown(2), r + 2), mp::ink);
    c.draw(shape::roundedRect(key, r),
           paint::vertical(key.y0, key.y1, rgb(0xCDBF98), rgb(0x9C8E68)));
    // The cap is inset by 5 at the bottom but by 1 at the top, so the darker skirt shows below it
    // and gives the key its depth.
    const Box top{key.x0 + 2, key.y0 + 1, key.x1 - 2, key.y1 - 5};
    c.draw(shape::roundedRect(top, r * 0.8f),
           paint::vertical(top.y0, top.y1, palette::white, mp::cream));
    if (legend.empty()) {
        const glm::vec2 mid = top.center();
        const float h = top.height() * 0.3f;
        // A cosine and sine pair already has unit length, so nothing needs normalizing. With y
        // down, -pi/2 points up. On a 30 pixel key the cap is 24 high and h is 7.2, the distance
        // from the middle to the arrow's tip.
        const glm::vec2 out{std::cos(arrow), std::sin(arrow)}, side{-out.y, out.x};
        c.draw(shape::polygon({mid + out * h, mid - out * h * 0.7f + side * h * 0.9f,
                               mid - out * h * 0.7f - side * h * 0.9f}),
               mp::ink);
        return;
    }
    CaptionStyle ink = menuBodyCaption();
    // Dark lettering on a pale cap: the outline is turned off and the shadow made fully
    // transparent, as the menu's body style is meant for dark panels.
    ink.top = ink.bottom = mp::pitchDeep;
    ink.outlineWidth = 0.0f;
    ink.shadow = withAlpha(mp::ink, 0.0f);
    ink.maxSize = 15;
    drawCaption(c, top.grown(-3), legend, ink);
}

// The keys that play a stroke on a desktop, in one row: the keys, each with what it does.
void drawKeyboardBand(Canvas& c, const Box& box) {
    Shape body = shape::roundedRect(box, 14);
    c.draw(shape::offset(body, 1.5f), withAlpha(mp::ink, 0.9f));
    c.draw(body, paint::vertical(box.y0, box.y1, withAlpha(mp::pitchDeep, 0.92f),
                                 withAlpha(rgb(0x041A10), 0.92f)));
    c.draw(shape::innerBorder(body, 2),
           paint::vertical(box.y0, box.y1, withAlpha(mp::goldLight, 0.75f),
                           withAlpha(mp::goldDeep, 0.5f)));

    CaptionStyle heading = menuTitleCaption();
    heading.outerStrokeWidth = 0.0f;
    heading.maxSize = 20;
    CaptionStyle label = menuBodyCaption();
    label.maxSize = 16;
    const float keyH = 30, y0 = box.center().y - keyH * 0.5f;
    // A running left edge that both lambdas below capture by reference and move on, so the order
    // of the calls is the order on the page.
    float x = box.x0 + 12;
    drawCaptionLines(c, {x, box.y0 + 6, x + 104, box.y1 - 6}, {"KEYBOARD"}, heading,
                     TextAlign::Left);
    x += 112;

    // Must be called before the label that explains the key. An empty legend draws an arrow at the
    // given angle; with a word the angle is ignored.
    auto keyAt = [&](float width, const std::string& legend, float arrow = 0.0f) {
        drawKeyCap(c, {x, y0, x + width, y0 + keyH}, legend, arrow);
        x += width + 4;
    };
    auto labelAt = [&](float width, const std::string& text) {
        drawCaptionLines(c, {x + 2, y0 - 2, x + width, y0 + keyH + 2}, {text}, label,
                         TextAlign::Left);
        x += width + 10;
    };
    constexpr float kPi = 3.14159265f;
    // Nothing checks that the row fits. In the band from 20 to 740 the keys start at x = 144 and
    // the last label ends at 716, so 24 pixels are left for longer words or another key.
    keyAt(30, "", kPi);         // left
    keyAt(30, "", 0.0f);        // right
    keyAt(30, "", -kPi * 0.5f); // up
    keyAt(30, "", kPi * 0.5f);  // down
    labelAt(44, "aim");
    keyAt(62, "SPACE");
    labelAt(132, "hit, run, stop");
    keyAt(30, "L");
    labelAt(40, "loft");
    keyAt(40, "ESC");
    labelAt(46, "back");
}

// The panel goes down first and everything else is painted over it. The two pages share this
// layout and differ in title, cards and whether the keyboard band takes a slice off the bottom.
Canvas drawHelpPage(const std::string& title, const std::array<Card, 4>& cards, bool keyboardBand) {
    Canvas c(kWidth, kHeight);
    MenuPanelLook look;
    look.fillAlpha = 0.86f;
    look.radius = 22;
    look.frameWidth = 5;
    drawMenuPanel(c, {4, 4, float(kWidth) - 4, float(kHeight) - 8}, look);

    // The tabs sit over the left of the top band; the page names itself on the right.
    CaptionStyle titleStyle = menuTitleCaption();
    drawCaption(c, {444, 22, 740, 70}, title, titleStyle);
    drawGoldRule(c, {444, 74, 740, 79}, false);

    Box grid{20, 88, float(kWidth) - 20, float(kHeight) - 24};
    const float gap = 12;
    if (keyboardBand) {
        constexpr float kBandHeight = 52;
        // Placed from the grid's full bottom edge, so it has to come before the line that shortens
        // the grid.
        drawKeyboardBand(c, {grid.x0, grid.y1 - kBandHeight, grid.x1, grid.y1});
        // Takes 64 pixels from the cards, leaving the grid 244 high instead of 308.
        grid.y1 -= kBandHeight + gap;
    }
    // Both pages get cards 354 wide; they are 116 high above the keyboard band and 148 without it.
    // Keep these sizes whole, as drawCard places its pictures on whole pixels.
    const float w = (grid.width() - gap) * 0.5f, h = (grid.height() - gap) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        // Remainder and integer division give column and row, so the cards read left to right,
        // then down: card 2 is at the bottom left.
        float x = grid.x0 + float(i % 2) * (w + gap), y = grid.y0 + float(i / 2) * (h + gap);
        drawCard(c, Box::of(x, y, w, h), cards[size_t(i)]);
    }
    return c;
}

// Two lines a card, to leave room for the keyboard's row under them.
std::array<Card, 4> battingCards() {
    return {{
        {"SWIPE TO SWING",
         {"Your swipe picks the stroke:", "up drives, across plays square."},
         diagramSwipe},
        {"TIME IT",
         {"Play as the ball reaches the", "bat: early or late, you edge."},
         diagramTiming},
        {"TAP OR JOYSTICK",
         {"Choose in Settings: tap a shot", "button, or push the joystick."},
         diagramControls},
        {"RUNNING",
         {"Tap RUN to set off, again for", "one more; STOP sends him back."},
         diagramRunning},
    }};
}

// Three lines fit here because this page has no keyboard band and its cards are 32 pixels higher.
std::array<Card, 4> bowlingCards() {
    return {{
        {"PICK THE LENGTH",
         {"Drag the marker along the", "pitch to where the ball", "should land."},
         diagramLength},
        {"SET THE PACE",
         {"Tap to stop the pace meter.", "Higher bowls faster, but the",
          "very top risks a no-ball."},
         diagramPace},
        {"ADD SPIN",
         {"Tap to stop the swinging", "arrow: left or right turns", "the ball off the pitch."},
         diagramSpin},
        {"BOWL!",
         {"Tap to send the bowler in.", "Full and straight attacks", "the stumps."},
         diagramBowl},
    }};
}

// Writes the wording out in page order, as in "heading=BOWL!;line=Tap to send the bowler in.;", so
// an edit to any line changes the string. The diagrams are functions and are not part of it:
// redrawing one leaves the string as it was.
std::string describeCards(const std::array<Card, 4>& cards) {
    Params p;
    for (const auto& card : cards) {
        p("heading", card.heading);
        for (const auto& line : card.lines)
            p("line", line);
    }
    return p.str();
}

} // namespace

void addHelpPageAssets(Registry& registry) {
    // The title and the keyboard flag appear twice, in the parameters and in the drawing call, and
    // must be changed together. The cards come from the same function in both places, so their
    // text cannot drift apart.
    registry.addImage("TEXTURES/RZ_TEX_HELP_BATTING_DETAILS", "menu_help_page@2",
                      Params()("title", "HOW TO BAT")("keyboard", true).str() +
                          describeCards(battingCards()),
                      [] { return drawHelpPage("HOW TO BAT", battingCards(), true); });
    registry.addImage("TEXTURES/RZ_TEX_HELP_BOWLING_DETAILS", "menu_help_page@1",
                      Params()("title", "HOW TO BOWL").str() + describeCards(bowlingCards()),
                      [] { return drawHelpPage("HOW TO BOWL", bowlingCards(), false); });
}

} // namespace assetgen
