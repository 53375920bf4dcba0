#pragma once
// Every output is written under a temporary name and renamed into place, so a build
// killed half-way never leaves a truncated PNG or WAV behind.
#include <filesystem>
#include <functional>
#include <string_view>

namespace assetgen {

// Creates the parent folder, lets `writer` fill a temporary file, then renames it to
// `target`. The temporary is removed if `writer` throws.
void writeAtomically(const std::filesystem::path& target,
                     const std::function<void(const std::filesystem::path& temporary)>& writer);

void writeTextAtomically(const std::filesystem::path& target, std::string_view text);
void copyAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace assetgen
