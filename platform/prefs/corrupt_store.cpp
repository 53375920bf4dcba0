/*
 * Renames a damaged store together with its sqlite companions to a free name built from a UTC time
 * stamp. The main file goes first, and only if that works do the companions follow.
 */
#include "platform/prefs/corrupt_store.h"

#include <ctime>

namespace engine::prefs_detail {
namespace fs = std::filesystem;

std::string utcStamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, length);
}

namespace {

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool nameTaken(const fs::path& candidate) {
    std::error_code ignored;
    // The companion names must be free too, or sqlite could pair the moved file with a stranger's
    // log. symlink_status also counts a link whose target is gone.
    for (const char* companion : {"", "-wal", "-shm"}) {
        if (fs::exists(fs::symlink_status(withSuffix(candidate, companion), ignored))) return true;
    }
    return false;
}

} // namespace

fs::path moveCorruptStoreAside(const fs::path& file, std::string_view stamp,
                               std::error_code& error) {
    std::string marker = ".corrupt-";
    marker += stamp;
    const fs::path base = withSuffix(file, marker);
    fs::path target = base;
    for (int attempt = 1; nameTaken(target); ++attempt) {
        std::string suffix = "-";
        suffix += std::to_string(attempt);
        target = withSuffix(base, suffix);
    }

    // rename() would silently replace an existing target; the check above keeps it from
    // doing so (the store is used by one process, so nothing races us for the name).
    fs::rename(file, target, error);
    // The companions have not been touched yet, so the store is still whole under its old name.
    if (error) return {};

    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = withSuffix(file, companion);
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(from, ignored))) {
            // A failure here is ignored: the main file has already moved, and its new path is
            // still returned.
            fs::rename(from, withSuffix(target, companion), ignored);
        }
    }
    return target;
}

} // namespace engine::prefs_detail
