#pragma once
// Remembers, per asset path, the hash of what it was generated from. An asset whose
// file exists and whose hash matches is up to date; file contents are never read.
#include "tools/assetgen/registry.h"

#include <filesystem>
#include <map>
#include <string>

namespace assetgen {

// Bump when a change to shared drawing code alters every asset.
inline constexpr const char* kGeneratorVersion = "assetgen-1";

std::string recipeHash(const Asset& asset);

class Manifest {
  public:
    static constexpr const char* kFileName = ".assetgen-manifest.json";

    // A missing or unreadable manifest loads empty: everything is regenerated.
    static Manifest load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    const std::string* hashOf(const std::string& path) const;
    void set(const std::string& path, std::string hash) { entries_[path] = std::move(hash); }

  private:
    std::map<std::string, std::string> entries_;
};

} // namespace assetgen
