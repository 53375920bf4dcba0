#pragma once
// Which object layers (0-31) touch each other: every pair does until told otherwise.
#include "platform/physics/physics_types.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
  public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    void set(int a, int b, bool collide) {
        a = clampLayer(a);
        b = clampLayer(b);
        if (collide) {
            rows_[a] |= layerBit(b);
            rows_[b] |= layerBit(a);
        } else {
            rows_[a] &= ~layerBit(b);
            rows_[b] &= ~layerBit(a);
        }
    }
    bool collides(int a, int b) const {
        return (rows_[clampLayer(a)] & layerBit(clampLayer(b))) != 0;
    }
    // The layers that layer `a` touches, as a mask.
    std::uint32_t mask(int a) const { return rows_[clampLayer(a)]; }

    static int clampLayer(int layer) { return std::clamp(layer, 0, 31); }

  private:
    std::array<std::uint32_t, 32> rows_{};
};

} // namespace engine
