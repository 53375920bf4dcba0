// Recording what the repaint pass draws, ordering it by depth, and drawing it with the
// sprite batch.
#include "platform/app/engine.h"
#include "platform/gui/font.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// The rect of an image of this shape fitted inside `area`, centred.
Rect fitted(const Rect& area, const Texture& texture) {
    // A texture with no size or an area with no room gives back the area unchanged, which also
    // keeps the divisions below away from zero.
    if (texture.width() <= 0 || texture.height() <= 0 || area.empty()) return area;
    const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    // Tries the full width first and falls back to the full height when the result is too tall. A
    // 200x100 image in a 100x100 area has aspect 2, so it becomes 100x50 and sits 25 down; a
    // 100x200 image would come out 200 high, so it becomes 50x100, 25 in from the left.
    float w = area.width, h = area.width / aspect;
    if (h > area.height) h = area.height, w = area.height * aspect;
    return {area.x + (area.width - w) * 0.5f, area.y + (area.height - h) * 0.5f, w, h};
}

// A clip at least as large as the screen cuts nothing off, so drawRecords can drop it instead of
// setting it.
bool coversScreen(const Rect& clip, int width, int height) {
    return clip.x <= 0.0f && clip.y <= 0.0f && clip.xMax() >= static_cast<float>(width) &&
           clip.yMax() >= static_cast<float>(height);
}

SpriteClip toSpriteClip(const Rect& clip) {
    // Rounds outwards, so a pixel the clip covers in part stays visible: x 10.4 with width 20.2
    // runs from 10 to ceil(30.6) = 31, a width of 21.
    const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    const int x1 = static_cast<int>(std::ceil(clip.xMax())),
              y1 = static_cast<int>(std::ceil(clip.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Nine quads: the corners keep their size, the edges stretch one way, the middle both.
void drawNineSlice(SpriteBatch& batch, const GuiRecord& r) {
    Texture& tex = *r.texture;
    const Rect& s = r.cmd.screenRect;
    // At least 1, as the border fractions below divide by it.
    const float tw = static_cast<float>(std::max(1, tex.width()));
    const float th = static_cast<float>(std::max(1, tex.height()));
    // Border sizes are in texture pixels; the scale captured when the record was made turns them
    // into screen pixels.
    float l = r.border.left * r.borderScale.x, rt = r.border.right * r.borderScale.x;
    float t = r.border.top * r.borderScale.y, b = r.border.bottom * r.borderScale.y;
    // A rect smaller than its borders squeezes them evenly.
    if (l + rt > s.width && l + rt > 0.0f) {
        // With 20 on both sides of a 30 wide rect, k is 0.75: each side becomes 15 and the middle
        // column has no width left.
        const float k = s.width / (l + rt);
        l *= k, rt *= k;
    }
    if (t + b > s.height && t + b > 0.0f) {
        const float k = s.height / (t + b);
        t *= k, b *= k;
    }
    const float xs[4] = {s.x, s.x + l, s.xMax() - rt, s.xMax()};
    const float ys[4] = {s.y, s.y + t, s.yMax() - b, s.yMax()};
    // Texture fractions come from the unscaled border, so a corner shows the same texels however
    // far it was scaled or squeezed. A border of 8 on a 64 wide texture cuts at 0.125 and 0.875.
    // The whole texture is used; the record's uv0 and uv1 play no part here.
    const float us[4] = {0.0f, r.border.left / tw, 1.0f - r.border.right / tw, 1.0f};
    const float vs[4] = {0.0f, r.border.top / th, 1.0f - r.border.bottom / th, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const glm::vec2 size{xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skips the cells that a zero border or a fully squeezed middle leaves without area.
            if (size.x <= 0.0f || size.y <= 0.0f) continue;
            batch.draw(tex, {xs[col], ys[row]}, size, {us[col], vs[row]},
                       {us[col + 1], vs[row + 1]}, r.cmd.color, r.blend);
        }
}

void drawText(SpriteBatch& batch, const GuiRecord& r, Texture& white) {
    const TextLayout& l = *r.layout;
    for (const TextGlyph& g : l.glyphs) {
        // A negative page means there is no atlas page to draw from; it has to be skipped before
        // the cast to an unsigned index below.
        if (g.page < 0) continue;
        const TextLine& line = l.lines[g.line];
        // Lines are aligned one by one within alignWidth, not as a block: an 80 wide line in 200
        // with alignX 0.5 starts 60 in. Rounding puts the line's start on a whole pixel.
        const float lineX = std::round(r.origin.x + (r.alignWidth - line.width) * r.alignX);
        const glm::vec2 pos{lineX + g.x + g.quad.x,
                            r.origin.y + static_cast<float>(g.line) * l.lineHeight + g.quad.y};
        batch.draw(*r.font->page(static_cast<std::size_t>(g.page)), pos, g.quad.size(), g.uv0,
                   g.uv1, r.cmd.color);
    }
    if (r.caretX >= 0.0f) {
        // Needs a layout with at least one line, also when the text is empty.
        const TextLine& last = l.lines.back();
        const float lineX = std::round(r.origin.x + (r.alignWidth - last.width) * r.alignX);
        const float top = r.origin.y + static_cast<float>(l.lines.size() - 1) * l.lineHeight;
        // The caret is the white texture stretched to 8% of the line height, but no thinner than
        // one pixel: 2.4 wide for a line of 30, 1 for a line of 10.
        batch.draw(white, {lineX + r.caretX, top},
                   {std::max(1.0f, l.lineHeight * 0.08f), l.lineHeight}, glm::vec2(0.0f),
                   glm::vec2(1.0f), r.cmd.color);
    }
}

// The one texture a record draws with; none when it needs several (text across atlas
// pages, or with a caret), so it is never moved.
const Texture* batchKey(const GuiRecord& r) {
    if (r.cmd.kind != GuiDrawCommand::Kind::Text) return r.texture.get();
    // The caret uses the white texture besides the glyph page, so such a record has no single key.
    if (!r.layout || !r.font || r.caretX >= 0.0f) return nullptr;
    int page = -1;
    for (const TextGlyph& g : r.layout->glyphs) {
        if (g.page < 0) continue;
        if (page < 0)
            page = g.page;
        else if (g.page != page)
            return nullptr;
    }
    return page < 0 ? nullptr : r.font->page(static_cast<std::size_t>(page)).get();
}

// Ink can reach a pixel or two past a text box (overhanging glyphs).
Rect inflated(const Rect& r) {
    return {r.x - 2.0f, r.y - 2.0f, r.width + 4.0f, r.height + 4.0f};
}

} // namespace

// Hands out the next record slot, or null outside the repaint pass. The pointer holds until the
// next call, which may grow the vector and move the records.
GuiRecord* GuiOps::record(Gui& g, GuiDrawCommand::Kind kind, const Rect& screen) {
    if (!g.isRepaint()) return nullptr;
    Gui::Impl& im = *g.impl_;
    // recordCount, not records.size(), says how many records are live. Slots past it are leftovers
    // kept for reuse, so the fields below must be reset or an earlier draw's values would show
    // through.
    if (im.recordCount == im.records.size()) im.records.emplace_back();
    GuiRecord& r = im.records[im.recordCount];
    r.cmd.kind = kind;
    r.cmd.screenRect = screen;
    // Clip, depth and border scale are copied now, because groups, depth and matrix may differ by
    // the time the records are drawn. The clip stack must not be empty here.
    r.cmd.clip = im.clips.back().clip;
    r.cmd.texture = nullptr;
    r.cmd.text.clear();
    r.cmd.fontSize = 0;
    r.cmd.anchor = TextAnchor::UpperLeft;
    r.cmd.color = glm::vec4(1.0f);
    r.cmd.depth = g.depth;
    // Unique within the pass, which finishRepaint relies on to break ties in depth.
    r.cmd.order = static_cast<int>(im.recordCount);
    r.texture.reset();
    r.uv0 = glm::vec2(0.0f);
    r.uv1 = glm::vec2(1.0f);
    r.blend = SpriteBlend::Straight;
    r.border = {};
    r.borderScale = matrixScale(g);
    r.font.reset();
    r.layout = nullptr;
    r.caretX = -1.0f;
    ++im.recordCount;
    return &r;
}

void GuiOps::recordTexture(Gui& g, const Rect& screen, const TexturePtr& texture, glm::vec2 uv0,
                           glm::vec2 uv1, SpriteBlend blend, const glm::vec4& color,
                           const RectOffset& border) {
    if (!texture || screen.empty()) return;
    GuiRecord* r = record(g, GuiDrawCommand::Kind::Texture, screen);
    if (!r) return;
    r->texture = texture;
    r->cmd.texture = texture.get();
    r->cmd.color = tint(g, color);
    r->uv0 = uv0;
    r->uv1 = uv1;
    r->blend = blend;
    r->border = border;
}

void GuiOps::recordText(Gui& g, const Rect& localContent, std::string_view text,
                        const GuiStyle& style, const glm::vec4& color, int caretByte) {
    // Empty text is still recorded when a caret is wanted, so an empty field with focus can show
    // one.
    if (!g.isRepaint() || (text.empty() && caretByte < 0)) return;
    std::shared_ptr<Font> font = fontFor(g, style);
    if (!font) return;
    const int pixels = fontPixels(g, style);
    const Rect sr = toScreen(g, localContent);
    // The layout is made in screen pixels, at the pixel font size and against the transformed
    // rect, so nothing is scaled when it is drawn. A width of 0 is passed when the style does not
    // wrap.
    const TextLayout& layout = font->layout(text, pixels, style.wordWrap ? sr.width : 0.0f);
    const glm::vec2 frac = anchorFraction(style.alignment);
    // Places the text block as a whole: 24 high text in a 40 high rect with fraction 0.5 starts 8
    // down.
    const float top = std::round(sr.y + (sr.height - layout.height) * frac.y);
    // Used for the reported screenRect alone; drawText aligns from origin and alignWidth instead.
    const float left = std::round(sr.x + (sr.width - layout.width) * frac.x);
    GuiRecord* r =
        record(g, GuiDrawCommand::Kind::Text, Rect(left, top, layout.width, layout.height));
    if (!r) return;
    r->cmd.text.assign(text);
    r->cmd.fontSize = style.fontSize > 0 ? style.fontSize : g.skin().fontSize;
    r->cmd.anchor = style.alignment;
    r->cmd.color = tint(g, color);
    r->font = font;
    // Points at a layout the font owns, so the record holds the font as well, and the layout must
    // survive until the records have been drawn.
    r->layout = &layout;
    r->origin = {sr.x, top};
    r->alignWidth = sr.width;
    r->alignX = frac.x;
    if (caretByte >= 0) r->caretX = layout.lines.back().end;
    Gui::Impl& im = *g.impl_;
    // Lists a font once however many texts use it, so its pages are synced and its cache trimmed
    // once.
    if (std::find(im.fontsUsed.begin(), im.fontsUsed.end(), font.get()) == im.fontsUsed.end())
        im.fontsUsed.push_back(font.get());
}

void GuiOps::drawStyled(Gui& g, const Rect& local, std::string_view text, const TexturePtr& image,
                        const GuiStyle& style, bool on, bool pressed) {
    if (!g.isRepaint()) return;
    const GuiStyleState& state = style.state(on, pressed);
    // Background, image and text are recorded in this order at one depth, so call order puts the
    // text on top.
    if (state.background)
        recordTexture(g, toScreen(g, local), state.background, glm::vec2(0.0f), glm::vec2(1.0f),
                      SpriteBlend::Straight, glm::vec4(1.0f), style.border);
    const Rect content = style.padding.shrink(local);
    // The image is fitted after the change to screen pixels, so it keeps its shape even under a
    // matrix that scales the two axes differently.
    if (image)
        recordTexture(g, fitted(toScreen(g, content), *image), image, glm::vec2(0.0f),
                      glm::vec2(1.0f), SpriteBlend::Straight, style.imageColor);
    if (!text.empty() && state.textColor.a > 0.0f)
        recordText(g, content, text, style, state.textColor);
}

namespace {

// FNV-1a over everything that decides a record's pixels: two repaints with the same
// fingerprint put the same picture on screen.
class Fingerprint {
  public:
    // Hashes the raw bytes, so use it for types without padding, whose bytes could differ between
    // equal values. Strings take the overload below, and rects go field by field through addRect.
    template <class T> void add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    void add(const std::string& text) {
        // The length goes in first, so neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        add(text.size());
        for (unsigned char c : text)
            hash_ = (hash_ ^ c) * 0x100000001b3ull;
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addRect(Fingerprint& f, const Rect& r) {
    f.add(r.x);
    f.add(r.y);
    f.add(r.width);
    f.add(r.height);
}

} // namespace

// Walks `sorted`, so finishRepaint must have filled it for these records. Draw order is part of
// the hash: swapping two overlapping records changes it.
std::uint64_t GuiOps::pictureFingerprint(const Gui::Impl& im) {
    Fingerprint f;
    f.add(im.sorted.size());
    for (std::uint32_t index : im.sorted) {
        const GuiRecord& r = im.records[index];
        f.add(static_cast<int>(r.cmd.kind));
        addRect(f, r.cmd.screenRect);
        addRect(f, r.cmd.clip);
        f.add(r.cmd.color);
        f.add(r.cmd.text);
        f.add(r.cmd.fontSize);
        f.add(static_cast<int>(r.cmd.anchor));
        f.add(r.texture.get());
        // The version joins the pointer, so the same texture object with a new version number
        // counts as a change.
        f.add(r.texture ? r.texture->version() : 0u);
        f.add(r.uv0);
        f.add(r.uv1);
        f.add(static_cast<int>(r.blend));
        f.add(r.border.left);
        f.add(r.border.right);
        f.add(r.border.top);
        f.add(r.border.bottom);
        f.add(r.font.get());
        f.add(r.origin);
        f.add(r.alignWidth);
        f.add(r.alignX);
        f.add(r.caretX);
    }
    return f.value();
}

void GuiOps::finishRepaint(Gui& g) {
    Gui::Impl& im = *g.impl_;
    const std::size_t n = im.recordCount;
    // Deeper first, so lower depths land on top; call order breaks ties (order is unique,
    // so the plain sort is stable here and needs no buffer).
    im.sorted.resize(n);
    std::iota(im.sorted.begin(), im.sorted.end(), 0u);
    std::sort(im.sorted.begin(), im.sorted.end(), [&im](std::uint32_t a, std::uint32_t b) {
        const GuiDrawCommand& ca = im.records[a].cmd;
        const GuiDrawCommand& cb = im.records[b].cmd;
        return ca.depth != cb.depth ? ca.depth > cb.depth : ca.order < cb.order;
    });
    // The public copy is made whether or not anything gets drawn, so lastRepaint() also works
    // without a window.
    g.lastRepaint_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        g.lastRepaint_[i] = im.records[im.sorted[i]].cmd;

    g.lastDrawCalls_ = 0;
    // A frame the engine does not draw submits nothing; the records stay for a late draw.
    const bool drawing = g.engine_.hasWindow() && g.engine_.drawing();
    const std::uint64_t fingerprint = drawing ? pictureFingerprint(im) : 0;
    // Compares with the picture last drawn, not the last recorded: a pass that does not draw
    // leaves drawnFingerprint_ alone.
    g.kept_ = drawing && g.keepAllowed_ && g.drawnOnce_ && fingerprint == g.drawnFingerprint_;
    if (drawing && !g.kept_) {
        // An empty pass submits nothing, but its fingerprint is still stored below.
        if (n > 0) drawRecords(g);
        g.drawnFingerprint_ = fingerprint;
        g.drawnOnce_ = true;
    }
    // Layouts this frame did not use may go now; the ones it used are stamped and stay.
    for (Font* f : im.fontsUsed)
        f->trimCache(g.engine_.time.frameCount + 1);
}

// The batch's order is the depth order, except that a later quad with the texture and
// clip of the one just drawn may go straight after it when nothing it jumps over
// overlaps it: the picture is the same and the run stays one draw call (a menu's
// button faces, then all its labels).
void GuiOps::planBatches(Gui& g) {
    // Limits how far ahead a run may look, as each record reached is tested against the skipped
    // areas.
    constexpr std::size_t kLookahead = 96;
    Gui::Impl& im = *g.impl_;
    const std::size_t n = im.sorted.size();
    im.drawOrder.clear();
    im.taken.assign(n, 0);
    im.batchKeys.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        im.batchKeys[i] = batchKey(im.records[im.sorted[i]]);
    for (std::size_t i = 0; i < n; ++i) {
        if (im.taken[i]) continue;
        im.taken[i] = 1;
        im.drawOrder.push_back(im.sorted[i]);
        const Texture* key = im.batchKeys[i];
        // A record without a single texture is drawn in its place and starts no run.
        if (!key) continue;
        const Rect& clip = im.records[im.sorted[i]].cmd.clip;
        im.skipped.clear();
        for (std::size_t j = i + 1; j < n && j <= i + kLookahead; ++j) {
            // Already placed in an earlier run and so drawn before this one; it cannot be jumped
            // over and need not count as skipped.
            if (im.taken[j]) continue;
            const GuiRecord& r = im.records[im.sorted[j]];
            // Both sides of the overlap test are grown by 2 pixels, so records less than 4 apart
            // count as overlapping.
            const Rect area = inflated(r.cmd.screenRect);
            // For face A, label A, face B, label B with the labels on one font page: label A is
            // skipped, face B joins face A if it stays clear of label A, and label B later joins
            // label A. Two runs remain instead of four.
            bool free = im.batchKeys[j] == key && r.cmd.clip == clip;
            for (const Rect& s : im.skipped)
                if (free && s.overlaps(area)) free = false;
            if (free) {
                im.taken[j] = 1;
                im.drawOrder.push_back(im.sorted[j]);
            } else {
                // A record left behind blocks later ones too, even if its texture matches, since
                // jumping over it could change what lies on top.
                im.skipped.push_back(area);
            }
        }
    }
}

void Gui::drawLastRepaint() {
    // Works from the records and the sorted order the last repaint left behind, so call it before
    // another repaint pass starts recording.
    if (!engine_.hasWindow() || impl_->recordCount == 0) return;
    GuiOps::drawRecords(*this);
    // Remembers this picture as the one on screen, so the next repaint can be kept if it matches.
    drawnFingerprint_ = GuiOps::pictureFingerprint(*impl_);
    drawnOnce_ = true;
}

void GuiOps::drawRecords(Gui& g) {
    Gui::Impl& im = *g.impl_;
    if (!im.batch) im.batch = std::make_unique<SpriteBatch>();
    // Comes before the batch opens and any glyph quad refers to a page.
    for (Font* f : im.fontsUsed)
        f->syncPages();
    const int w = g.engine_.screenWidth(), h = g.engine_.screenHeight();
    SpriteBatch& batch = *im.batch;
    if (!batch.begin(w, h)) return;
    planBatches(g);
    for (std::uint32_t index : im.drawOrder) {
        const GuiRecord& r = im.records[index];
        // The clip is set or cleared for each record, so none carries over from the one before.
        if (coversScreen(r.cmd.clip, w, h))
            batch.clearClip();
        else
            batch.setClip(toSpriteClip(r.cmd.clip));
        if (r.cmd.kind == GuiDrawCommand::Kind::Text) {
            if (r.layout && r.font) drawText(batch, r, *im.white);
        } else if (r.texture) {
            // Without a border one quad with the record's own uv range is enough; with one, the
            // texture is cut into nine.
            if (r.border.zero()) {
                batch.draw(*r.texture, r.cmd.screenRect.position(), r.cmd.screenRect.size(), r.uv0,
                           r.uv1, r.cmd.color, r.blend);
            } else {
                drawNineSlice(batch, r);
            }
        }
    }
    batch.end();
    g.lastDrawCalls_ = batch.drawCalls();
}

} // namespace engine
