/*
 * Paints shapes, fills and other canvases into a grid of premultiplied float pixels, and converts
 * to and from straight 8-bit bytes. Fills, shape drawing and blits all end in blend, which expects
 * colour already multiplied by alpha: paint colours pass through premultiply first, while canvas
 * pixels go in as they are. The operations that return a new canvas leave their source untouched,
 * so they can be chained as shadowOf does. Shapes and paints are sampled at pixel centres, half a
 * unit in from each pixel's corner.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

glm::vec4 premultiply(Color c) {
    return glm::vec4(glm::vec3(c) * c.a, c.a);
}

// Half-open: x1 and y1 lie one past the last pixel. A box off the canvas gives an end no greater
// than its start, and the loops then do nothing.
struct PixelSpan {
    int x0, y0, x1, y1;
};

// Rounds outwards so partly touched pixels are included: x from 2.3 to 5.1 gives pixels 2 to 5.
PixelSpan clampToCanvas(const Box& b, int w, int h) {
    return {std::max(0, int(std::floor(b.x0))), std::max(0, int(std::floor(b.y0))),
            std::min(w, int(std::ceil(b.x1))), std::min(h, int(std::ceil(b.y1)))};
}

// One horizontal then vertical running-sum pass of a box blur.
void boxBlur(std::vector<glm::vec4>& px, int w, int h, int r) {
    if (r <= 0) return;
    std::vector<glm::vec4> line(std::max(w, h));
    float norm = 1.0f / float(2 * r + 1);
    auto pass = [&](int count, int length, auto index) {
        for (int i = 0; i < count; ++i) {
            // The window starts centred on element 0, with places beyond the ends repeating the
            // edge pixel. For r = 1 the first sum is p0 + p0 + p1; the next step adds p2 and drops
            // one p0, leaving p0 + p1 + p2.
            glm::vec4 sum(0.0f);
            for (int k = -r; k <= r; ++k)
                sum += px[index(i, std::clamp(k, 0, length - 1))];
            for (int j = 0; j < length; ++j) {
                // Results wait in `line` because later steps still have to subtract the unblurred
                // pixels.
                line[j] = sum * norm;
                int add = std::min(j + r + 1, length - 1);
                int drop = std::max(j - r, 0);
                sum += px[index(i, add)] - px[index(i, drop)];
            }
            for (int j = 0; j < length; ++j)
                px[index(i, j)] = line[j];
        }
    };
    pass(h, w, [w](int row, int col) { return size_t(row) * w + col; });
    pass(w, h, [w](int col, int row) { return size_t(row) * w + col; });
}

} // namespace

Canvas::Canvas(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(size_t(width_) * height_, premultiply(fill)) {}

Color Canvas::colorAt(int x, int y) const {
    glm::vec4 p = at(x, y);
    return p.a > 1e-6f ? Color(glm::vec3(p) / p.a, p.a) : Color(0.0f);
}

void Canvas::blend(int x, int y, glm::vec4 src, Blend mode) {
    glm::vec4& dst = at(x, y);
    if (mode == Blend::Add) {
        // Colour is capped at the summed alpha; a premultiplied channel above its alpha would come
        // out as a straight value over 1.
        float a = std::min(1.0f, dst.a + src.a);
        dst = glm::vec4(glm::min(glm::vec3(dst) + glm::vec3(src), glm::vec3(a)), a);
    } else {
        dst = src + dst * (1.0f - src.a);
    }
}

void Canvas::fill(const Paint& paint, float opacity, Blend mode) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color c = paint(glm::vec2(x + 0.5f, y + 0.5f));
            c.a *= opacity;
            blend(x, y, premultiply(c), mode);
        }
}

void Canvas::draw(const Shape& shape, const Paint& paint, float opacity, Blend mode) {
    // Pixels outside shape.bounds are not tested, so the bounds must enclose the whole outline.
    PixelSpan s = clampToCanvas(shape.bounds, width_, height_);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            glm::vec2 p(x + 0.5f, y + 0.5f);
            // Distance is negative inside, so coverage ramps over one pixel across the edge: -0.5
            // gives 1, 0 gives 0.5 and 0.5 gives 0.
            float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color c = paint(p);
            c.a *= coverage * opacity;
            blend(x, y, premultiply(c), mode);
        }
}

void Canvas::draw(const Shape& shape, Color color, float opacity, Blend mode) {
    draw(shape, paint::solid(color), opacity, mode);
}

void Canvas::blit(const Canvas& src, glm::ivec2 topLeft, float opacity) {
    int x0 = std::max(0, topLeft.x), y0 = std::max(0, topLeft.y);
    int x1 = std::min(width_, topLeft.x + src.width_),
        y1 = std::min(height_, topLeft.y + src.height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            blend(x, y, src.at(x - topLeft.x, y - topLeft.y) * opacity);
}

void Canvas::blitScaled(const Canvas& src, const Box& target, float opacity) {
    PixelSpan s = clampToCanvas(target, width_, height_);
    float sx = float(src.width_) / target.width();
    float sy = float(src.height_) / target.height();
    auto sample = [&](int x, int y) {
        x = std::clamp(x, 0, src.width_ - 1);
        y = std::clamp(y, 0, src.height_ - 1);
        return src.at(x, y);
    };
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            // The half-pixel shifts line up pixel centres. Enlarging 4 pixels to 8 from x0 = 0,
            // the first target pixel gives u = 0.5 * 0.5 - 0.5 = -0.25; sample() clamps index -1
            // to 0, so the edge pixel repeats.
            float u = (x + 0.5f - target.x0) * sx - 0.5f;
            float v = (y + 0.5f - target.y0) * sy - 0.5f;
            int iu = int(std::floor(u)), iv = int(std::floor(v));
            float fu = u - iu, fv = v - iv;
            glm::vec4 top = glm::mix(sample(iu, iv), sample(iu + 1, iv), fu);
            glm::vec4 bottom = glm::mix(sample(iu, iv + 1), sample(iu + 1, iv + 1), fu);
            blend(x, y, glm::mix(top, bottom, fv) * opacity);
        }
}

void Canvas::shadowOf(const Canvas& layer, glm::ivec2 topLeft, glm::vec2 offset, float blurRadius,
                      Color color) {
    // Three box passes of radius r spread alpha by 3r pixels, and the margin must hold that:
    // blurRadius 4 gives r = 2, a reach of 6 and a margin of 9.
    int margin = int(std::ceil(blurRadius * 2.0f)) + 1;
    Canvas shadow = layer.padded(margin).tinted(color).blurred(blurRadius);
    glm::ivec2 at = topLeft - glm::ivec2(margin) + glm::ivec2(glm::round(offset));
    blit(shadow, at);
}

// Scales all four channels so pixels stay premultiplied, and visits the whole canvas because
// everything outside the shape has to be erased.
void Canvas::clipTo(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float d = shape.distance(glm::vec2(x + 0.5f, y + 0.5f));
            at(x, y) *= std::clamp(0.5f - d, 0.0f, 1.0f);
        }
}

Canvas Canvas::tinted(Color color) const {
    Canvas out(width_, height_);
    glm::vec4 c = premultiply(color);
    for (size_t i = 0; i < pixels_.size(); ++i)
        out.pixels_[i] = c * pixels_[i].a;
    return out;
}

// A radius below 0.85 rounds to a box radius of 0, and the result is a plain copy.
Canvas Canvas::blurred(float radius) const {
    Canvas out = *this;
    // Three box passes of width w approximate a gaussian with sigma^2 = (w^2 - 1) / 4.
    int r = int(std::round(radius / 1.7f));
    for (int i = 0; i < 3; ++i)
        boxBlur(out.pixels_, width_, height_, r);
    return out;
}

Canvas Canvas::skewed(float slope) const {
    int grow = int(std::ceil(std::abs(slope) * float(height_) * 0.5f));
    Canvas out(width_ + 2 * grow, height_);
    float middle = float(height_) * 0.5f;
    for (int y = 0; y < height_; ++y) {
        // Adding `grow` keeps the shift from going negative. With slope 0.2 and height 10, grow is
        // 1 and row 0 moves by 0.9 + 1 = 1.9: 90% of a source pixel lands two columns to the right
        // and 10% one column.
        float shift = slope * (middle - (float(y) + 0.5f)) + float(grow);
        int whole = int(std::floor(shift));
        float part = shift - float(whole);
        // Starting at -1 pairs the first column with a transparent left neighbour, so its share of
        // the leftmost output pixel is kept.
        for (int x = -1; x < width_; ++x) {
            // Each output pixel mixes its two source neighbours: a sub-pixel shift.
            glm::vec4 left = x >= 0 ? at(x, y) : glm::vec4(0.0f);
            glm::vec4 right = x + 1 < width_ ? at(x + 1, y) : glm::vec4(0.0f);
            int ox = x + 1 + whole;
            if (ox >= 0 && ox < out.width_) out.at(ox, y) = glm::mix(right, left, part);
        }
    }
    return out;
}

Canvas Canvas::padded(int margin) const {
    Canvas out(width_ + 2 * margin, height_ + 2 * margin);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.at(x + margin, y + margin) = at(x, y);
    return out;
}

std::vector<std::uint8_t> Canvas::toRgba8() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    auto byte = [](float v) {
        return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        glm::vec4 p = pixels_[i];
        // Nearly transparent pixels become black rather than being divided by an alpha close to
        // zero.
        glm::vec3 c = p.a > 1e-6f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        out[i * 4 + 0] = byte(c.r);
        out[i * 4 + 1] = byte(c.g);
        out[i * 4 + 2] = byte(c.b);
        out[i * 4 + 3] = byte(p.a);
    }
    return out;
}

// `pitch` is the byte distance between row starts and may exceed width * 4. With a zero size
// nothing is read and the result is one transparent pixel.
Canvas Canvas::fromRgba8(int width, int height, const std::uint8_t* rgba, int pitch) {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = rgba + size_t(y) * pitch + size_t(x) * 4;
            out.at(x, y) = premultiply(Color(p[0], p[1], p[2], p[3]) / 255.0f);
        }
    return out;
}

} // namespace assetgen
