#include "platform/render/image_io.h"

#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool savePng(const std::filesystem::path& file, const std::vector<unsigned char>& rgba, int width,
             int height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    std::error_code ec;
    // The picture is renamed into place: over a device, a pipe or a link that would put a
    // file where they were (as root, /dev/null would become a PNG).
    const auto existing = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing)) {
        SDL_FreeSurface(surface);
        log::error("could not write ", file.string(), ": it is not a regular file");
        return false;
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    const bool written = IMG_SavePNG(surface, temp.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) {
        log::error("could not write ", file.string());
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        log::error("could not write ", file.string(), ": ", ec.message());
        return false;
    }
    return true;
}

} // namespace engine
