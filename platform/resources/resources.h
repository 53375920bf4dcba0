#pragma once
// Resources by path without extension, as the game names them ("TEXTURES/BTN_BACK_NORMAL",
// "SOUNDS/BUTTON_CLICK", "AnimationClips/HOOK"), from the generated asset folder.
// A missing resource gives none and is looked up again on the next request.
#include "platform/render/texture.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class World;

class Resources {
  public:
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    // The file for a resource path, trying each extension in turn.
    std::optional<std::filesystem::path>
    find(std::string_view path, std::initializer_list<std::string_view> extensions) const;
    bool exists(std::string_view path, std::initializer_list<std::string_view> extensions) const {
        return find(path, extensions).has_value();
    }

    // Cached by path; none when missing (nothing is cached then).
    TexturePtr texture(std::string_view path);
    std::size_t cachedTextureCount() const { return textures_.size(); }

    // Generic cache for other kinds (sounds, clips): each loader keeps what it loads
    // here so unloadUnused() can drop it.
    template <class T>
    std::shared_ptr<T> cached(const std::string& key,
                              const std::function<std::shared_ptr<T>()>& load) {
        auto it = others_.find(key);
        if (it != others_.end())
            if (auto p = std::static_pointer_cast<T>(it->second)) return p;
        std::shared_ptr<T> p = load();
        if (p) others_[key] = p;
        return p;
    }

    // Drops every cached resource nobody else holds.
    void unloadUnused();
    void clear();

    // Prefabs are registered builders: instantiate(name) builds a fresh copy.
    using PrefabBuilder = std::function<GameObject&(World&)>;
    void registerPrefab(const std::string& name, PrefabBuilder builder);
    bool hasPrefab(const std::string& name) const { return prefabs_.count(name) != 0; }
    GameObject* instantiate(const std::string& name, World& world) const;

  private:
    std::filesystem::path root_;
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, std::shared_ptr<void>> others_;
    std::map<std::string, PrefabBuilder> prefabs_;
};

} // namespace engine
