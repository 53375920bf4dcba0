/*
 * Turns the argument list into a CommandLine, or into one error line and no result at all. The
 * loop handles one option per turn, and an option with a value pulls in the next argument through
 * a shared lambda that moves the index on. Numbers and sizes are converted and range-checked here,
 * while paths and names are stored as given. A repeated option overwrites the earlier one, so the
 * last wins.
 */
#include "platform/app/command_line.h"

#include <charconv>

namespace engine {
namespace {

// The whole text must be the number. from_chars stops at the first character it cannot use, so
// "12a" puts 12 in `out` but leaves ptr short of the end, and the result is false. A leading space
// or "+" and a value too large for T are refused too.
template <class T> bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "960x640" splits at the first x (index 3) into "960" and "640"; "960x640x2" fails because
// "640x2" is not wholly a number. w and h may already be changed when this returns false, so the
// caller has to drop them.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 64 &&
           h >= 64 && w <= 8192 && h <= 8192;
}

} // namespace

// Nothing ties this text to the option names matched in parseCommandLine, so change both together.
const char* commandLineHelp() {
    return "usage: boundary [options]\n"
           "  --headless         no window: offscreen video, silent audio, fixed 1/60 s frames\n"
           "                     (frames are simulated without drawing, except the ones a\n"
           "                     picture is taken of)\n"
           "  --draw-all         headless: draw every frame anyway\n"
           "  --seed N           seed of the one random generator (same seed, same game)\n"
           "  --data-dir DIR     where the settings store lives\n"
           "                     (default $XDG_DATA_HOME/boundary or ~/.local/share/boundary)\n"
           "  --frames N         stop after N frames\n"
           "  --fast             no frame cap\n"
           "  --screenshot FILE  write the last frame to FILE as PNG\n"
           "  --script FILE      replay an input script (see README)\n"
           "  --state-log FILE   write published state as JSON lines\n"
           "  --autoplay LEVEL   the computer plays the player's side through his touches,\n"
           "                     from the main menu: 0 poor, 1 club, 2 good (see README)\n"
           "  --scene NAME       start in this scene\n"
           "  --view NAME        match scenes: show only this camera or view (FrontViewPose,\n"
           "                     BowlerViewPose, PitchCameraPose or a camera's name)\n"
           "  --ground N         match scenes: the ground, 0 BRIT OVAL, 1 EDGBASTON, 2 SWALEC\n"
           "  --pose CLIP        match scenes: the batsman holds a pose of AnimationClips/CLIP\n"
           "  --at SECONDS       the time in the --pose clip (default 0)\n"
           "  --size WxH         window size in pixels (default 960x640)\n"
           "  --assets DIR       the generated asset folder (default: assets next to the binary)\n"
           "  --help             this text\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Taking a value moves `i` onto it, and the loop's own ++i then steps past it: for
        // {"--seed", "42", "--fast"} i goes 0, 1, then 2. A single dash is let through, so
        // "--frames -5" reaches the range check and gets its message.
        auto value = [&](std::string& out) {
            // "--data-dir --headless" has lost its value; no file or name of ours starts "--".
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless")
            cl.headless = true;
        else if (arg == "--fast")
            cl.fast = true;
        else if (arg == "--draw-all")
            cl.drawAll = true;
        else if (arg == "--help" || arg == "-h")
            cl.help = true;
        else if (arg == "--seed") {
            // Parsed into a plain integer because the field is an optional: left unset it means no
            // seed was given, which differs from --seed 0.
            std::uint64_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, seed)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // Zero is refused because it is the field's default, which stands for the option not
            // being given.
            if (!parseNumber(v, cl.frames) || cl.frames <= 0) {
                error = "--frames takes a positive whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, cl.width, cl.height)) {
                error = "--size takes WIDTHxHEIGHT (64 to 8192), not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            cl.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return std::nullopt;
            cl.assetDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            cl.screenshot = v;
        } else if (arg == "--script") {
            if (!value(v)) return std::nullopt;
            cl.script = v;
        } else if (arg == "--state-log") {
            if (!value(v)) return std::nullopt;
            cl.stateLog = v;
        } else if (arg == "--autoplay") {
            // Stored without a check, since the text may carry more than the level.
            if (!value(cl.autoplay)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (arg == "--view") {
            if (!value(cl.view)) return std::nullopt;
        } else if (arg == "--pose") {
            if (!value(cl.pose)) return std::nullopt;
        } else if (arg == "--ground") {
            int ground = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, ground) || ground < 0 || ground > 2) {
                error = "--ground takes 0, 1 or 2, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.ground = ground;
        } else if (arg == "--at") {
            float at = 0.0f;
            if (!value(v)) return std::nullopt;
            // Written as !(at >= 0) so that "nan", which from_chars accepts, is refused: any
            // comparison with NaN is false. The upper limit also stops "inf".
            if (!parseNumber(v, at) || !(at >= 0.0f) || at > 1e6f) {
                error = "--at takes seconds (0 or more), not \"" + v + "\"";
                return std::nullopt;
            }
            cl.poseAt = at;
        } else {
            error = "unknown option \"" + arg + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop so that --at may come before or after --pose.
    if (cl.poseAt && cl.pose.empty()) {
        error = "--at needs --pose CLIP";
        return std::nullopt;
    }
    return cl;
}

} // namespace engine
