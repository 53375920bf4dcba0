#pragma once
// Moving a damaged settings file out of the way so the game can start a fresh one while
// the player (or support) keeps the old bytes.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::prefs_detail {

// "20261223T013000Z" for 2026-12-23 01:30:00 UTC.
std::string utcStamp(std::chrono::system_clock::time_point when);

// Renames `file` to "<file>.corrupt-<stamp>" (adding "-1", "-2", ... if that name is taken)
// and carries its "-wal" and "-shm" companions along as "<new name>-wal" / "-shm", which is
// where sqlite3 looks for them. Returns the new path of the main file, or an empty path
// with `error` set if the main file could not be moved.
std::filesystem::path moveCorruptStoreAside(const std::filesystem::path& file,
                                            std::string_view stamp, std::error_code& error);

} // namespace engine::prefs_detail
