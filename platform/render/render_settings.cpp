/*
 * Matches a whole sky name, ignoring case, against a fixed list; anything else, including an empty
 * name, gives nullopt so the caller can keep its current sky.
 */
#include "platform/render/render_settings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

std::optional<SkyKind> skyFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "skybox/sunny3 skybox" || lower == "day") return SkyKind::Day;
    if (lower == "skybox/starrynight skybox" || lower == "night" || lower == "starry night")
        return SkyKind::StarryNight;
    return std::nullopt;
}

} // namespace engine
