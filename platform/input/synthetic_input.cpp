/*
 * Gestures become a queue of frames, each a list of pointer and key steps, and feed() plays the
 * front one into the engine's input and drops it. The queuing calls update the pointer position
 * and held flag at once, so both describe the end of the queue, ahead of what has been played.
 */
#include "platform/input/synthetic_input.h"

#include "platform/app/engine.h"
#include "platform/input/input_script.h"

#include <algorithm>

namespace engine {

GesturePlayer::Frame& GesturePlayer::appendFrame() {
    frames_.emplace_back();
    return frames_.back();
}

void GesturePlayer::tap(glm::vec2 at) {
    appendFrame() = {{Step::Kind::Move, at}, {Step::Kind::Down, at}};
    appendFrame() = {{Step::Kind::Up, at}}; // released on the next frame, as a finger is
    pointer_ = at;
    held_ = false;
}

void GesturePlayer::swipe(glm::vec2 from, glm::vec2 to, int frames) {
    // With zero frames the loop would queue no move, and the pointer would jump to the end only on
    // release. A count of 4 moves to 0.25, 0.5, 0.75 and 1 of the way, six frames in all with
    // press and release.
    frames = std::max(frames, 1);
    appendFrame() = {{Step::Kind::Move, from}, {Step::Kind::Down, from}};
    for (int i = 1; i <= frames; ++i)
        appendFrame() = {{Step::Kind::Move, glm::mix(from, to, float(i) / float(frames))}};
    appendFrame() = {{Step::Kind::Up, to}};
    pointer_ = to;
    held_ = false;
}

void GesturePlayer::press(glm::vec2 at) {
    appendFrame() = {{Step::Kind::Move, at}, {Step::Kind::Down, at}};
    pointer_ = at;
    held_ = true;
}

void GesturePlayer::moveTo(glm::vec2 at) {
    appendFrame() = {{Step::Kind::Move, at}};
    pointer_ = at;
}

void GesturePlayer::release() {
    appendFrame() = {{Step::Kind::Up, pointer_}};
    held_ = false;
}

void GesturePlayer::key(Key key) {
    Step down{Step::Kind::KeyDown};
    down.key = key;
    Step up{Step::Kind::KeyUp};
    up.key = key;
    appendFrame() = {down};
    appendFrame() = {up};
}

void GesturePlayer::wait(int frames) {
    // An empty frame queues no events but still uses up one feed() call.
    for (int i = 0; i < frames; ++i)
        appendFrame();
}

void GesturePlayer::feed(Engine& engine) {
    if (frames_.empty()) return;
    // Read at playback, so steps queued before a resize still map to the current screen.
    const int w = engine.screenWidth(), h = engine.screenHeight();
    for (const Step& step : frames_.front()) {
        const glm::vec2 px = canvasToPixels(step.at, w, h);
        switch (step.kind) {
        case Step::Kind::Down:
            engine.input.queuePointer(PointerEvent{PointerEvent::Type::Down, px, 0, -1});
            break;
        case Step::Kind::Move:
            engine.input.queuePointer(PointerEvent{PointerEvent::Type::Move, px, 0, -1});
            break;
        case Step::Kind::Up:
            engine.input.queuePointer(PointerEvent{PointerEvent::Type::Up, px, 0, -1});
            break;
        case Step::Kind::KeyDown:
            engine.input.queueKey(step.key, true);
            break;
        case Step::Kind::KeyUp:
            engine.input.queueKey(step.key, false);
            break;
        }
    }
    frames_.pop_front();
}

} // namespace engine
