#pragma once
// Touches, mouse, keys and the GUI event queue of one frame. The window (or an input
// script) queues raw events; beginFrame() turns them into this frame's state.
//
// Touch and mouse positions are in screen pixels with the origin at the bottom left, as
// the game code expects; GUI events use the top-left origin of the GUI canvas. On a host
// without a touch screen the left mouse button is also reported as touch 0.
#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};      // pixels, bottom-left origin
    glm::vec2 deltaPosition{0.0f}; // since last frame
    float deltaTime = 0.0f;        // seconds since the last change of this touch
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key : int {
    None = 0,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Character,
    L, // the loft toggle of the batting keys
};

enum class GuiEventType : int {
    MouseDown = 0,
    MouseUp = 1,
    MouseDrag = 2,
    MouseMove = 3,
    KeyDown = 4,
    KeyUp = 5,
    Layout = 8,
    Repaint = 7,
    Used = 12
};

struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    glm::vec2 mousePosition{0.0f}; // pixels, top-left origin
    int button = 0;
    Key key = Key::None;
    std::string text; // typed characters for KeyDown
    int clickCount = 1;
};

// A raw pointer event. fingerId < 0 is the mouse; positions are pixels, top-left origin.
struct PointerEvent {
    enum class Type : int { Down = 0, Up = 1, Move = 2, Cancel = 3 };
    Type type = Type::Move;
    glm::vec2 position{0.0f};
    int button = 0;
    std::int64_t fingerId = -1;
};

class Input {
  public:
    // Queued by the window or an input script; consumed by beginFrame.
    void queuePointer(const PointerEvent& event);
    void queueKey(Key key, bool down, std::string text = {});
    void queueText(std::string text);

    // Builds this frame's touches, buttons, keys and GUI events. `now` is real time.
    void beginFrame(double now, int screenHeight);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool mouseButtonDown(int button) const { return button >= 0 && button < 3 && down_[button]; }
    bool mouseButton(int button) const { return button >= 0 && button < 3 && held_[button]; }
    bool mouseButtonUp(int button) const { return button >= 0 && button < 3 && up_[button]; }
    glm::vec2 mousePosition() const { return {mouse_.x, screenHeight_ - mouse_.y}; }

    bool keyDown(Key key) const;
    bool keyHeld(Key key) const;
    bool keyUp(Key key) const;
    bool backKeyDown() const { return keyDown(Key::Escape); }
    bool anyKeyDown() const { return !keysDown_.empty(); }

    bool multiTouchEnabled = true;
    // When set, mouse clicks are not turned into touches (a real touch screen is present).
    bool touchScreenPresent = false;

    const std::vector<GuiEvent>& guiEvents() const { return guiEvents_; }
    std::size_t queuedCount() const { return queue_.size(); }

  private:
    struct Raw {
        enum class Kind { Pointer, Key, Text } kind;
        PointerEvent pointer;
        Key key = Key::None;
        bool down = false;
        std::string text;
    };
    struct FingerState {
        std::int64_t sdlId;
        int id;
        glm::vec2 pos; // top-left origin
        glm::vec2 lastPos;
        double lastChange;
        TouchPhase phase;
        int tapCount;
        bool endedThisFrame = false;
    };
    bool conflicts(const Raw& raw) const;
    void apply(const Raw& raw, double now);
    int tapCountFor(glm::vec2 pos, double now);
    void rebuildTouches(double now);
    FingerState* finger(std::int64_t sdlId);
    int freeFingerId() const;

    std::deque<Raw> queue_;
    std::vector<FingerState> fingers_;
    std::vector<Touch> touches_;
    std::vector<GuiEvent> guiEvents_;
    std::vector<Key> keysDown_, keysHeld_, keysUp_;
    // Pointers touched this frame, to push a second change to the next frame.
    std::vector<std::int64_t> changedThisFrame_;
    glm::vec2 mouse_{0.0f}; // top-left origin
    bool down_[3] = {}, held_[3] = {}, up_[3] = {};
    double lastTapTime_ = -10.0;
    glm::vec2 lastTapPos_{0.0f};
    int lastTapCount_ = 0;
    double frameStart_ = 0.0;
    int screenHeight_ = 640;
};

} // namespace engine
