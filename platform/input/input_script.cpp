// Replaying an input script's events into the engine's input, frame by frame (the
// script's text is read by input_script_parser.cpp).
#include "platform/input/input_script.h"

#include "platform/app/engine.h"

#include <algorithm>

namespace engine {

// Each axis scales on its own, so a script also fits a window of another shape. On a 1920 x 1280
// screen (480, 320) becomes (960, 640).
glm::vec2 canvasToPixels(glm::vec2 canvas, int screenWidth, int screenHeight) {
    return {canvas.x * static_cast<float>(screenWidth) / 960.0f,
            canvas.y * static_cast<float>(screenHeight) / 640.0f};
}

bool InputScript::due(const ScriptEvent& e, const Engine& engine) const {
    if (e.byFrame) return engine.time.frameCount >= e.frame;
    // The small allowance keeps rounding in the clock from pushing an event to the next frame.
    return engine.time.realtimeSinceStartup + 1e-9 >= e.seconds;
}

// The `on` lines in watches_ do not count, so a script can be finished while they could still
// fire.
bool InputScript::finished() const {
    return next_ >= events_.size() && scheduled_.empty() && !pendingTapUp_ && !pendingKeyUp_ &&
           !swipe_;
}

bool InputScript::mustWait(ScriptEvent::Kind kind) const {
    const bool presses = kind == ScriptEvent::Kind::Tap || kind == ScriptEvent::Kind::Down ||
                         kind == ScriptEvent::Kind::Swipe;
    if (presses && (pendingTapUp_ || swipe_)) return true;
    // A key pressed again waits for its release, so two presses stay two presses.
    return kind == ScriptEvent::Kind::Key && pendingKeyUp_.has_value();
}

// Fires only when a value changes to the wanted one: matched remembers the last look, so a value
// that stays put fires once until it has been seen to differ.
void InputScript::watchStateLog(const Engine& engine) {
    const double now = engine.time.realtimeSinceStartup;
    for (Watch& watch : watches_) {
        const nlohmann::json* value = engine.stateLog.value(watch.key);
        // Strings compare without their JSON quotes, other values as their JSON text, so the
        // number 3 matches a watched "3".
        const bool matches = value && (value->is_string() ? value->get<std::string>()
                                                          : value->dump()) == watch.value;
        if (matches && !watch.matched) {
            // With two lines on one value, the first three matches take entries 0, 1 and 0.
            const ScriptEvent& e = watch.events[watch.turn % watch.events.size()];
            ++watch.turn;
            scheduled_.push_back({now + e.seconds, e});
        }
        watch.matched = matches;
    }
}

void InputScript::begin(const ScriptEvent& e, Engine& engine) {
    const int w = engine.screenWidth(), h = engine.screenHeight();
    auto px = [&](glm::vec2 c) { return canvasToPixels(c, w, h); };
    auto pointer = [&](PointerEvent::Type type, glm::vec2 at) {
        engine.input.queuePointer(PointerEvent{type, px(at), 0, -1});
    };
    switch (e.kind) {
    case ScriptEvent::Kind::Tap:
        pointer(PointerEvent::Type::Move, e.from);
        pointer(PointerEvent::Type::Down, e.from);
        pendingTapUp_ = e.from; // released on the next frame
        break;
    case ScriptEvent::Kind::Down:
        pointer(PointerEvent::Type::Move, e.from);
        pointer(PointerEvent::Type::Down, e.from);
        break;
    case ScriptEvent::Kind::Move:
        pointer(PointerEvent::Type::Move, e.from);
        break;
    case ScriptEvent::Kind::Up:
        pointer(PointerEvent::Type::Up, e.from);
        break;
    case ScriptEvent::Kind::Swipe:
        pointer(PointerEvent::Type::Move, e.from);
        pointer(PointerEvent::Type::Down, e.from);
        swipe_ = Gesture{e.from, e.to, engine.time.realtimeSinceStartup, e.duration};
        break;
    case ScriptEvent::Kind::Back:
        // Key events may share a frame, so this shows as pressed and released at once but not as
        // held.
        engine.input.queueKey(Key::Escape, true);
        engine.input.queueKey(Key::Escape, false);
        break;
    case ScriptEvent::Kind::Key:
        // Held for one frame, as a real press is, so a game that reads held keys sees it.
        engine.input.queueKey(e.key, true);
        pendingKeyUp_ = e.key;
        break;
    case ScriptEvent::Kind::Screenshot:
        engine.requestScreenshot(e.file);
        break;
    case ScriptEvent::Kind::Quit:
        engine.requestQuit();
        break;
    }
}

void InputScript::feed(Engine& engine) {
    const int w = engine.screenWidth(), h = engine.screenHeight();
    // Releases are queued before anything new, which clears the flags mustWait tests and puts the
    // old release ahead of the next press. Input then moves that press to its following frame.
    if (pendingTapUp_) {
        engine.input.queuePointer(
            PointerEvent{PointerEvent::Type::Up, canvasToPixels(*pendingTapUp_, w, h), 0, -1});
        pendingTapUp_.reset();
    }
    if (pendingKeyUp_) {
        engine.input.queueKey(*pendingKeyUp_, false);
        pendingKeyUp_.reset();
    }
    if (swipe_) {
        const double elapsed = engine.time.realtimeSinceStartup - swipe_->start;
        // A swipe without duration goes straight to its end rather than dividing by zero. One of
        // 0.25 s from x 100 to 700 has t 0.4 and x 340 after 0.1 s.
        const float t = swipe_->duration <= 0.0f
                            ? 1.0f
                            : static_cast<float>(std::min(1.0, elapsed / swipe_->duration));
        const glm::vec2 at = canvasToPixels(glm::mix(swipe_->from, swipe_->to, t), w, h);
        engine.input.queuePointer(PointerEvent{PointerEvent::Type::Move, at, 0, -1});
        if (t >= 1.0f) {
            engine.input.queuePointer(PointerEvent{PointerEvent::Type::Up, at, 0, -1});
            swipe_.reset();
        }
    }
    watchStateLog(engine);
    // Watched events first: they answer what the game is doing now.
    const double now = engine.time.realtimeSinceStartup + 1e-9;
    // An entry that must wait is passed over and tried again next frame, while later ones may
    // still go. begin leaves scheduled_ alone, so the iterator stays valid up to the erase.
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->at > now || mustWait(it->event.kind)) {
            ++it;
            continue;
        }
        begin(it->event, engine);
        it = scheduled_.erase(it);
    }
    // Here the order is strict: an event that is not due or must wait holds back all those after
    // it, even if their time has come.
    while (next_ < events_.size() && due(events_[next_], engine)) {
        if (mustWait(events_[next_].kind)) break;
        begin(events_[next_++], engine);
    }
}

} // namespace engine
