#include "content/ingame/cursor_sheet.h"

#include "platform/render/pixel_canvas.h"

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
        const float outer = half * (0.62f + 0.34f * phase);
        const float width = half * 0.16f;
        const int cx = (f % columns) * cellPixels, cy = (f / columns) * cellPixels;
        for (int y = 0; y < cellPixels; ++y)
            for (int x = 0; x < cellPixels; ++x) {
                const float d = std::hypot(x + 0.5f - half, y + 0.5f - half);
                // Ring, a bright centre dot, soft edges (1 px).
                const float ring = std::clamp(width - std::abs(d - (outer - width)), 0.0f, 1.0f);
                const float dot = std::clamp(half * 0.14f - d, 0.0f, 1.0f);
                const float a = std::max(ring * (0.95f - 0.35f * phase), dot);
                if (a <= 0.0f) continue;
                canvas.setPixel(cx + x, cy + y, {1.0f, 0.86f - 0.3f * phase, 0.1f, a});
            }
    }
    return canvas.toTexture("Ball_Cursor sheet", engine::TextureWrap::Clamp);
}

} // namespace content::ingame
