/*
 * Creates the SDL window with its OpenGL ES 3 context, turns SDL events into queued input, and
 * presents or reads back frames. create() has a fixed order: driver variables and hints, SDL_Init,
 * GL attributes, window, context. pollEvents() converts pointer positions to drawable pixels using
 * the size that refreshSize() stores, and readPixels() reads back a frame of that same size.
 * Resize and exposure events set a damage flag that stays up until takeDamage() clears it.
 */
#include "platform/app/window.h"

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Keys without a mapping give Key::None, which pollEvents() drops. The Android back key shares
// Escape, and keypad Enter shares Return.
Key translateKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_l:
        return Key::L;
    default:
        break;
    }
    // The offset relies on F1 to F12 being consecutive in both SDL and Key: F3 is two past
    // SDLK_F1, so it becomes Key::F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    return Key::None;
}

// Buttons are renumbered to left 0, right 1, middle 2; -1 tells the caller to ignore the event.
int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

std::unique_ptr<Window> Window::create(const EngineConfig& config, std::string& error) {
    // SDL picks its drivers during initialisation, so these must be set before SDL_Init. The final
    // 1 overwrites a value already in the environment.
    if (config.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Touches are read as touches; the mouse is turned into touch 0 by Input itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL applies these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // From here on an early return destroys w, and the destructor releases whatever was already
    // made. The SDL_Init failure above returns before a Window exists, so it does not reach that
    // cleanup.
    std::unique_ptr<Window> w(new Window());
    w->headless_ = config.headless;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!config.headless) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval and the glGetString calls below act on the current context, so it is made
    // current first.
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // vsync caps the frame rate in a window; headless and --fast runs pace themselves.
    SDL_GL_SetSwapInterval(config.headless || config.fast ? 0 : 1);
    w->refreshSize();
    log::debug("GL: ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

// The context goes before the window it was created for. The subsystem flags match those given to
// SDL_Init; SDL counts references, so subsystems started elsewhere, such as audio, keep running.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// Falls back to the window size in points when the drawable size comes back empty.
void Window::refreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(window_, &width_, &height_);
}

bool Window::pollEvents(Input& input) {
    bool open = true;
    input.touchScreenPresent = SDL_GetNumTouchDevices() > 0 && !headless_;
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // Mouse coordinates come in window points; the drawable may be larger (HiDPI).
    const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, windowW));
    // With a window 720 points high and a drawable of 1440 pixels, sy is 2, so a mouse y of 100 is
    // queued as 200. The max with 1 keeps a zero-sized window from dividing by zero.
    const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, windowH));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // The loop goes on after a quit, so events queued behind it still reach input before
            // false is returned.
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                damaged_ = true;
            break;
        case SDL_MOUSEMOTION:
            input.queuePointer(
                {PointerEvent::Type::Move,
                 {static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy},
                 0,
                 -1});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = mouseButton(e.button.button);
            // This break leaves the switch, not the event loop.
            if (button < 0) break;
            input.queuePointer(
                {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                 {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy},
                 button,
                 -1});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                            : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                     : PointerEvent::Type::Move;
            // Finger positions arrive as fractions of the window, so they scale by the drawable
            // size directly: 0.5 across 1920 pixels is 960. Masking the finger id keeps it
            // non-negative, so it cannot equal the -1 that marks mouse events.
            input.queuePointer({type,
                                {e.tfinger.x * static_cast<float>(width_),
                                 e.tfinger.y * static_cast<float>(height_)},
                                0,
                                static_cast<std::int64_t>(e.tfinger.fingerId & 0x7fffffff)});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key is queued once when pressed and once when released; the system's repeats
            // in between are dropped.
            if (e.key.repeat) break;
            const Key key = translateKey(e.key.keysym.sym);
            if (key != Key::None) input.queueKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            input.queueText(e.text.text);
            break;
        default:
            break;
        }
    }
    return open;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
    // A real window's swap hands the frame to the driver, which holds the game back when
    // frames queue up. The offscreen driver draws into a pbuffer, whose swap does nothing:
    // without a flush the software GL keeps queueing every frame's commands, and memory
    // grows for as long as the run lasts. Finishing (not just flushing) also keeps a
    // single frame's binned triangles in flight: half the memory of a flush, no slower.
    if (headless_) glFinish();
}

// Call this before swap(), since a swap can leave the back buffer undefined. On failure rgba is
// untouched, but width and height have already been set.
bool Window::readPixels(std::vector<unsigned char>& rgba, int& width, int& height) const {
    width = width_;
    height = height_;
    std::vector<unsigned char> raw(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // In a 720-row frame, output row 0 is copied from raw row 719 and output row 719 from raw row
    // 0.
    for (int y = 0; y < height; ++y) // GL rows start at the bottom
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                    raw.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    // Alpha is every fourth byte, starting at index 3, then 7, 11 and so on. Blending can leave
    // other values there, which would make a saved image partly transparent.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255; // the frame is opaque
    return true;
}

} // namespace engine
