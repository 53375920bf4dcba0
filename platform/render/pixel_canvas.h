#pragma once
// A small RGBA picture painted in code (grass, pitch markings, advert boards), turned
// into a Texture when done. Rows are stored from the top, as Texture expects.
#include "platform/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class PixelCanvas {
  public:
    PixelCanvas(int width, int height, const glm::vec4& fill = glm::vec4(0, 0, 0, 1));

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec4 pixel(int x, int y) const;
    void setPixel(int x, int y, const glm::vec4& color);
    // Pixels [x0, x1) x [y0, y1), clipped to the canvas.
    void fillRect(int x0, int y0, int x1, int y1, const glm::vec4& color);
    // Brightens or darkens every pixel by up to +-amount, from a seeded hash: grain.
    void addNoise(float amount, std::uint32_t seed);

    TexturePtr toTexture(const std::string& name, TextureWrap wrap = TextureWrap::Repeat) const;

  private:
    int width_, height_;
    std::vector<glm::vec4> pixels_;
};

} // namespace engine
