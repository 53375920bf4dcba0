/*
 * Buffers raw pointer, key and text events and replays them once a frame into state that lasts
 * until the next beginFrame. That call clears the one-frame lists, drops fingers that ended,
 * passes queued events to apply in arrival order until conflicts stops it, and finally builds the
 * touch list. Fingers and mouse feed each other: the left button can act as a finger, and the
 * oldest finger moves the mouse. Positions stay top-left inside and are flipped when touches are
 * built.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 30.0f;
constexpr std::int64_t kMouseFinger = -1;

bool contains(const std::vector<Key>& keys, Key key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
} // namespace

void Input::queuePointer(const PointerEvent& event) {
    Raw raw{};
    raw.kind = Raw::Kind::Pointer;
    raw.pointer = event;
    queue_.push_back(std::move(raw));
}

void Input::queueKey(Key key, bool down, std::string text) {
    Raw raw{};
    raw.kind = Raw::Kind::Key;
    raw.key = key;
    raw.down = down;
    raw.text = std::move(text);
    queue_.push_back(std::move(raw));
}

void Input::queueText(std::string text) {
    Raw raw{};
    raw.kind = Raw::Kind::Text;
    raw.text = std::move(text);
    queue_.push_back(std::move(raw));
}

bool Input::keyDown(Key key) const {
    return contains(keysDown_, key);
}
bool Input::keyHeld(Key key) const {
    return contains(keysHeld_, key);
}
bool Input::keyUp(Key key) const {
    return contains(keysUp_, key);
}

// An ended or cancelled finger stays listed until the next frame but is passed over here, so a
// later event cannot change it. The pointer is valid only until fingers_ changes size.
Input::FingerState* Input::finger(std::int64_t sdlId) {
    for (auto& f : fingers_)
        if (f.sdlId == sdlId && f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled)
            return &f;
    return nullptr;
}

// Takes the lowest id no listed finger uses: with 0 and 2 taken it returns 1. A finger that ended
// this frame still holds its id.
int Input::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& f : fingers_)
            used = used || f.id == id;
        if (!used) return id;
    }
}

// The time runs from the last release or cancel to this press: let go at 1.0 s and pressed again
// at 1.2 s within 30 pixels, a count of 1 becomes 2. At 1.4 s it starts again at 1.
int Input::tapCountFor(glm::vec2 pos, double now) {
    const bool chained = now - lastTapTime_ <= kMultiTapSeconds &&
                         glm::distance(pos, lastTapPos_) <= kMultiTapPixels;
    return chained ? lastTapCount_ + 1 : 1;
}

// A press and a release of the same pointer never land in one frame: the second change
// waits for the next frame, so every touch is seen began and then ended.
bool Input::conflicts(const Raw& raw) const {
    if (raw.kind != Raw::Kind::Pointer) return false;
    if (raw.pointer.type == PointerEvent::Type::Move) return false;
    // Button 0 gets id -1 and button 1 gets -2, so two buttons may change in one frame but one
    // button may not change twice. apply has to record the same numbers.
    const std::int64_t id =
        raw.pointer.fingerId < 0 ? kMouseFinger - raw.pointer.button : raw.pointer.fingerId;
    return std::find(changedThisFrame_.begin(), changedThisFrame_.end(), id) !=
           changedThisFrame_.end();
}

void Input::apply(const Raw& raw, double now) {
    if (raw.kind == Raw::Kind::Key) {
        if (raw.down) {
            // A repeated down for a held key adds no second press, but still reaches the GUI
            // below.
            if (!contains(keysHeld_, raw.key)) {
                keysDown_.push_back(raw.key);
                keysHeld_.push_back(raw.key);
            }
            guiEvents_.push_back(GuiEvent{GuiEventType::KeyDown, mouse_, 0, raw.key, raw.text});
        } else {
            keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), raw.key),
                            keysHeld_.end());
            keysUp_.push_back(raw.key);
            guiEvents_.push_back(GuiEvent{GuiEventType::KeyUp, mouse_, 0, raw.key, {}});
        }
        return;
    }
    if (raw.kind == Raw::Kind::Text) {
        guiEvents_.push_back(GuiEvent{GuiEventType::KeyDown, mouse_, 0, Key::Character, raw.text});
        return;
    }

    const PointerEvent& p = raw.pointer;
    const bool isMouse = p.fingerId < 0;
    const std::int64_t fingerKey = isMouse ? kMouseFinger : p.fingerId;
    // The mouse's left button is touch 0 without a touch screen; with one, the first
    // finger also drives the mouse, so mouse-style code works on a phone.
    const bool drivesFinger = isMouse ? (p.button == 0 && !touchScreenPresent) : true;
    const int button = isMouse ? p.button : 0;

    if (p.type != PointerEvent::Type::Move)
        changedThisFrame_.push_back(isMouse ? kMouseFinger - p.button : p.fingerId);

    int clickCount = 1;
    if (drivesFinger) {
        FingerState* f = finger(fingerKey);
        switch (p.type) {
        case PointerEvent::Type::Down:
            if (!f) {
                clickCount = tapCountFor(p.position, now);
                fingers_.push_back(FingerState{fingerKey, freeFingerId(), p.position, p.position,
                                               now, TouchPhase::Began, clickCount});
            }
            break;
        case PointerEvent::Type::Move:
            if (f && f->pos != p.position) {
                f->pos = p.position;
                // A finger that lands and moves in one frame keeps Began, or readers waiting for
                // the press would miss it.
                if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
            }
            break;
        case PointerEvent::Type::Up:
        case PointerEvent::Type::Cancel:
            if (f) {
                f->pos = p.position;
                f->phase =
                    p.type == PointerEvent::Type::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                clickCount = f->tapCount;
                lastTapTime_ = now;
                lastTapPos_ = p.position;
                lastTapCount_ = f->tapCount;
            }
            break;
        }
    } else if (p.type == PointerEvent::Type::Down) {
        clickCount = tapCountFor(p.position, now);
    }

    // The oldest finger on the glass stands in for the mouse.
    const bool drivesMouse = isMouse || (!fingers_.empty() && fingers_.front().sdlId == fingerKey);
    // A finger that has just ended is still listed, so its release can find itself at the front
    // and let go of button 0.
    if (!drivesMouse) return;
    mouse_ = p.position;
    GuiEvent gui{GuiEventType::MouseMove, p.position, button, Key::None, {}, clickCount};
    switch (p.type) {
    case PointerEvent::Type::Down:
        if (button >= 0 && button < 3) down_[button] = held_[button] = true;
        gui.type = GuiEventType::MouseDown;
        break;
    case PointerEvent::Type::Up:
    case PointerEvent::Type::Cancel:
        if (button >= 0 && button < 3) {
            up_[button] = true;
            held_[button] = false;
        }
        gui.type = GuiEventType::MouseUp;
        break;
    case PointerEvent::Type::Move:
        gui.type =
            (held_[0] || held_[1] || held_[2]) ? GuiEventType::MouseDrag : GuiEventType::MouseMove;
        break;
    }
    // Plain moves matter to nobody in an immediate-mode GUI and would cost a pass each.
    if (gui.type != GuiEventType::MouseMove) guiEvents_.push_back(std::move(gui));
}

void Input::rebuildTouches(double now) {
    touches_.clear();
    for (auto& f : fingers_) {
        if (!multiTouchEnabled && !touches_.empty()) break;
        Touch t;
        t.fingerId = f.id;
        // On a screen 640 pixels tall, 100 from the top becomes 540 from the bottom; the y
        // movement changes sign for the same reason.
        t.position = {f.pos.x, static_cast<float>(screenHeight_) - f.pos.y};
        t.deltaPosition = {f.pos.x - f.lastPos.x, -(f.pos.y - f.lastPos.y)};
        t.deltaTime = static_cast<float>(now - f.lastChange);
        t.phase = f.phase;
        t.tapCount = f.tapCount;
        touches_.push_back(t);
        // A resting finger keeps its old time, so deltaTime grows while it stays still: down at
        // 1.0 s and unmoved at 1.5 s, it reports 0.5.
        if (f.pos != f.lastPos || f.phase == TouchPhase::Began || f.phase == TouchPhase::Ended)
            f.lastChange = now;
        f.lastPos = f.pos;
    }
}

void Input::beginFrame(double now, int screenHeight) {
    screenHeight_ = screenHeight;
    frameStart_ = now;
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    keysDown_.clear();
    keysUp_.clear();
    guiEvents_.clear();
    changedThisFrame_.clear();

    // Ended fingers go before the phases are reset, since the reset would turn them back into
    // resting ones.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const FingerState& f) {
                                      return f.phase == TouchPhase::Ended ||
                                             f.phase == TouchPhase::Canceled;
                                  }),
                   fingers_.end());
    for (auto& f : fingers_)
        f.phase = TouchPhase::Stationary;

    // The first conflict stops the whole queue, not just its own pointer, so events keep their
    // order: a press and release queued together give the press now and leave the release, with
    // everything behind it, for the next call.
    while (!queue_.empty() && !conflicts(queue_.front())) {
        apply(queue_.front(), now);
        queue_.pop_front();
    }
    rebuildTouches(now);
}

} // namespace engine
