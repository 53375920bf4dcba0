/*
 * Saves a canvas as PNG by wrapping its pixels in an SDL surface, which SDL_image encodes to the
 * temporary path that writeAtomically supplies. SDL failures become exceptions.
 */
#include "tools/assetgen/image_file.h"

#include "tools/assetgen/atomic_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace assetgen {

void prepareImageWriting() {
    IMG_Init(IMG_INIT_PNG);
}

void savePng(const Canvas& canvas, const std::filesystem::path& target) {
    // The surface borrows this buffer without copying it, so the vector is declared first and
    // destroyed last.
    std::vector<std::uint8_t> rgba = canvas.toRgba8();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), canvas.width(), canvas.height(), 32,
                                           canvas.width() * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("cannot wrap pixels: ") + SDL_GetError());
    writeAtomically(target, [&](const std::filesystem::path& temporary) {
        if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0)
            throw std::runtime_error(std::string("cannot save PNG: ") + IMG_GetError());
    });
}

} // namespace assetgen
