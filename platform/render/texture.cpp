/*
 * Keeps RGBA pixels in ordinary memory and turns them into a GL texture only when one is asked
 * for. Construction and update() just store pixels and flag them; the next bind() or glId() sends
 * them to GL through upload(). An upload also marks filter and wrap as stale, and bind() is the
 * one place that applies them, so glId() alone hands out a texture whose parameters may still be
 * pending.
 */
#include "platform/render/texture.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {}

Texture::~Texture() {
    // The context may be gone at shutdown; deleting then is harmless to skip.
    if (id_ && SDL_GL_GetCurrentContext()) {
        GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    // This packed format lies in memory as R, G, B, A bytes on little-endian machines, the order
    // upload() passes to GL.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the pitch may include padding: a row 3 pixels wide takes 12 bytes
    // here even if the surface spaces its rows further apart.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels),
                                             file.stem().string());
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::solid(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a) {
    auto t = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{r, g, b, a}, "solid");
    // A single texel has no smaller levels, so bind() picks plain GL_LINEAR for it.
    t->mipmaps = false;
    return t;
}

void Texture::update(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    needsUpload_ = true;
    ++version_;
}

void Texture::upload() {
    if (!id_) {
        GLuint id = 0;
        glGenTextures(1, &id);
        id_ = id;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With no pixels this still allocates storage of the given size, with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.empty() ? nullptr : pixels_.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    needsUpload_ = false;
    dirtyParams_ = true;
}

unsigned Texture::glId() {
    if (needsUpload_) upload();
    return id_;
}

void Texture::bind(int unit) {
    // The unit is selected first because upload() binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (needsUpload_) upload();
    glBindTexture(GL_TEXTURE_2D, id_);
    if (dirtyParams_) {
        const bool nearest = filter_ == TextureFilter::Nearest;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        nearest ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        dirtyParams_ = false;
    }
}

} // namespace engine
