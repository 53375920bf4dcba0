#pragma once
// What the settings store keeps in memory: one typed value per key.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine::prefs_detail {

using Value = std::variant<std::int32_t, float, std::string>;

// Lets the maps be searched with a string_view key without building a std::string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// Everything changed since the last commit. A key in `keys` that has no value in the map
// was deleted; `clearAll` means every row on disk goes before `keys` are written.
struct PendingChanges {
    bool clearAll = false;
    KeySet keys;

    bool empty() const { return !clearAll && keys.empty(); }
};

} // namespace engine::prefs_detail
