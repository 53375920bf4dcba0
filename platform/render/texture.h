#pragma once
// An RGBA texture. Pixels load without a GL context (tests, tools); the GL object is
// made on first bind, so a texture can be loaded before the window exists. A PNG from a
// file is only measured when loaded: its pixels are decoded when first needed (bound or
// read), so a frame that draws nothing decodes nothing, and they are let go once in GL.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFilter : int { Linear = 0, Nearest = 1 };
enum class TextureWrap : int { Clamp = 0, Repeat = 1 };

class Texture {
  public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // PNG (or any SDL_image format); none when the file is missing or unreadable.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file);
    static std::shared_ptr<Texture> solid(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                          std::uint8_t a = 255);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // RGBA rows from the top, decoded on first use. Uploading lets them go: a texture from
    // a file decodes them again when asked; one made from memory has none after upload.
    const std::vector<std::uint8_t>& pixels() const;
    // True while the pixels are held in memory (decoded and not yet let go by upload).
    bool holdsPixels() const { return !pixels_.empty(); }

    void setFilter(TextureFilter filter) {
        filter_ = filter;
        dirtyParams_ = true;
    }
    void setWrap(TextureWrap wrap) {
        wrap_ = wrap;
        dirtyParams_ = true;
    }
    bool mipmaps = true;

    // Binds to the texture unit, uploading the first time. Needs a current GL context.
    void bind(int unit = 0);
    unsigned glId();
    // Replaces the pixels (a glyph atlas that grows, a render target's readback).
    void update(int width, int height, std::vector<std::uint8_t> rgba);
    // Counts update() calls: a picture drawn from this texture is stale when it changed.
    std::uint64_t version() const { return version_; }

  private:
    void upload();
    // Fills pixels_ from source_ (a file measured but not yet decoded); false if unreadable.
    bool decode() const;
    int width_ = 0, height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    std::filesystem::path source_; // the file the pixels come from (empty: made in memory)
    std::string name_;
    unsigned id_ = 0;
    std::uint64_t version_ = 0;
    bool needsUpload_ = true;
    bool dirtyParams_ = true;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
