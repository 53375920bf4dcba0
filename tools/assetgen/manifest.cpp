/*
 * Reduces an asset's inputs to a hash and keeps a path-to-hash map as JSON, which generate
 * compares to find stale assets.
 */
#include "tools/assetgen/manifest.h"

#include "tools/assetgen/atomic_file.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace assetgen {

std::string recipeHash(const Asset& asset) {
    // FNV-1a over the fields, each closed by a zero byte so fields cannot run together.
    std::uint64_t h = 1469598103934665603ull;
    auto feed = [&](const std::string& s) {
        for (unsigned char c : s)
            h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0u) * 1099511628211ull;
    };
    // The order is part of the hash: moving or adding a field changes every result and so
    // regenerates everything.
    feed(kGeneratorVersion);
    feed(asset.extension);
    feed(asset.recipe);
    feed(asset.params);
    for (const auto& extra : asset.extraFiles)
        feed(extra);
    // Sixteen hex digits and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

Manifest Manifest::load(const std::filesystem::path& file) {
    Manifest manifest;
    std::ifstream in(file);
    if (!in) return manifest;
    // With exceptions off, bad JSON gives a discarded value that is not an object, so the next
    // check returns an empty manifest.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_object()) return manifest;
    for (const auto& [path, hash] : doc["assets"].items())
        if (hash.is_string()) manifest.entries_[path] = hash.get<std::string>();
    return manifest;
}

void Manifest::save(const std::filesystem::path& file) const {
    nlohmann::json doc;
    doc["generator"] = kGeneratorVersion;
    doc["assets"] = nlohmann::json::object();
    for (const auto& [path, hash] : entries_)
        doc["assets"][path] = hash;
    writeTextAtomically(file, doc.dump(1) + "\n");
}

// Null means unknown. The pointer leads into the map, so a later set on the same path changes the
// string behind it.
const std::string* Manifest::hashOf(const std::string& path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace assetgen
