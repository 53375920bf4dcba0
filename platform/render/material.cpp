#include "platform/render/material.h"

#include <algorithm>
#include <atomic>

namespace engine {

std::uint64_t nextRenderSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Material::setSpriteCell(int column, int row, int columns, int rows) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    textureScale = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    // uv (0, 0) is the bottom left of the image; sheet rows count from the top.
    textureOffset = {static_cast<float>(column) * textureScale.x,
                     1.0f - static_cast<float>(row + 1) * textureScale.y};
}

} // namespace engine
