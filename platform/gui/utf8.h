#pragma once
// Just enough UTF-8 for text fields and glyph lookup: decoding, counting and code-point
// offsets. Malformed bytes decode as U+FFFD one byte at a time, so nothing loops forever.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `pos` and advances `pos` past it.
char32_t next(std::string_view text, std::size_t& pos);
std::size_t length(std::string_view text);
// Byte offset of code point `index` (the size of the text when past the end).
std::size_t offsetOf(std::string_view text, std::size_t index);
void append(std::string& out, char32_t codepoint);

} // namespace engine::utf8
