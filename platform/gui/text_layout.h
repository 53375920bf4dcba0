#pragma once
// Text laid out in pixels of one font size: every code point's pen position and ink
// quad, split into lines. Positions are relative to the block's top-left corner, with
// each line starting at x = 0; alignment shifts whole lines when the text is drawn.
#include "platform/gui/rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TextGlyph {
    float x = 0.0f; // pen position before this code point, from the line's start
    float advance = 0.0f;
    Rect quad;                      // ink box, relative to (line start, line top); empty for blanks
    glm::vec2 uv0{0.0f}, uv1{0.0f}; // in the atlas page, top-left origin
    std::int16_t page = -1;         // atlas page; -1 draws nothing
    std::uint16_t line = 0;
    std::uint32_t byte = 0; // offset of the code point in the text
};

struct TextLine {
    float width = 0.0f; // ink advance without trailing blanks
    float end = 0.0f;   // pen position after the last code point (caret at the line's end)
    std::uint32_t firstGlyph = 0, glyphCount = 0;
};

struct TextLayout {
    std::string text;
    int pixelSize = 0;
    float wrapWidth = 0.0f;        // 0: lines break only at '\n'
    std::vector<TextGlyph> glyphs; // one per code point, in text order
    std::vector<TextLine> lines;   // at least one, even for empty text
    float lineHeight = 0.0f;       // baseline to baseline
    float ascent = 0.0f;
    float width = 0.0f;         // the widest line
    float height = 0.0f;        // first line's top to the last line's descent
    std::uint64_t lastUsed = 0; // the font's frame stamp, for trimming the cache
};

} // namespace engine
