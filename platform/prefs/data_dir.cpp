/*
 * Picks the data folder from the environment, with the password database and then the current
 * folder as fallbacks for the home folder; it creates nothing.
 */
#include "platform/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // Unset, empty and relative values all give an empty path, which callers read as "try the next
    // source".
    if (value == nullptr || *value == '\0') return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path{};
}

fs::path homeDir() {
    if (fs::path home = absoluteFromEnv("HOME"); !home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    std::error_code error;
    return fs::current_path(error);
}

} // namespace

fs::path defaultDataDir() {
    if (fs::path xdg = absoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "boundary";
    return homeDir() / ".local" / "share" / "boundary";
}

} // namespace engine
