#pragma once
// A float RGBA picture that recipes draw on. Pixels are stored premultiplied so blurs
// and blends stay free of dark fringes; colours going in and out are straight.
#include "tools/assetgen/paint.h"
#include "tools/assetgen/shape.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// Over: ordinary painting. Add: light, brightening what is below without greying it.
enum class Blend { Over, Add };

class Canvas {
  public:
    Canvas(int width, int height, Color fill = Color(0.0f));

    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return Box::of(0, 0, float(width_), float(height_)); }

    // Premultiplied value of one pixel.
    const glm::vec4& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    glm::vec4& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    // Straight colour of one pixel.
    Color colorAt(int x, int y) const;

    // Paints over the whole canvas.
    void fill(const Paint& paint, float opacity = 1.0f, Blend mode = Blend::Over);
    // Paints over the inside of the shape, anti-aliased along its edge.
    void draw(const Shape& shape, const Paint& paint, float opacity = 1.0f,
              Blend mode = Blend::Over);
    void draw(const Shape& shape, Color color, float opacity = 1.0f, Blend mode = Blend::Over);

    // Composites `src` over this canvas with its top-left at `topLeft` (whole pixels).
    void blit(const Canvas& src, glm::ivec2 topLeft, float opacity = 1.0f);
    // Composites `src` resampled (bilinear) into `target`.
    void blitScaled(const Canvas& src, const Box& target, float opacity = 1.0f);
    // Composites a soft shadow cast by `layer` (placed at `topLeft`) onto this canvas.
    void shadowOf(const Canvas& layer, glm::ivec2 topLeft, glm::vec2 offset, float blurRadius,
                  Color color);

    // Keeps only what lies inside the shape (soft edge).
    void clipTo(const Shape& shape);
    // The same alpha coverage filled with one colour.
    Canvas tinted(Color color) const;
    // Gaussian-like blur (three box passes).
    Canvas blurred(float radius) const;
    // Slants the picture like italics: rows above the middle move right by `slope`
    // pixels per row. The canvas widens to keep every pixel.
    Canvas skewed(float slope) const;
    // A copy grown by `margin` transparent pixels on each side.
    Canvas padded(int margin) const;

    // Straight-alpha RGBA8, row-major, for saving.
    std::vector<std::uint8_t> toRgba8() const;
    static Canvas fromRgba8(int width, int height, const std::uint8_t* rgba, int pitch);

  private:
    void blend(int x, int y, glm::vec4 premultiplied, Blend mode = Blend::Over);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

} // namespace assetgen
