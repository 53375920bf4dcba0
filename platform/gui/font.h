#pragma once
// A TrueType font over SDL_ttf. Glyphs are rasterised once per pixel size into shared
// atlas pages; layouts (single line or word-wrapped) are cached per (text, size, width),
// so drawing the same label every frame costs a hash and a lookup.
#include "platform/gui/glyph_atlas.h"
#include "platform/gui/text_layout.h"
#include "platform/gui/ttf_session.h"

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

struct FontMetrics {
    float ascent = 0.0f;     // above the baseline
    float descent = 0.0f;    // below the baseline (positive)
    float height = 0.0f;     // ascent + descent
    float lineHeight = 0.0f; // baseline to baseline
};

class Font {
    struct Private {
        explicit Private() = default;
    };

  public:
    // Only load() can name the key, so fonts are always made by it.
    explicit Font(Private) {}
    // None when the file is missing or is not a font.
    static std::shared_ptr<Font> load(const std::filesystem::path& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& name() const { return name_; }

    FontMetrics metrics(int pixelSize);
    // The reference stays valid until trimCache() drops it (never within the frame it
    // was last used in).
    const TextLayout& layout(std::string_view text, int pixelSize, float wrapWidth = 0.0f);
    glm::vec2 measure(std::string_view text, int pixelSize) {
        const TextLayout& l = layout(text, pixelSize);
        return {l.width, l.height};
    }

    std::size_t pageCount() const { return atlas_.pageCount(); }
    const TexturePtr& page(std::size_t index) const { return atlas_.texture(index); }
    // Pushes glyphs rasterised since the last call into the page textures.
    void syncPages() { atlas_.sync(); }

    // Layouts made or used from now on are stamped with `frame`; when the cache has
    // grown large, layouts not used in the previous frame or this one are dropped.
    void trimCache(std::uint64_t frame);
    std::size_t cachedLayoutCount() const { return layouts_.size(); }

  private:
    struct Glyph {
        float advance = 0.0f;
        Rect quad; // relative to (pen, line top)
        glm::vec2 uv0{0.0f}, uv1{0.0f};
        std::int16_t page = -1;
        bool known = false;
    };
    struct Face {
        _TTF_Font* ttf = nullptr;
        FontMetrics metrics;
        std::array<Glyph, 128> ascii{};
        std::unordered_map<char32_t, Glyph> others;
    };

    Face* face(int pixelSize);
    const Glyph& glyph(Face& face, char32_t codepoint);
    Glyph rasterise(Face& face, char32_t codepoint);
    void build(TextLayout& out, Face& face, std::string_view text, float wrapWidth);

    TtfSession session_; // first in, last out: the faces close before SDL_ttf stops
    std::vector<unsigned char> data_;
    std::string name_;
    std::unordered_map<int, std::unique_ptr<Face>> faces_;
    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, TextLayout> layouts_;
    std::uint64_t frame_ = 0;
    std::vector<std::uint8_t> scratch_;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace engine
