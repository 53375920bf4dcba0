#pragma once
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA rows from the top as a PNG, through a temporary file so a reader never
// sees half an image.
bool savePng(const std::filesystem::path& file, const std::vector<unsigned char>& rgba, int width,
             int height);

} // namespace engine
