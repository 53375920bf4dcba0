// Reading an input script's text into its events (see input_script.h for the lines).
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Coordinates may leave the 960 x 640 canvas (a drag off its edge), but not by this much;
// a swipe longer than this would hold back every later line, quit included.
constexpr double largestCoordinate = 100000.0;
constexpr double longestSwipeSeconds = 3600.0;
// Words from the script are quoted in error lines cut to this many bytes.
constexpr std::size_t quotedWordLength = 40;

bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(out);
}

bool parseDouble(const std::string& word, double& out) {
    return parseNumber(word, out) && out >= 0.0 && out < 1e9;
}

bool parseFloats(std::istringstream& in, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        double v = 0.0;
        if (!(in >> word) || !parseNumber(word, v) || std::fabs(v) > largestCoordinate)
            return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

// "word" for an error line: bytes outside printable ASCII as \xNN, cut to a sane length.
std::string quotedWord(const std::string& word) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text = "\"";
    for (std::size_t i = 0; i < word.size() && i < quotedWordLength; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            text += static_cast<char>(c);
        } else {
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 0xF];
        }
    }
    if (word.size() > quotedWordLength) text += "...";
    return text + "\"";
}

// The file's name for an error line: a control character in it shows as '?', so the line
// stays one line.
std::string shownName(const std::filesystem::path& file) {
    std::string name = file.string();
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return name;
}

// The keys a script can press, by the names its lines use.
std::optional<Key> keyNamed(const std::string& name) {
    struct Named {
        const char* name;
        Key key;
    };
    static constexpr Named keys[] = {{"left", Key::Left},    {"right", Key::Right}, {"up", Key::Up},
                                     {"down", Key::Down},    {"space", Key::Space}, {"l", Key::L},
                                     {"escape", Key::Escape}};
    for (const Named& k : keys)
        if (name == k.name) return k.key;
    return std::nullopt;
}

} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
    InputScript script;
    // A byte-order mark some editors put at the start is not part of the first line.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size())
                                                             : text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::string when, verb;
        if (!(in >> when)) continue; // blank or comment
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        ScriptEvent e;
        e.line = number;
        if (when == "on") {
            std::string watch, delay;
            if (!(in >> watch) || watch.find('=') == std::string::npos || watch.front() == '=' ||
                watch.back() == '=')
                return fail("on needs KEY=VALUE, a delay in seconds and an event");
            e.watchKey = watch.substr(0, watch.find('='));
            e.watchValue = watch.substr(watch.find('=') + 1);
            if (!(in >> delay) || !parseDouble(delay, e.seconds) || e.seconds < 0.0)
                return fail("on " + quotedWord(watch) + " needs a delay in seconds");
        } else if (when.size() > 1 && when[0] == 'f') {
            std::int64_t frame = 0;
            auto [ptr, ec] = std::from_chars(when.data() + 1, when.data() + when.size(), frame);
            if (ec != std::errc() || ptr != when.data() + when.size() || frame < 0)
                return fail("bad frame number " + quotedWord(when));
            e.byFrame = true;
            e.frame = frame;
        } else if (!parseDouble(when, e.seconds)) {
            return fail("bad time " + quotedWord(when) + " (seconds, or f<frame>)");
        }
        if (!(in >> verb)) return fail("missing event after the time");
        float v[5] = {};
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            if (!parseFloats(in, v, 2)) return fail(verb + " needs X Y (finite numbers)");
            e.kind = verb == "tap"    ? ScriptEvent::Kind::Tap
                     : verb == "down" ? ScriptEvent::Kind::Down
                     : verb == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
            e.from = e.to = {v[0], v[1]};
        } else if (verb == "swipe") {
            if (!parseFloats(in, v, 5))
                return fail("swipe needs X1 Y1 X2 Y2 DURATION (finite numbers)");
            if (v[4] < 0.0f || v[4] > longestSwipeSeconds)
                return fail("swipe duration must be 0 to 3600 seconds");
            e.kind = ScriptEvent::Kind::Swipe;
            e.from = {v[0], v[1]};
            e.to = {v[2], v[3]};
            e.duration = v[4];
        } else if (verb == "back") {
            e.kind = ScriptEvent::Kind::Back;
        } else if (verb == "key") {
            std::string name;
            if (!(in >> name))
                return fail("key needs a name (left, right, up, down, space, l, escape)");
            const std::optional<Key> key = keyNamed(name);
            if (!key)
                return fail("unknown key " + quotedWord(name) +
                            " (left, right, up, down, space, l, escape)");
            e.kind = ScriptEvent::Kind::Key;
            e.key = *key;
        } else if (verb == "quit") {
            e.kind = ScriptEvent::Kind::Quit;
        } else if (verb == "screenshot") {
            if (!(in >> e.file)) return fail("screenshot needs a file name");
            e.kind = ScriptEvent::Kind::Screenshot;
        } else {
            return fail("unknown event " + quotedWord(verb));
        }
        std::string extra;
        if (in >> extra) return fail("unexpected " + quotedWord(extra) + " after " + verb);
        if (!e.watchKey.empty()) {
            auto watch =
                std::find_if(script.watches_.begin(), script.watches_.end(), [&](const Watch& w) {
                    return w.key == e.watchKey && w.value == e.watchValue;
                });
            if (watch == script.watches_.end())
                watch = script.watches_.insert(script.watches_.end(),
                                               Watch{e.watchKey, e.watchValue, {}, 0, false});
            watch->events.push_back(std::move(e));
            continue;
        }
        script.events_.push_back(std::move(e));
    }
    // Events run in time order, a frame line at its frame's time on the headless clock
    // (frame N at N/60 s), so frame and seconds lines interleave; equal times keep their
    // written order.
    auto when = [](const ScriptEvent& e) {
        return e.byFrame ? static_cast<double>(e.frame) / 60.0 : e.seconds;
    };
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [&](const ScriptEvent& a, const ScriptEvent& b) { return when(a) < when(b); });
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file,
                                             std::string& error) {
    // A folder opens as a stream on Linux and reads as nothing: an empty script, not an error.
    std::error_code ignored;
    std::ifstream in;
    if (!std::filesystem::is_directory(file, ignored)) in.open(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        error = "cannot read " + shownName(file);
        return std::nullopt;
    }
    auto script = parse(text.str(), error);
    if (!script) error = shownName(file) + ": " + error;
    return script;
}

} // namespace engine
