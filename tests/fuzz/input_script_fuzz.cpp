// libFuzzer target: any text read as an input script. A script that is refused says why
// in one printable line naming a line of the text; one that is taken holds only events the
// replay can run (finite times and places inside their bounds, in time order), and reads
// back the same when written out again line by line.
#include "platform/input/input_script.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
using engine::InputScript;
using engine::ScriptEvent;
using Kind = ScriptEvent::Kind;

// Names the broken rule before stopping, so a crash file comes with its reason.
#define require(holds)                                                                             \
    ((holds) ? void()                                                                              \
             : (std::fprintf(stderr, "broken: %s (line %d)\n", #holds, __LINE__), std::abort()))

double when(const ScriptEvent& e) {
    return e.byFrame ? static_cast<double>(e.frame) / 60.0 : e.seconds;
}

bool placeable(glm::vec2 at) {
    return std::isfinite(at.x) && std::isfinite(at.y) && std::fabs(at.x) <= 100000.0f &&
           std::fabs(at.y) <= 100000.0f;
}

const char* keyName(engine::Key key) {
    switch (key) {
    case engine::Key::Left:
        return "left";
    case engine::Key::Right:
        return "right";
    case engine::Key::Up:
        return "up";
    case engine::Key::Down:
        return "down";
    case engine::Key::Space:
        return "space";
    case engine::Key::L:
        return "l";
    case engine::Key::Escape:
        return "escape";
    default:
        return nullptr;
    }
}

std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The event as a script line that means the same.
std::string line(const ScriptEvent& e) {
    std::string text = e.byFrame ? "f" + std::to_string(e.frame) : number(e.seconds);
    auto at = [](glm::vec2 p) { return " " + number(p.x) + " " + number(p.y); };
    switch (e.kind) {
    case Kind::Tap:
        return text + " tap" + at(e.from);
    case Kind::Down:
        return text + " down" + at(e.from);
    case Kind::Move:
        return text + " move" + at(e.from);
    case Kind::Up:
        return text + " up" + at(e.from);
    case Kind::Swipe:
        return text + " swipe" + at(e.from) + at(e.to) + " " + number(e.duration);
    case Kind::Back:
        return text + " back";
    case Kind::Key:
        return text + " key " + keyName(e.key);
    case Kind::Screenshot:
        return text + " screenshot " + e.file;
    case Kind::Quit:
        return text + " quit";
    }
    return text;
}

bool same(const ScriptEvent& a, const ScriptEvent& b) {
    return a.kind == b.kind && a.byFrame == b.byFrame && a.frame == b.frame &&
           a.seconds == b.seconds && a.from == b.from && a.to == b.to && a.duration == b.duration &&
           a.file == b.file && a.key == b.key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = InputScript::parse(text, error);
    if (!script) {
        require(error.starts_with("line "));
        const long number = std::strtol(error.c_str() + 5, nullptr, 10);
        std::size_t lines = 1;
        for (char c : text)
            lines += c == '\n';
        require(number >= 1 && static_cast<std::size_t>(number) <= lines);
        for (char c : error)
            require(c >= 0x20 && c < 0x7f); // one line, nothing that upsets a terminal
        return 0;
    }

    std::string written;
    double previous = 0.0;
    for (const ScriptEvent& e : script->events()) {
        require(e.frame >= 0 && std::isfinite(e.seconds) && e.seconds >= 0.0);
        require(when(e) >= previous);
        previous = when(e);
        require(placeable(e.from) && placeable(e.to));
        require(e.duration >= 0.0f && e.duration <= 3600.0f);
        require(e.kind != Kind::Key || keyName(e.key) != nullptr);
        require(e.kind != Kind::Screenshot || !e.file.empty());
        require(e.watchKey.empty());
        written += line(e) + "\n";
    }
    const auto again = InputScript::parse(written, error);
    require(again.has_value() && again->events().size() == script->events().size());
    for (std::size_t i = 0; i < again->events().size(); ++i)
        require(same(again->events()[i], script->events()[i]));
    return 0;
}
