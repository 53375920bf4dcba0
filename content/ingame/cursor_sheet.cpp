#include "content/ingame/cursor_sheet.h"

#include "platform/render/pixel_canvas.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace content::ingame {

engine::TexturePtr makeCursorSheet(int columns, int rows, int cellPixels) {
    engine::PixelCanvas canvas(columns * cellPixels, rows * cellPixels, glm::vec4(0));
    const int frames = columns * rows;
    const float half = cellPixels * 0.5f;
    for (int f = 0; f < frames; ++f) {
        // One pulse over the sheet: the ring grows to the cell's edge and comes back.
        const float phase = 0.5f - 0.5f * std::cos(6.2831853f * f / frames);
        const float outer = half * (0.58f + 0.34f * phase);
        const float width = half * 0.2f;
        const float ringCentre = outer - width;
        const int cx = (f % columns) * cellPixels, cy = (f / columns) * cellPixels;
        for (int y = 0; y < cellPixels; ++y)
            for (int x = 0; x < cellPixels; ++x) {
                const float d = std::hypot(x + 0.5f - half, y + 0.5f - half);
                // A bright ring in a dark rim, so it reads on the pale strip and on grass
                // alike, seen flat from the far end; a bright centre dot. Soft 1 px edges.
                const float offRing = std::abs(d - ringCentre);
                const float ring = std::clamp(width - offRing, 0.0f, 1.0f);
                const float rim = std::clamp(width + 2.5f - offRing, 0.0f, 1.0f);
                const float dot = std::clamp(half * 0.14f - d, 0.0f, 1.0f);
                const float bright = std::max(ring, dot);
                const float a = std::max({rim * 0.8f, ring * (1.0f - 0.2f * phase), dot});
                if (a <= 0.0f) continue;
                const glm::vec3 glow{1.0f, 0.95f - 0.3f * phase, 0.15f};
                const glm::vec3 dark{0.12f, 0.08f, 0.02f};
                const glm::vec3 colour = dark + (glow - dark) * bright;
                canvas.setPixel(cx + x, cy + y, {colour, a});
            }
    }
    return canvas.toTexture("Ball_Cursor sheet", engine::TextureWrap::Clamp);
}

} // namespace content::ingame
