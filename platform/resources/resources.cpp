/*
 * Turns extensionless names into files under root_ and caches loaded textures by that name,
 * sharing them with callers through shared_ptr. unloadUnused() relies on those reference counts to
 * see what the cache alone still holds. Prefab builders live in their own map, which neither
 * unloadUnused() nor clear() touches.
 */
#include "platform/resources/resources.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace engine {

std::optional<std::filesystem::path>
Resources::find(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    // Resource paths are names inside the asset folder, never a way out of it.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
        return std::nullopt;
    // List order is priority: texture() gets the .png when a .jpg of the same name also exists.
    for (std::string_view ext : extensions) {
        std::filesystem::path file = root_ / (std::string(path) + std::string(ext));
        // With an error code, a failed file query counts as no match instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

TexturePtr Resources::texture(std::string_view path) {
    const std::string key(path);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    auto file = find(path, {".png", ".jpg"});
    if (!file) return nullptr;
    TexturePtr texture = Texture::load(*file);
    if (!texture) {
        log::warn("texture ", key, " could not be read");
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

void Resources::unloadUnused() {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.use_count() <= 1 ? textures_.erase(it) : std::next(it);
    for (auto it = others_.begin(); it != others_.end();)
        it = it->second.use_count() <= 1 ? others_.erase(it) : std::next(it);
}

// Textures held elsewhere survive this, but the next request for one loads a second copy.
void Resources::clear() {
    textures_.clear();
    others_.clear();
}

void Resources::registerPrefab(const std::string& name, PrefabBuilder builder) {
    prefabs_[name] = std::move(builder);
}

GameObject* Resources::instantiate(const std::string& name, World& world) const {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) return nullptr;
    return &it->second(world);
}

} // namespace engine
