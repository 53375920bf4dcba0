#include "framework/images.h"

#include "platform/app/engine.h"

#include <map>
#include <string>

namespace {
std::map<IMAGE_TYPE, engine::TexturePtr>& imageCache() {
    static std::map<IMAGE_TYPE, engine::TexturePtr> cache;
    return cache;
}
} // namespace

engine::TexturePtr Images::getTexture(IMAGE_TYPE IMAGE_ID) {
    auto& cache = imageCache();
    if (auto it = cache.find(IMAGE_ID); it != cache.end() && it->second) return it->second;
    engine::Engine* e = engine::Engine::current();
    if (!e) return nullptr;
    engine::TexturePtr texture =
        e->resources.texture(std::string("TEXTURES/") + imageTypeName(IMAGE_ID));
    // Screen pictures are drawn at about their own size: a mip chain would only add its
    // build time (the software GL compiles a shader for it) to the first frame.
    if (texture) texture->mipmaps = false;
    cache[IMAGE_ID] = texture; // a stored none is replaced on the next request
    return texture;
}

namespace {
// An engine that ends takes its textures with it.
const bool kResetAtEnd = engine::Engine::resetAtEnd(&Images::ReleaseAllImages);
} // namespace

void Images::ReleaseAllImages() {
    auto& cache = imageCache();
    if (cache.empty()) return;
    cache.clear();
    if (engine::Engine* e = engine::Engine::current()) e->resources.unloadUnused();
}

std::size_t Images::cachedCount() {
    std::size_t loaded = 0;
    for (const auto& [id, texture] : imageCache())
        if (texture) ++loaded;
    return loaded;
}
