// Text layout: where lines break.
#include "platform/gui/font.h"

#include <gtest/gtest.h>

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST(FontLayout, WrapsAtBlanksAndNeverCutsAWord) {
    auto font = engine::Font::load(kFont);
    ASSERT_TRUE(font);
    const float settings = font->measure("SETTINGS", 30).x;

    struct Case {
        const char* text;
        float wrapWidth;
        std::size_t lines;
    };
    const Case cases[] = {
        {"SETTINGS", settings * 0.8f, 1},          // too long for the box: overhangs
        {"SETTINGS SETTINGS", settings * 1.2f, 2}, // breaks at the blank
        {"SETTINGS SETTINGS", settings * 2.5f, 1}, // fits
        {"A\nB", 0.0f, 2},                         // explicit breaks without wrapping
    };
    for (const Case& c : cases) {
        const engine::TextLayout& layout = font->layout(c.text, 30, c.wrapWidth);
        EXPECT_EQ(layout.lines.size(), c.lines) << c.text << " in " << c.wrapWidth;
    }
}

} // namespace
