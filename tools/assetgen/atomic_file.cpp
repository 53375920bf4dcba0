/*
 * Fills a temporary file beside the target, then renames it over the target, so a failed write
 * leaves the old content in place.
 */
#include "tools/assetgen/atomic_file.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace assetgen {
namespace fs = std::filesystem;

void writeAtomically(const fs::path& target, const std::function<void(const fs::path&)>& writer) {
    fs::create_directories(target.parent_path());
    fs::path temporary = target;
    // Appends to the whole name: a.png becomes a.png.tmp in the same folder.
    temporary += ".tmp";
    try {
        writer(temporary);
        fs::rename(temporary, target);
    } catch (...) {
        // With an error code, a failed removal cannot replace the exception being rethrown.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void writeTextAtomically(const fs::path& target, std::string_view text) {
    writeAtomically(target, [&](const fs::path& temporary) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        // Closing flushes, so late write errors show before the rename.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    });
}

void copyAtomically(const fs::path& source, const fs::path& target) {
    writeAtomically(target, [&](const fs::path& temporary) {
        // A leftover .tmp would otherwise make the copy fail.
        fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
    });
}

} // namespace assetgen
