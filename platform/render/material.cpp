/*
 * Supplies creation serials, look comparison and sprite-sheet cell selection for materials.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <atomic>

namespace engine {

// The atomic counter gives concurrent callers distinct numbers, starting at 1.
std::uint64_t nextRenderSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Textures match by pointer, queues by resolved value: an opaque material with renderQueue -1
// equals one set to 2000.
bool sameLook(const Material& a, const Material& b) {
    return a.color == b.color && a.texture == b.texture && a.textureScale == b.textureScale &&
           a.textureOffset == b.textureOffset && a.lit == b.lit && a.blend == b.blend &&
           a.emissive == b.emissive && a.specular == b.specular && a.shininess == b.shininess &&
           a.doubleSided == b.doubleSided && a.fog == b.fog && a.queue() == b.queue();
}

void Material::setSpriteCell(int column, int row, int columns, int rows) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    // In a 4 x 2 sheet, cell (1, 0) gets scale (0.25, 0.5) and offset (0.25, 0.5).
    textureScale = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    // uv (0, 0) is the bottom left of the image; sheet rows count from the top.
    textureOffset = {static_cast<float>(column) * textureScale.x,
                     1.0f - static_cast<float>(row + 1) * textureScale.y};
}

} // namespace engine
