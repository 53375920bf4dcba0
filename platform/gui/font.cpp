/*
 * Turns text into positioned glyph quads. layout() looks up a cached result by hash and, on a
 * miss, has build() walk the text; build() fetches glyphs through glyph(), which rasterises a
 * character on first use and packs it into the atlas. Faces open on demand, one per pixel size,
 * from the font bytes held in memory. New glyph pixels reach the page textures in syncPages(), so
 * that has to run after layout and before drawing. trimCache() supplies the frame number that
 * layouts are stamped with.
 */
#include "platform/gui/font.h"

#include "platform/core/log.h"
#include "platform/gui/utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr std::size_t kLayoutCacheSoftLimit = 2048;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 400;

bool isBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == '\n';
}

std::uint64_t layoutKey(std::string_view text, int pixelSize, float wrapWidth) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    auto mix = [&h](std::uint64_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (char c : text)
        mix(static_cast<unsigned char>(c));
    // 0xFF does not occur in UTF-8, so it marks where the text ends and the size begins.
    mix(0xFF);
    for (int shift = 0; shift < 32; shift += 8)
        mix((static_cast<unsigned>(pixelSize) >> shift) & 0xFF);
    // Widths are keyed in quarter pixels, with negative ones as 0: 100.1 gives 400 and 100.2 gives
    // 401.
    const auto wrap = static_cast<std::uint32_t>(std::lround(std::max(0.0f, wrapWidth) * 4.0f));
    for (int shift = 0; shift < 32; shift += 8)
        mix((wrap >> shift) & 0xFF);
    return h;
}

} // namespace

std::shared_ptr<Font> Font::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    auto font = std::make_shared<Font>(Private{});
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->name_ = file.stem().string();
    if (!font->session_.ok() || font->data_.empty()) return nullptr;
    // Opening one size proves the file is a font; the rest open on first use.
    if (!font->face(20)) return nullptr;
    return font;
}

// The body runs before the members are destroyed, so the font bytes and the SDL_ttf session still
// exist while the faces close.
Font::~Font() {
    for (auto& [size, face] : faces_)
        if (face->ttf) TTF_CloseFont(face->ttf);
}

Font::Face* Font::face(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto it = faces_.find(pixelSize);
    // A size that failed to open stays in the map with a null ttf, so it is neither retried nor
    // logged again.
    if (it != faces_.end()) return it->second->ttf ? it->second.get() : nullptr;
    auto face = std::make_unique<Face>();
    // SDL reads data_ in place, so the bytes must not move or change while a face is open. The 1
    // hands rw to SDL_ttf, which frees it with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    face->ttf = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!face->ttf) {
        log::error("font ", name_, " does not open at ", pixelSize, " px: ", TTF_GetError());
    } else {
        face->metrics.ascent = static_cast<float>(TTF_FontAscent(face->ttf));
        face->metrics.descent = static_cast<float>(-TTF_FontDescent(face->ttf));
        face->metrics.height = static_cast<float>(TTF_FontHeight(face->ttf));
        face->metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(face->ttf));
    }
    Face* result = face->ttf ? face.get() : nullptr;
    faces_.emplace(pixelSize, std::move(face));
    return result;
}

FontMetrics Font::metrics(int pixelSize) {
    Face* f = face(pixelSize);
    return f ? f->metrics : FontMetrics{};
}

Font::Glyph Font::rasterise(Face& face, char32_t cp) {
    Glyph g;
    // Set before the early returns, so a glyph without ink or one that failed is cached too and
    // not tried again. Its page stays -1, which build() reads as no ink.
    g.known = true;
    if (cp == '\n') return g;
    const char32_t drawn = cp == '\t' ? U' ' : cp;
    char32_t use = drawn;
    if (!TTF_GlyphIsProvided32(face.ttf, use))
        use = TTF_GlyphIsProvided32(face.ttf, 0xFFFD) ? 0xFFFD : U'?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.ttf, use, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    // A tab is as wide as four spaces, with no tab stops: a space advance of 5 makes 20.
    g.advance = static_cast<float>(cp == '\t' ? advance * 4 : advance);
    if (isBlank(drawn)) return g;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.ttf, use, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(rendered);
        return g;
    }
    SDL_LockSurface(argb);
    auto alphaAt = [argb](int x, int y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // Trim to the ink: SDL_ttf pads the surface to the line's height and the advance.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 is still -1 when no pixel had coverage; such a glyph keeps its advance but takes no atlas
    // space.
    if (x1 >= 0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        scratch_.resize(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                scratch_[static_cast<std::size_t>(y) * w + x] = alphaAt(x0 + x, y0 + y);
        const GlyphAtlas::Slot slot = atlas_.insert(w, h, scratch_.data(), w);
        if (slot.page >= 0) {
            // The surface starts at the pen and the line's top, moved right or down only
            // when the glyph reaches left of the pen or above the ascent.
            const float startX = static_cast<float>(std::max(0, -minx));
            const float startY = static_cast<float>(std::max(0, maxy - TTF_FontAscent(face.ttf)));
            // The trimmed box relative to the pen: with minx -2 and ink from column 0, startX is 2
            // and the quad begins at -2.
            g.quad = {static_cast<float>(x0) - startX, static_cast<float>(y0) - startY,
                      static_cast<float>(w), static_cast<float>(h)};
            const float inv = 1.0f / static_cast<float>(GlyphAtlas::kPageSize);
            g.uv0 = {static_cast<float>(slot.x) * inv, static_cast<float>(slot.y) * inv};
            g.uv1 = {static_cast<float>(slot.x + w) * inv, static_cast<float>(slot.y + h) * inv};
            g.page = static_cast<std::int16_t>(slot.page);
        } else {
            log::warn("font ", name_, ": the glyph atlas is full; some text will not show");
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != rendered) SDL_FreeSurface(argb);
    SDL_FreeSurface(rendered);
    return g;
}

const Font::Glyph& Font::glyph(Face& face, char32_t cp) {
    if (cp < face.ascii.size()) {
        Glyph& g = face.ascii[cp];
        if (!g.known) g = rasterise(face, cp);
        return g;
    }
    auto it = face.others.find(cp);
    if (it == face.others.end()) it = face.others.emplace(cp, rasterise(face, cp)).first;
    return it->second;
}

// Makes one TextGlyph per decoded code point, blanks and line breaks included, then fills the
// lines in a second pass, because wrapping can still move placed glyphs to the next line.
void Font::build(TextLayout& out, Face& face, std::string_view text, float wrapWidth) {
    out.glyphs.clear();
    out.lines.clear();
    out.lineHeight = face.metrics.lineHeight;
    out.ascent = face.metrics.ascent;

    std::uint16_t line = 0;
    std::size_t lineStart = 0;  // first glyph of the current line
    std::size_t breakAfter = 0; // first glyph after the line's last blank (0: none yet)
    float pen = 0.0f;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<std::uint32_t>(pos);
        const char32_t cp = utf8::next(text, pos);
        const Glyph& g = glyph(face, cp);
        if (prev && cp != '\n')
            pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.ttf, prev, cp));
        // Blanks do not trigger a wrap, so trailing spaces may hang past the edge.
        const bool hasInk = g.page >= 0;
        // Wrap at the line's last blank: the word being written moves to a new line. A
        // word too long for a line of its own is never cut in two; it runs past the edge
        // (centred captions then overhang both sides evenly).
        if (wrapWidth > 0.0f && hasInk && breakAfter > lineStart &&
            pen + g.quad.xMax() > wrapWidth + 0.5f) {
            const std::size_t moveFrom = breakAfter;
            ++line;
            // Slides the unfinished word to the left edge: if it began at 60 and the pen is at 95,
            // its glyphs move back by 60 and the pen goes to 35. If the glyph being placed starts
            // the word, nothing is moved and the pen returns to 0.
            const float shift = moveFrom < out.glyphs.size() ? out.glyphs[moveFrom].x : pen;
            for (std::size_t i = moveFrom; i < out.glyphs.size(); ++i) {
                out.glyphs[i].x -= shift;
                out.glyphs[i].line = line;
            }
            pen -= shift;
            if (moveFrom == out.glyphs.size()) pen = 0.0f;
            lineStart = moveFrom;
            breakAfter = 0;
        }
        TextGlyph tg;
        tg.x = pen;
        tg.advance = g.advance;
        tg.quad = g.quad;
        tg.uv0 = g.uv0;
        tg.uv1 = g.uv1;
        tg.page = g.page;
        tg.line = line;
        tg.byte = byte;
        out.glyphs.push_back(tg);
        pen += g.advance;
        prev = cp;
        if (cp == '\n') {
            ++line;
            pen = 0.0f;
            prev = 0;
            lineStart = out.glyphs.size();
            breakAfter = 0;
        } else if (isBlank(cp)) {
            breakAfter = out.glyphs.size();
        }
    }

    // Even empty text has one line, and text ending in a line break gets an empty last one.
    out.lines.resize(static_cast<std::size_t>(line) + 1);
    for (std::size_t i = 0; i < out.glyphs.size(); ++i) {
        const TextGlyph& g = out.glyphs[i];
        TextLine& l = out.lines[g.line];
        if (l.glyphCount == 0) l.firstGlyph = static_cast<std::uint32_t>(i);
        ++l.glyphCount;
        const std::size_t pos = g.byte;
        std::size_t probe = pos;
        const char32_t cp = utf8::next(text, probe);
        // end counts trailing blanks and width does not: "ab " with advances 10, 10 and 5 and no
        // kerning ends at 25 but is 20 wide.
        if (cp != '\n') l.end = g.x + g.advance;
        if (!isBlank(cp)) l.width = std::max(l.width, g.x + g.advance);
    }
    out.width = 0.0f;
    for (const TextLine& l : out.lines)
        out.width = std::max(out.width, l.width);
    // Three lines with a line height of 24 and a face height of 22 make 2 * 24 + 22 = 70.
    out.height = static_cast<float>(out.lines.size() - 1) * out.lineHeight + face.metrics.height;
}

const TextLayout& Font::layout(std::string_view text, int pixelSize, float wrapWidth) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const std::uint64_t key = layoutKey(text, pixelSize, wrapWidth);
    auto it = layouts_.find(key);
    // The key is only a hash, so the stored inputs are compared as well; the quarter-pixel
    // tolerance goes with the rounding in layoutKey().
    if (it != layouts_.end() && it->second.pixelSize == pixelSize && it->second.text == text &&
        std::abs(it->second.wrapWidth - wrapWidth) < 0.25f) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    // New, or a hash collision: (re)build in place.
    TextLayout& l = layouts_[key];
    l.text.assign(text);
    l.pixelSize = pixelSize;
    l.wrapWidth = wrapWidth;
    l.lastUsed = frame_;
    if (Face* f = face(pixelSize)) {
        build(l, *f, text, wrapWidth);
    } else {
        // Without a face the result is still one empty line, so lines has an entry on both paths.
        l.glyphs.clear();
        l.lines.assign(1, TextLine{});
        l.width = l.height = l.lineHeight = l.ascent = 0.0f;
    }
    return l;
}

void Font::trimCache(std::uint64_t frame) {
    frame_ = frame;
    if (layouts_.size() <= kLayoutCacheSoftLimit) return;
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        // At frame 10 this keeps layouts last used in 9 or 10. Adding to lastUsed avoids the wrap
        // that frame - 1 would have at frame 0.
        if (it->second.lastUsed + 1 < frame)
            it = layouts_.erase(it);
        else
            ++it;
    }
}

} // namespace engine
