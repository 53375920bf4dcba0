/*
 * Paints a ground's textures pixel by pixel in code. Each function stands alone: it fills a
 * PixelCanvas with a base colour, draws over it in order, later paint covering earlier, and hands
 * back a texture. Grass and boards take the default wrap because they repeat, while the pitch,
 * flare and lamp faces ask for Clamp. The pitch's size and creases come from stadium_values.h, so
 * its markings follow those constants.
 */
#include "content/stadium/stadium_textures.h"

#include "platform/render/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace stadium;

engine::TexturePtr grassTexture(const glm::vec3& grass, MowingPattern pattern) {
    constexpr int size = 128, half = size / 2;
    const glm::vec4 light(grass, 1.0f);
    const glm::vec4 dark(grass * glm::vec3(0.8f, 0.84f, 0.78f), 1.0f);
    engine::PixelCanvas canvas(size, size, light);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool mownAway = false;
            switch (pattern) {
            case MowingPattern::AlongPitch: // the texture's v runs along the pitch (z)
                mownAway = x >= half;
                break;
            case MowingPattern::Checkerboard:
                mownAway = (x >= half) != (y >= half);
                break;
            case MowingPattern::Diagonal:
                // The sum wraps at the tile size, so the slanted bands meet across tile edges:
                // pixel (127, 0) gives 127 and is dark, and its neighbour in the next tile gives 0
                // and is light, just as 128 % 128 would.
                mownAway = ((x + y) % size) >= half;
                break;
            }
            if (mownAway) canvas.setPixel(x, y, dark);
        }
    canvas.addNoise(0.08f, 7);
    return canvas.toTexture("outfield grass");
}

engine::TexturePtr pitchTexture() {
    constexpr int ppu = 16; // pixels a unit
    const int w = static_cast<int>(2 * kPitchHalfWidth * ppu);
    const int h = static_cast<int>(2 * kPitchHalfLength * ppu);
    engine::PixelCanvas canvas(w, h, {0.74f, 0.68f, 0.47f, 1.0f});
    auto px = [&](float x) { return static_cast<int>(std::lround((x + kPitchHalfWidth) * ppu)); };
    // Rows count down from the +z end, so a larger z gives a smaller row: z = 33 is row 0 and z =
    // -33 is row 1056. The rectangles below therefore pass the larger z first.
    auto py = [&](float z) { return static_cast<int>(std::lround((kPitchHalfLength - z) * ppu)); };
    // Greener edges, and the bare patches where the bowlers land and the batsmen stand.
    canvas.fillRect(0, 0, px(-4.2f), h, {0.6f, 0.64f, 0.4f, 1.0f});
    canvas.fillRect(px(4.2f), 0, w, h, {0.6f, 0.64f, 0.4f, 1.0f});
    for (float end : {-1.0f, 1.0f}) {
        const float stumps = end * kStumpsZ;
        canvas.fillRect(px(-1.6f), py(stumps + 2.5f), px(1.6f), py(stumps - 2.5f),
                        {0.68f, 0.6f, 0.42f, 1.0f});
        canvas.fillRect(px(-1.8f), py(end * 14.0f + 4.0f), px(1.8f), py(end * 14.0f - 4.0f),
                        {0.71f, 0.63f, 0.44f, 1.0f});
    }
    // The noise goes on before the white is laid, so the creases stay an even colour over the
    // speckled strip.
    canvas.addNoise(0.06f, 11);
    const glm::vec4 white{0.97f, 0.97f, 0.95f, 1.0f};
    const int line = 3; // about 5 cm
    auto across = [&](float z, float halfLength) {
        canvas.fillRect(px(-halfLength), py(z) - line / 2, px(halfLength), py(z) - line / 2 + line,
                        white);
    };
    auto along = [&](float x, float z0, float z1) {
        // At the -z end z1 lies below z0, so the two are sorted to keep the top row first.
        canvas.fillRect(px(x) - line / 2, py(std::max(z0, z1)), px(x) - line / 2 + line,
                        py(std::min(z0, z1)), white);
    };
    for (float end : {-1.0f, 1.0f}) {
        const float stumps = end * kStumpsZ;
        const float popping = end * (kStumpsZ - kPoppingCrease);
        across(stumps, kReturnCreaseX);
        across(popping, kPitchHalfWidth);
        for (float x : {-kReturnCreaseX, kReturnCreaseX})
            along(x, popping, popping + end * kReturnCreaseLength);
    }
    return canvas.toTexture("pitch", engine::TextureWrap::Clamp);
}

engine::TexturePtr boardTexture(const StadiumLook& look) {
    const glm::vec4 edge{0.05f, 0.05f, 0.08f, 1.0f};
    engine::PixelCanvas canvas(256, 32, look.boardColors[0]);
    canvas.fillRect(128, 0, 256, 32, look.boardColors[1]);
    // A pale band through each panel, as the electronic boards show between adverts.
    const glm::vec4 band = glm::mix(look.boardColors[0], glm::vec4(1.0f), 0.35f);
    canvas.fillRect(0, 14, 128, 18, band);
    canvas.fillRect(128, 14, 256, 18, glm::mix(look.boardColors[1], glm::vec4(1.0f), 0.35f));
    canvas.fillRect(0, 0, 256, 2, edge);
    canvas.fillRect(0, 30, 256, 32, edge);
    return canvas.toTexture("boundary boards");
}

engine::TexturePtr flareTexture() {
    constexpr int size = 64;
    engine::PixelCanvas canvas(size, size, {1, 1, 1, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps the glow symmetric. Alpha is the squared distance
            // left to the edge: near 1 in the middle, 0.25 halfway out, and 0 in the corners,
            // where the distance passes 1 and is clamped.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            canvas.setPixel(x, y, {1.0f, 0.98f, 0.9f, fall * fall});
        }
    return canvas.toTexture("floodlight flare", engine::TextureWrap::Clamp);
}

engine::TexturePtr lampBankTexture(bool lit) {
    constexpr int width = 192, height = 112, columns = 6, rows = 4;
    const glm::vec4 housing =
        lit ? glm::vec4(0.16f, 0.17f, 0.2f, 1) : glm::vec4(0.3f, 0.31f, 0.34f, 1);
    const glm::vec4 rim =
        lit ? glm::vec4(0.75f, 0.74f, 0.68f, 1) : glm::vec4(0.5f, 0.51f, 0.53f, 1);
    const glm::vec4 glass =
        lit ? glm::vec4(1.0f, 0.99f, 0.92f, 1) : glm::vec4(0.78f, 0.8f, 0.82f, 1);
    engine::PixelCanvas canvas(width, height, housing);
    // An 8 pixel margin all round leaves 176 by 96, so cells are 29.33 by 24 and the smaller side
    // sets the radius: 9.6, with glass inside 7.68 and the rim beyond it.
    const float cellW = (width - 16.0f) / columns, cellH = (height - 16.0f) / rows;
    const float radius = std::min(cellW, cellH) * 0.4f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f - 8.0f, py = y + 0.5f - 8.0f;
            // The margin is skipped before the fmod, which keeps the sign of a negative value and
            // would begin another lamp past the last cell.
            if (px < 0 || py < 0 || px >= cellW * columns || py >= cellH * rows) continue;
            const float dx = std::fmod(px, cellW) - cellW * 0.5f;
            const float dy = std::fmod(py, cellH) - cellH * 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < radius * 0.8f)
                canvas.setPixel(x, y, glass);
            else if (d < radius)
                canvas.setPixel(x, y, rim);
        }
    return canvas.toTexture("floodlight lamps", engine::TextureWrap::Clamp);
}

} // namespace content
