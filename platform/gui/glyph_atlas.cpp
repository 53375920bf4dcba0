/*
 * Packs glyph bitmaps left to right on shelves, opening a page when the newest one cannot take a
 * glyph. Insertion writes to the CPU copy and marks the page dirty; sync() later uploads it whole,
 * so a batch of new glyphs costs one upload per changed page.
 */
#include "platform/gui/glyph_atlas.h"

namespace engine {
namespace {
constexpr int kGap = 1; // keeps linear filtering from bleeding a neighbour in
} // namespace

GlyphAtlas::Page& GlyphAtlas::addPage() {
    Page page;
    // Coverage in alpha over white, and transparent-white gaps, so filtered edges stay clean.
    page.rgba.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    for (std::size_t i = 0; i < page.rgba.size(); i += 4)
        page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
    page.texture = std::make_shared<Texture>(kPageSize, kPageSize, std::vector<std::uint8_t>{},
                                             "glyph page " + std::to_string(pages_.size()));
    page.texture->mipmaps = false;
    page.dirty = true;
    pages_.push_back(std::move(page));
    return pages_.back();
}

// The cursor and shelfY sit just before the gap, so the glyph goes one pixel further. With the
// cursor at 500 a width of 12 needs 513 and starts a new shelf; after a shelf 20 tall, shelfY
// moves down by 21.
bool GlyphAtlas::fit(Page& page, int w, int h, int& x, int& y) {
    if (page.cursorX + w + kGap > kPageSize) { // next shelf
        page.shelfY += page.shelfHeight + kGap;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h + kGap > kPageSize) return false;
    x = page.cursorX + kGap;
    y = page.shelfY + kGap;
    page.cursorX += w + kGap;
    // The lowest shelf can still grow, as nothing lies under it yet.
    if (h > page.shelfHeight) page.shelfHeight = h;
    return true;
}

GlyphAtlas::Slot GlyphAtlas::insert(int width, int height, const std::uint8_t* coverage,
                                    int pitch) {
    // A gap on both sides leaves 510 pixels as the largest width or height.
    if (width <= 0 || height <= 0 || width + 2 * kGap > kPageSize || height + 2 * kGap > kPageSize)
        return {};
    Slot slot;
    // Only the newest page takes glyphs: older ones are full enough not to bother.
    if (pages_.empty() || !fit(pages_.back(), width, height, slot.x, slot.y)) {
        if (static_cast<int>(pages_.size()) >= kMaxPages) return {};
        if (!fit(addPage(), width, height, slot.x, slot.y)) return {};
    }
    slot.page = static_cast<int>(pages_.size()) - 1;
    Page& page = pages_.back();
    for (int row = 0; row < height; ++row) {
        std::uint8_t* dst =
            page.rgba.data() + (static_cast<std::size_t>(slot.y + row) * kPageSize + slot.x) * 4;
        const std::uint8_t* src = coverage + static_cast<std::size_t>(row) * pitch;
        // Only alpha is written; addPage() already made the colour white.
        for (int col = 0; col < width; ++col)
            dst[col * 4 + 3] = src[col];
    }
    page.dirty = true;
    return slot;
}

void GlyphAtlas::sync() {
    for (Page& page : pages_) {
        if (!page.dirty) continue;
        page.texture->update(kPageSize, kPageSize, page.rgba);
        page.dirty = false;
    }
}

} // namespace engine
