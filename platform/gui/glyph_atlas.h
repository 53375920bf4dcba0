#pragma once
// Pages of rasterised glyphs, packed on shelves. Pixels are kept on the CPU (white with
// coverage in alpha) and pushed to each page's texture only when new glyphs arrived.
#include "platform/render/texture.h"

#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas {
  public:
    static constexpr int kPageSize = 512;
    static constexpr int kMaxPages = 16;

    struct Slot {
        int page = -1;
        int x = 0, y = 0;
    };

    // Copies a `width` x `height` coverage bitmap (one byte per pixel, rows `pitch`
    // apart) into a free spot; page -1 when the glyph is too big or every page is full.
    Slot insert(int width, int height, const std::uint8_t* coverage, int pitch);

    std::size_t pageCount() const { return pages_.size(); }
    const TexturePtr& texture(std::size_t page) const { return pages_[page].texture; }
    // Uploads the pages that changed since the last call (to their Texture objects; the
    // GL copy follows on the next bind).
    void sync();

  private:
    struct Page {
        std::vector<std::uint8_t> rgba;
        TexturePtr texture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        bool dirty = false;
    };
    bool fit(Page& page, int w, int h, int& x, int& y);
    Page& addPage();

    std::vector<Page> pages_;
};

} // namespace engine
