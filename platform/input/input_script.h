#pragma once
// Scripted input: timed taps, drags, swipes, keys, back presses, screenshots and quit, in
// 960 x 640 canvas coordinates (origin top left), replayed through the same input path
// as a player's mouse. One event per line:
//
//   # comment
//   0.5 tap 480 320            time in seconds on the loop's clock
//   f90 down 100 200           or a frame number with a leading f
//   f95 move 300 200
//   f100 up 300 200
//   2.0 swipe 100 300 700 300 0.25   from, to, duration in seconds
//   3.0 back
//   3.2 key space              a key pressed, released on the next frame: left, right, up,
//                              down, space, l, escape
//   3.5 screenshot shots/menu.png
//   4.0 quit
//   on ball=straight 0.15 swipe 480 560 480 300 0.06
//                              each time the state log's `ball` becomes "straight", the
//                              event 0.15 s later; several lines on the same KEY=VALUE
//                              take turns, one per time
#include "platform/input/input.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ScriptEvent {
    enum class Kind : int { Tap, Down, Move, Up, Swipe, Back, Key, Screenshot, Quit };
    Kind kind = Kind::Tap;
    bool byFrame = false;
    double seconds = 0.0;
    std::int64_t frame = 0;
    glm::vec2 from{0.0f}, to{0.0f};
    float duration = 0.0f;
    std::string file;
    Key key = Key::None; // Kind::Key
    int line = 0;
    // An `on` line: fires `seconds` after the state log's `watchKey` becomes `watchValue`.
    std::string watchKey, watchValue;
};

// Canvas (960 x 640, top-left origin) to window pixels (top-left origin).
glm::vec2 canvasToPixels(glm::vec2 canvas, int screenWidth, int screenHeight);

class InputScript {
  public:
    // Returns the script, or none with `error` set to "line N: what is wrong".
    static std::optional<InputScript> parse(const std::string& text, std::string& error);
    static std::optional<InputScript> load(const std::filesystem::path& file, std::string& error);

    // Queues every event that is due on this frame into the engine's input.
    void feed(Engine& engine);
    bool finished() const;
    const std::vector<ScriptEvent>& events() const { return events_; }

  private:
    struct Gesture { // a swipe in progress
        glm::vec2 from, to;
        double start;
        float duration;
    };
    bool due(const ScriptEvent& e, const Engine& engine) const;
    void begin(const ScriptEvent& e, Engine& engine);
    // Schedules the `on` lines whose state-log value has just become theirs.
    void watchStateLog(const Engine& engine);
    // A press waits until the previous gesture has let go; a key until its release.
    bool mustWait(ScriptEvent::Kind kind) const;

    struct Watch { // the `on` lines of one KEY=VALUE, in written order
        std::string key, value;
        std::vector<ScriptEvent> events;
        std::size_t turn = 0;
        bool matched = false; // the value was already there on the last look
    };
    struct Scheduled {
        double at;
        ScriptEvent event;
    };

    std::vector<ScriptEvent> events_;
    std::vector<Watch> watches_;
    std::vector<Scheduled> scheduled_;
    std::size_t next_ = 0;
    std::optional<glm::vec2> pendingTapUp_;
    std::optional<Key> pendingKeyUp_;
    std::optional<Gesture> swipe_;
};

} // namespace engine
