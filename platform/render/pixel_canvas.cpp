/*
 * Paints into a row-by-row array of float colours and converts it to bytes only in toTexture().
 * Painting replaces pixels, alpha included, instead of blending.
 */
#include "platform/render/pixel_canvas.h"

#include <algorithm>

namespace engine {

// Sizes below one become one. The pixel array is sized from width_ and height_, so both must stay
// declared before it.
PixelCanvas::PixelCanvas(int width, int height, const glm::vec4& fill)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

// Outside the canvas this reads as transparent black, and setPixel() ignores the write.
glm::vec4 PixelCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void PixelCanvas::setPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void PixelCanvas::fillRect(int x0, int y0, int x1, int y1, const glm::vec4& color) {
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(width_, x1);
    y1 = std::min(height_, y1);
    for (int y = y0; y < y1; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0,
                    std::max(0, x1 - x0), color);
}

void PixelCanvas::addNoise(float amount, std::uint32_t seed) {
    // The added 1 keeps seed 0 from starting at zero, a state xorshift never leaves.
    std::uint32_t state = seed * 2654435761u + 1u;
    for (glm::vec4& p : pixels_) {
        // xorshift: cheap, and the same picture on every machine
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // One factor for all three channels: with amount 0.1 it lies in -0.1..0.1, so 0.5 becomes
        // 0.45 to 0.55. Alpha is kept.
        const float n = (static_cast<float>(state & 0xffffu) / 65535.0f * 2.0f - 1.0f) * amount;
        p = glm::vec4(glm::clamp(glm::vec3(p) * (1.0f + n), 0.0f, 1.0f), p.a);
    }
}

TexturePtr PixelCanvas::toTexture(const std::string& name, TextureWrap wrap) const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        for (int k = 0; k < 4; ++k)
            rgba[i * 4 + k] =
                static_cast<std::uint8_t>(std::clamp(pixels_[i][k], 0.0f, 1.0f) * 255.0f + 0.5f);
    auto texture = std::make_shared<Texture>(width_, height_, std::move(rgba), name);
    texture->setWrap(wrap);
    return texture;
}

} // namespace engine
