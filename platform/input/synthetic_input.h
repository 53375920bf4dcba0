#pragma once
// Synthetic input: a program that plays the game through the same path as the mouse. An
// InputSource is fed once a frame, before the frame's input is built, as an input script
// is; a GesturePlayer turns taps, drags, swipes and key presses in 960 x 640 canvas
// coordinates (origin top left) into the pointer and key events of the frames they span.
#include "platform/input/input.h"

#include <glm/glm.hpp>

#include <deque>
#include <vector>

namespace engine {

class Engine;

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Called at the start of every frame; queues this frame's events into engine.input.
    virtual void feed(Engine& engine) = 0;
};

class GesturePlayer {
  public:
    // Each call queues frames after the ones already queued.
    void tap(glm::vec2 at);
    // Pressed at `from`, moved in a straight line to `to` over `frames` frames (at least
    // one), let go there on the frame after.
    void swipe(glm::vec2 from, glm::vec2 to, int frames);
    // A held pointer driven frame by frame: press, move, let go.
    void press(glm::vec2 at);
    void moveTo(glm::vec2 at);
    void release();
    void key(Key key); // pressed, let go on the next frame
    void wait(int frames);

    // Nothing queued and no pointer held.
    bool idle() const { return frames_.empty() && !held_; }
    bool holding() const { return held_; }
    glm::vec2 pointer() const { return pointer_; }

    // Queues the events of the next frame (call once a frame).
    void feed(Engine& engine);

  private:
    struct Step {
        enum class Kind : int { Down, Move, Up, KeyDown, KeyUp } kind;
        glm::vec2 at{0.0f};
        Key key = Key::None;
    };
    using Frame = std::vector<Step>;
    Frame& appendFrame();

    std::deque<Frame> frames_;
    glm::vec2 pointer_{0.0f};
    bool held_ = false; // as the queued steps leave it
};

} // namespace engine
