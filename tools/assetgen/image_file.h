#pragma once
#include "tools/assetgen/canvas.h"

#include <filesystem>

namespace assetgen {

// Loads the PNG writer once, before worker threads race to do it lazily.
void prepareImageWriting();

// Saves as an RGBA PNG through SDL2_image, atomically.
void savePng(const Canvas& canvas, const std::filesystem::path& target);

} // namespace assetgen
