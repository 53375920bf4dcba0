#include "platform/app/command_line_paths.h"

#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Every generated asset folder holds the GUI's skin; a folder without it is some other one.
constexpr const char* assetMarker = "FontSkin/FontSkin.json";

// The path for a one-line message: a control character in a name shows as '?'.
std::string shown(const fs::path& path) {
    std::string text = path.string();
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

// The nearest part of `path` (itself or a folder above it) that exists, if any.
fs::path nearestExisting(const fs::path& path) {
    std::error_code error;
    for (fs::path at = path; !at.empty(); at = at.parent_path()) {
        if (fs::exists(fs::symlink_status(at, error))) return at;
        if (at == at.parent_path()) break;
    }
    return {};
}

// A file `option` writes (creating the folders above it if needed) cannot be made when it
// is a folder itself, or when something above it is a file.
std::string unwritableFile(const char* option, const fs::path& file) {
    std::error_code error;
    if (fs::is_directory(file, error))
        return std::string(option) + " " + shown(file) + " is a folder";
    const fs::path above = nearestExisting(file.parent_path());
    if (!above.empty() && !fs::is_directory(above, error))
        return std::string(option) + " " + shown(file) + ": " + shown(above) + " is not a folder";
    return {};
}

} // namespace

std::string problemWithPaths(const CommandLine& cl) {
    std::error_code error;
    if (!cl.assetDir.empty()) {
        const fs::path& dir = cl.assetDir;
        if (!fs::exists(dir, error)) return "--assets " + shown(dir) + ": no such folder";
        if (!fs::is_directory(dir, error)) return "--assets " + shown(dir) + " is not a folder";
        if (!fs::is_regular_file(dir / assetMarker, error))
            return "--assets " + shown(dir) + " holds no generated assets (no " + assetMarker + ")";
    }
    if (!cl.dataDir.empty()) {
        // A folder that cannot be made today (no permission) may be tomorrow: the game then
        // plays on with its settings in memory. A file in the way never goes by itself.
        const fs::path above = nearestExisting(cl.dataDir);
        if (!above.empty() && !fs::is_directory(above, error)) {
            if (above == cl.dataDir) return "--data-dir " + shown(cl.dataDir) + " is not a folder";
            return "--data-dir " + shown(cl.dataDir) + ": " + shown(above) + " is not a folder";
        }
    }
    if (!cl.stateLog.empty())
        if (std::string why = unwritableFile("--state-log", cl.stateLog); !why.empty()) return why;
    if (!cl.screenshot.empty()) {
        if (std::string why = unwritableFile("--screenshot", cl.screenshot); !why.empty())
            return why;
        // The picture is renamed into place, so it never goes over a device or a link.
        const auto existing = fs::symlink_status(cl.screenshot, error);
        if (fs::exists(existing) && !fs::is_regular_file(existing))
            return "--screenshot " + shown(cl.screenshot) + " is not a regular file";
    }
    return {};
}

} // namespace engine
