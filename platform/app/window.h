#pragma once
// The SDL window and its OpenGL ES 3 context. Headless runs use SDL's offscreen video
// driver (no X server) and the dummy audio driver.
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class Input;
struct EngineConfig;

class Window {
  public:
    static std::unique_ptr<Window> create(const EngineConfig& config, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Feeds this frame's SDL events into input; false once the user closed the window.
    bool pollEvents(Input& input);
    void swap();
    int width() const { return width_; }
    int height() const { return height_; }
    bool headless() const { return headless_; }
    // The back buffer as RGBA rows from the top.
    bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height) const;
    SDL_Window* sdl() const { return window_; }
    // True once after the window was shown, exposed or resized: what is on screen may be
    // gone and the next frame must be drawn in full.
    bool takeDamage() {
        const bool d = damaged_;
        damaged_ = false;
        return d;
    }

  private:
    Window() = default;
    void refreshSize();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool headless_ = false;
    bool damaged_ = true;
};

} // namespace engine
