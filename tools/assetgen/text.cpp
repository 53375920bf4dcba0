/*
 * Turns a string into a composited caption image and places it in a box. drawCaption first asks
 * fitCaptionSize for a size, then has renderCaption build the layers, and finally blits the result
 * so that its ink is centred. Both steps get coverage masks from one process-wide FontLibrary, and
 * only renderMask holds its lock. Stroke widths, shadow offset and blur are fractions of the font
 * size, so they are worked out again for each size.
 */
#include "tools/assetgen/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace assetgen {
namespace {

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// Owns TTF's global state and the opened fonts; one lock guards both.
class FontLibrary {
  public:
    // If TTF_Init fails, the constructor throws and the static stays uninitialised, so the next
    // call tries again.
    static FontLibrary& instance() {
        static FontLibrary library;
        return library;
    }

    // White-on-transparent mask of `text`, grown by `outline` pixels on each side.
    Canvas renderMask(const std::string& path, int size, int outline, std::string_view text) {
        // Held through rendering because the cached font is shared: another thread could otherwise
        // change its outline between setting and use.
        std::lock_guard lock(mutex_);
        TTF_Font* font = open(path, size);
        // Set on every call, even for 0, since the font keeps the outline of its previous use.
        TTF_SetFontOutline(font, outline);
        // A string_view need not end in a null, which the C call requires.
        std::string utf8(text);
        SDL_Surface* raw =
            TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
        // RGBA32 fixes the byte order as R, G, B, A on any endianness, matching what fromRgba8 is
        // given.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
        SDL_FreeSurface(raw);
        if (!surface)
            throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
        SDL_LockSurface(surface.get());
        Canvas mask =
            Canvas::fromRgba8(surface->w, surface->h,
                              static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
        SDL_UnlockSurface(surface.get());
        return mask;
    }

  private:
    FontLibrary() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    ~FontLibrary() {
        // Members are destroyed after this body, so the fonts must be closed here, before
        // TTF_Quit.
        fonts_.clear();
        TTF_Quit();
    }

    // The caller must hold mutex_. The returned pointer stays owned by fonts_, which keeps each
    // path and size pair open until shutdown.
    TTF_Font* open(const std::string& path, int size) {
        auto key = std::make_pair(path, size);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second.get();
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
        fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
        return font;
    }

    std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

// Half-open bounds: a single inked pixel at (3, 5) gives 3, 5, 4, 6. A mask without ink gives a
// default Box.
Box inkBounds(const Canvas& mask) {
    int x0 = mask.width(), y0 = mask.height(), x1 = 0, y1 = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y).a > 0.03f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0) return Box{};
    return Box{float(x0), float(y0), float(x1), float(y1)};
}

// A requested stroke never rounds away: 0.07 at size 64 gives 4 pixels, and at size 4 it gives 1
// instead of 0.
int strokePixels(float fraction, int size) {
    return fraction > 0 ? std::max(1, int(std::lround(fraction * size))) : 0;
}

} // namespace

CaptionLayer renderCaption(std::string_view text, int size, const CaptionStyle& style) {
    FontLibrary& fonts = FontLibrary::instance();
    int outline = strokePixels(style.outlineWidth, size);
    int outer = outline + strokePixels(style.outerStrokeWidth, size);
    Canvas fillMask = fonts.renderMask(style.font, size, 0, text);
    Canvas outlineMask = outline ? fonts.renderMask(style.font, size, outline, text) : fillMask;
    Canvas outerMask =
        outer > outline ? fonts.renderMask(style.font, size, outer, text) : outlineMask;

    glm::vec2 shadowOffset = style.shadowOffset * float(size);
    float blur = style.shadowBlur * float(size);
    // Leaves room for the blur and the offset on every side. At size 100 the default style has
    // blur 3 and offset 6, so the margin is 12 + 2 = 14.
    int margin =
        int(std::ceil(blur * 2.0f + std::max(std::abs(shadowOffset.x), std::abs(shadowOffset.y)))) +
        2;
    int width = outerMask.width() + 2 * margin;
    int height = outerMask.height() + 2 * margin;
    Canvas layer(width, height);
    glm::ivec2 outerAt(margin);
    // Each mask is larger than the fill by its own stroke on every side, so smaller ones are
    // shifted inwards to line up. With outline 4 and outer 7, the outline moves by 3 and the fill
    // by 7.
    glm::ivec2 outlineAt = outerAt + glm::ivec2(outer - outline);
    glm::ivec2 fillAt = outerAt + glm::ivec2(outer);

    // Painted back to front: shadow, outer stroke, outline, then fill.
    if (style.shadow.a > 0)
        layer.shadowOf(outerMask, outerAt, shadowOffset, std::max(blur, 0.5f), style.shadow);
    if (outer > outline) layer.blit(outerMask.tinted(style.outerStroke), outerAt);
    if (outline > 0) layer.blit(outlineMask.tinted(style.outline), outlineAt);

    // The gradient spans the inked rows, not the full mask height, so empty rows use up none of
    // it.
    Box fillInk = inkBounds(fillMask);
    Paint fill = paint::vertical(fillInk.y0, fillInk.y1, style.top, style.bottom);
    Canvas painted(fillMask.width(), fillMask.height());
    for (int y = 0; y < fillMask.height(); ++y)
        for (int x = 0; x < fillMask.width(); ++x) {
            float coverage = fillMask.at(x, y).a;
            if (coverage <= 0) continue;
            Color c = fill(glm::vec2(x + 0.5f, y + 0.5f));
            // Colour is premultiplied by its alpha, then all four channels are scaled by coverage.
            painted.at(x, y) = glm::vec4(glm::vec3(c) * c.a, c.a) * coverage;
        }
    layer.blit(painted, fillAt);

    Box ink = inkBounds(outerMask).moved(glm::vec2(outerAt));
    if (style.skew != 0.0f) {
        Canvas slanted = layer.skewed(style.skew);
        // The extra width is split evenly between left and right, so old x positions move by half.
        // The ink also leans out on both sides: skew 0.2 on 50 pixels of height adds 5 to each.
        float grow = float(slanted.width() - layer.width()) * 0.5f;
        float lean = std::abs(style.skew) * ink.height() * 0.5f;
        ink = Box{ink.x0 + grow - lean, ink.y0, ink.x1 + grow + lean, ink.y1};
        return {std::move(slanted), ink};
    }
    return {std::move(layer), ink};
}

// Measures at a probe size, scales linearly, then steps down. Ink of 128 by 40 in a box of 256 by
// 60 scales by 1.5, so the search starts at 96.
int fitCaptionSize(std::string_view text, const Box& box, const CaptionStyle& style) {
    constexpr int probe = 64;
    FontLibrary& fonts = FontLibrary::instance();
    auto inkOf = [&](int size) {
        int stroke =
            strokePixels(style.outlineWidth, size) + strokePixels(style.outerStrokeWidth, size);
        Box ink = inkBounds(fonts.renderMask(style.font, size, stroke, text));
        ink.x1 += std::abs(style.skew) * ink.height(); // the slant widens the caption
        return ink;
    };
    Box probed = inkOf(probe);
    // Text without ink, such as spaces, has no width to divide by, so the box height decides.
    if (probed.width() <= 0) return std::min(style.maxSize, int(box.height()));
    float scale = std::min(box.width() / probed.width(), box.height() / probed.height());
    // style.maxSize must be at least 4, or the clamp is undefined.
    int size = std::clamp(int(probe * scale), 4, style.maxSize);
    // Rounded strokes and glyph shapes don't scale exactly, so the estimate is measured again.
    // Size 4 is accepted even if it overflows the box.
    while (size > 4) {
        Box ink = inkOf(size);
        if (ink.width() <= box.width() && ink.height() <= box.height()) break;
        --size;
    }
    return size;
}

int drawCaption(Canvas& target, const Box& box, std::string_view text, const CaptionStyle& style) {
    if (text.empty()) return 0;
    int size = fitCaptionSize(text, box, style);
    CaptionLayer caption = renderCaption(text, size, style);
    // Centring the ink rather than the image keeps the shadow margin from shifting the letters.
    glm::vec2 at = box.center() - caption.ink.center();
    target.blit(caption.image, glm::ivec2(glm::round(at)));
    return size;
}

} // namespace assetgen
