#pragma once
// The texture cache: an IMAGE_TYPE id becomes the texture "TEXTURES/<member name>",
// loaded on first use. A missing texture gives none and is looked up again next time.
// Every top-level state switch empties the cache, so only the current screen's textures
// stay loaded.
#include "framework/image_type.h"
#include "platform/render/texture.h"

#include <cstddef>

class Images {
  public:
    Images() = delete;

    static engine::TexturePtr getTexture(IMAGE_TYPE IMAGE_ID);
    // Clears the cache and lets the engine drop textures nothing holds any more; an
    // empty cache is left alone.
    static void ReleaseAllImages();
    // Loaded textures held now (ids whose load failed do not count).
    static std::size_t cachedCount();
};
