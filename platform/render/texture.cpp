/*
 * Turns image files or raw RGBA bytes into GL textures, putting off work until it is needed. For a
 * PNG, load() reads only the header and keeps the path, and the pixels are decoded when pixels()
 * or an upload asks; other formats are decoded at once. upload() sends the pixels and drops the
 * CPU copy, and bind() and glId() trigger it while new data waits. Uploading and binding need a
 * current GL context.
 */
#include "platform/render/texture.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <fstream>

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

namespace {

// RGBA rows from the top of any image SDL_image reads; false when it cannot.
bool decodeFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return false;
    // ABGR8888 names a packed 32-bit value, which on a little-endian machine lies in memory as R,
    // G, B, A, the byte order GL_RGBA reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<std::size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because the surface's pitch may include padding, while the output
    // is tightly packed.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// A PNG's size from its header (the first chunk is always IHDR); false for anything else.
bool pngSize(const std::filesystem::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    // PNG stores numbers with the high byte first: 00 00 02 00 reads as 512.
    auto be32 = [&](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 |
               static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    const std::uint32_t pw = be32(16), ph = be32(20);
    // Refusing a size is not final: load() then falls back to decoding the whole file.
    if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

} // namespace

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    int w = 0, h = 0;
    // Only the header is checked here, so a PNG with damaged image data still yields a texture and
    // fails later, in decode().
    if (pngSize(file, w, h)) {
        auto texture =
            std::make_shared<Texture>(w, h, std::vector<std::uint8_t>{}, file.stem().string());
        texture->source_ = file;
        return texture;
    }
    std::vector<std::uint8_t> pixels;
    if (!decodeFile(file, pixels, w, h)) return nullptr;
    return std::make_shared<Texture>(w, h, std::move(pixels), file.stem().string());
}

bool Texture::decode() const {
    // With no file, or with pixels already present, there is nothing to read and the answer is
    // whether any pixels exist. After an upload a file's pixels are empty again, so the next call
    // rereads the file.
    if (source_.empty() || !pixels_.empty()) return !pixels_.empty();
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    // The size must still match the header read by load(), since upload() passes width_ and
    // height_ to GL along with this buffer.
    if (!decodeFile(source_, pixels, w, h) || w != width_ || h != height_) {
        log::warn("texture ", name_, " could not be read");
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    decode();
    return pixels_;
}

std::shared_ptr<Texture> Texture::solid(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a) {
    auto t = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{r, g, b, a}, "solid");
    // A single pixel has no smaller levels to build.
    t->mipmaps = false;
    return t;
}

void Texture::update(int width, int height, std::vector<std::uint8_t> rgba) {
    // Forget the file, or decode() would bring the old image back once an upload has emptied the
    // pixels.
    source_.clear();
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
    decode();
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // If decoding failed, the null pointer makes GL reserve storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.empty() ? nullptr : pixels_.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // GL holds its own copy now.
    std::vector<std::uint8_t>().swap(pixels_);
    needsUpload_ = false;
    // Filter and wrap live in the GL texture object, and a new one starts with GL's defaults, so
    // the next bind() must set them.
    dirtyParams_ = true;
}

unsigned Texture::glId() {
    if (needsUpload_) upload();
    return id_;
}

void Texture::bind(int unit) {
    // The unit is chosen first because upload() binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (needsUpload_) upload();
    glBindTexture(GL_TEXTURE_2D, id_);
    if (dirtyParams_) {
        const bool nearest = filter_ == TextureFilter::Nearest;
        // A mipmap filter is used only when levels were generated; without them the texture would
        // be incomplete.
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
