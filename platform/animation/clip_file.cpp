/*
 * Reads hand-written JSON clips strictly and feeds them to an AnimationClip::Builder. The text is
 * parsed to a JSON document first, then the reading functions check each field before using it and
 * throw at the first problem, with a prefix saying where they were. The parse entry point catches
 * those errors and hands back a message, the file reader logs it, and the two loaders put a cache
 * in front. A failure at any stage gives null, not a partly filled clip.
 */
#include "platform/animation/clip_file.h"

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the parser only; parseAnimationClip turns it into the error string.
struct ClipError {
    std::string message;
};

// Being noreturn lets functions such as interpolation() end in a call to it without returning a
// value. The arguments are joined into one message.
template <class... Args> [[noreturn]] void fail(Args&&... args) {
    throw ClipError{log::concat(std::forward<Args>(args)...)};
}

// Rejects misspelled fields that would otherwise be silently ignored, and lists the accepted ones
// in the message. `where` is put in front as it is, so it must bring its own ": " or be empty.
void allowOnly(const json& object, std::initializer_list<std::string_view> fields,
               const std::string& where) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::find(fields.begin(), fields.end(), key) == fields.end()) {
            std::string known;
            for (std::string_view f : fields)
                known += (known.empty() ? "" : ", ") + std::string(f);
            fail(where, "unknown field \"", key, "\" (expected one of ", known, ")");
        }
    }
}

float number(const json& value, const std::string& what) {
    if (!value.is_number()) fail(what, " must be a number");
    return value.get<float>();
}

// Shared by keys and events. The negative check matters because the builder would quietly clamp
// such a time to 0 instead of reporting it.
float keyTime(const json& object, const std::string& where) {
    auto it = object.find("t");
    if (it == object.end()) fail(where, "\"t\" (the time in seconds) is missing");
    const float t = number(*it, where + "\"t\"");
    if (t < 0.0f) fail(where, "\"t\" must not be negative");
    return t;
}

glm::vec3 vec3(const json& value, const std::string& what) {
    // The array and size tests come first, so the elements are looked at only once there are known
    // to be three.
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); }))
        fail(what, " must be three numbers [x, y, z]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// A value that is not a string equals neither word and so ends in the same error.
Interpolation interpolation(const json& value, const std::string& what) {
    if (value == "linear") return Interpolation::Linear;
    if (value == "smooth") return Interpolation::Smooth;
    fail(what, " must be \"linear\" or \"smooth\"");
}

// An empty path is valid and means the animated object itself. Otherwise every segment needs a
// name: in "Hips/" the slash at 4 moves start to 5, the remaining segment is empty and the path is
// refused, as are "/Hips" and "Hips//Spine".
bool validPath(const std::string& path) {
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = std::string_view(path).substr(
            start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.empty()) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

void readCurves(const json& curves, Interpolation clipInterpolation, AnimationClip::Builder& out) {
    if (!curves.is_object())
        fail("\"curves\" must be an object of transform paths, each a list of keys");
    // The JSON library keeps object members sorted by key, so curves reach the builder in path
    // order, not in the order written in the file.
    for (const auto& [path, keys] : curves.items()) {
        const std::string where = "curve \"" + path + "\"";
        if (!validPath(path))
            fail(where, ": a path is child names joined by \"/\" with no empty name");
        if (!keys.is_array() || keys.empty()) fail(where, " must be a non-empty list of keys");
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const json& key = keys[i];
            const std::string at = where + " key " + std::to_string(i + 1) + ": ";
            if (!key.is_object())
                fail(at, "a key must be an object such as {\"t\": 0, \"rot\": [0, 0, 0]}");
            allowOnly(key, {"t", "pos", "rot", "scale", "interp"}, at);
            const float t = keyTime(key, at);
            // Equal times pass, since two keys at one time make a step. The builder could sort
            // keys itself, but here a time running backwards is taken as an error in the file.
            if (i > 0 && t < previous)
                fail(at, "t = ", t, " comes before the previous key's ", previous,
                     " (keys go in time order)");
            previous = t;
            const Interpolation mode = key.contains("interp")
                                           ? interpolation(key["interp"], at + "\"interp\"")
                                           : clipInterpolation;
            // Set for every key, because the builder keeps the last mode: without this, one key
            // marked "smooth" would also change the unmarked keys after it.
            out.interpolation(mode);
            bool any = false;
            // One key may set several channels, and each one present gets its own keyframe at the
            // same time. A channel left out gets no keyframe here.
            if (key.contains("pos")) {
                out.position(path, t, vec3(key["pos"], at + "\"pos\""));
                any = true;
            }
            if (key.contains("rot")) {
                out.rotation(path, t, vec3(key["rot"], at + "\"rot\" (euler degrees)"));
                any = true;
            }
            if (key.contains("scale")) {
                const json& s = key["scale"];
                // A single number scales all axes alike, so 2 means [2, 2, 2].
                out.scale(path, t,
                          s.is_number() ? glm::vec3(s.get<float>()) : vec3(s, at + "\"scale\""));
                any = true;
            }
            // Catches a key holding only a time or an interpolation, which would add nothing to
            // the clip.
            if (!any) fail(at, "the key sets none of \"pos\", \"rot\", \"scale\"");
        }
    }
}

// Unlike keys, events may be listed in any order, as the builder sorts them by time.
void readEvents(const json& events, AnimationClip::Builder& out) {
    if (!events.is_array()) fail("\"events\" must be a list");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        const std::string at = "event " + std::to_string(i + 1) + ": ";
        if (!e.is_object())
            fail(at, "an event must be an object such as {\"t\": 0.4, \"name\": \"Release\"}");
        allowOnly(e, {"t", "name", "string", "float", "int"}, at);
        AnimationEvent event;
        event.time = keyTime(e, at);
        // The tests run left to right, so the name is read as a string only after it is known to
        // exist and be one.
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
            fail(at, "\"name\" must be a non-empty string");
        event.name = e["name"].get<std::string>();
        if (e.contains("string")) {
            if (!e["string"].is_string()) fail(at, "\"string\" must be a string");
            event.stringParameter = e["string"].get<std::string>();
        }
        if (e.contains("float")) event.floatParameter = number(e["float"], at + "\"float\"");
        if (e.contains("int")) {
            // A number written with a decimal point, even 1.0, is refused here.
            if (!e["int"].is_number_integer()) fail(at, "\"int\" must be a whole number");
            event.intParameter = e["int"].get<int>();
        }
        out.event(std::move(event));
    }
}

std::shared_ptr<AnimationClip> readClip(const json& doc, std::string_view defaultName) {
    if (!doc.is_object()) fail("the file must hold one JSON object");
    allowOnly(doc, {"name", "length", "wrap", "interp", "curves", "events"}, "");
    // The default stands unless the file gives a name. An empty string in the file is accepted and
    // replaces it.
    std::string name(defaultName);
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) fail("\"name\" must be a string");
        name = doc["name"].get<std::string>();
    }
    AnimationClip::Builder builder(name);
    if (doc.contains("wrap")) {
        const json& w = doc["wrap"];
        // A value that is not a string and an unknown word both end up as no mode, so one message
        // covers both.
        std::optional<WrapMode> mode =
            w.is_string() ? parseWrapMode(w.get<std::string>()) : std::nullopt;
        if (!mode) fail("\"wrap\" must be \"once\", \"loop\", \"pingpong\" or \"clampforever\"");
        builder.wrapMode(*mode);
    }
    // Settled before the curves are read, since it is the fallback for each key without its own
    // "interp".
    const Interpolation clipInterpolation =
        doc.contains("interp") ? interpolation(doc["interp"], "\"interp\"") : Interpolation::Linear;
    // Remembered apart from the builder so that the check after building runs only for a length
    // given in the file. A derived length cannot be exceeded.
    std::optional<float> length;
    if (doc.contains("length")) {
        length = number(doc["length"], "\"length\"");
        if (*length < 0.0f) fail("\"length\" must not be negative");
        builder.length(*length);
    }
    if (doc.contains("curves")) readCurves(doc["curves"], clipInterpolation, builder);
    if (doc.contains("events")) readEvents(doc["events"], builder);
    std::shared_ptr<AnimationClip> clip = builder.build();
    if (length) {
        // A key past the end would never be seen: almost certainly a typo.
        constexpr float kSlack = 1e-4f;
        // Checked on the built clip, where keys and events are sorted and the last one is
        // therefore the latest. With a length of 1, a key at 1.00005 passes and one at 1.001 is
        // refused.
        for (const TransformCurves& c : clip->curves())
            for (float t : {c.position.empty() ? 0.0f : c.position.keys().back().time,
                            c.rotation.empty() ? 0.0f : c.rotation.keys().back().time,
                            c.scale.empty() ? 0.0f : c.scale.keys().back().time})
                if (t > *length + kSlack)
                    fail("curve \"", c.path, "\" has a key at t = ", t, ", after the length ",
                         *length);
        if (!clip->events().empty() && clip->events().back().time > *length + kSlack)
            fail("event \"", clip->events().back().name, "\" at t = ", clip->events().back().time,
                 " is after the length ", *length);
    }
    return clip;
}

// "line 4, column 12" for a byte offset into the text.
std::string lineAndColumn(std::string_view text, std::size_t byte) {
    // An error at the end of the text can be reported one past the last byte, so the position is
    // pulled back inside.
    byte = std::min(byte, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

// Parsing and reading are caught separately because only a syntax error has a byte position to
// turn into a line and column. `error` is written only on failure, so callers should judge success
// by the returned pointer.
std::shared_ptr<AnimationClip> parseAnimationClip(std::string_view text, std::string_view source,
                                                  std::string_view defaultName,
                                                  std::string& error) {
    json doc;
    try {
        // Exceptions are switched on, and comments in the file are skipped as if they were blanks.
        doc = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        // e.what() repeats the position as a byte count; a line and column reads better.
        const std::string what = e.what();
        const std::size_t detail = what.rfind(": ");
        error = std::string(source) + ": not valid JSON at " + lineAndColumn(text, e.byte) +
                (detail == std::string::npos ? "" : what.substr(detail));
        return nullptr;
    }
    try {
        return readClip(doc, defaultName);
    } catch (const ClipError& e) {
        error = std::string(source) + ": " + e.message;
    } catch (const json::exception& e) {
        error = std::string(source) + ": " + e.what();
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> readAnimationClipFile(const std::filesystem::path& file) {
    // Binary mode leaves line endings untouched, so byte positions in messages match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("animation clip ", file.string(), ": the file cannot be opened");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The full path names the source in messages, while the stem is the default clip name:
    // "clips/HOOK.json" gives "HOOK". The message already begins with the path, so the log line
    // below does not add it.
    auto clip = parseAnimationClip(text.str(), file.string(), file.stem().string(), error);
    if (!clip) log::error("animation clip ", error);
    return clip;
}

AnimationClipPtr loadAnimationClip(Resources& resources, std::string_view resourcePath) {
    // The key prefix keeps resource paths apart from the file paths cached by
    // loadAnimationClipFile().
    return resources.cached<AnimationClip>(
        "AnimationClip:" + std::string(resourcePath), [&]() -> std::shared_ptr<AnimationClip> {
            // The resource path comes without its extension, which is supplied here.
            auto file = resources.find(resourcePath, {".json"});
            if (!file) {
                log::error("animation clip ", resourcePath, ": no ", resourcePath,
                           ".json in the asset folder ", resources.root().string());
                return nullptr;
            }
            return readAnimationClipFile(*file);
        });
}

AnimationClipPtr loadAnimationClipFile(Resources& resources, const std::filesystem::path& file) {
    // Normalizing makes "clips/./HOOK.json" and "clips/HOOK.json" share one entry. It works on the
    // text alone, so a relative and an absolute path to the same file still get separate keys.
    return resources.cached<AnimationClip>("AnimationClipFile:" + file.lexically_normal().string(),
                                           [&] { return readAnimationClipFile(file); });
}

} // namespace engine
