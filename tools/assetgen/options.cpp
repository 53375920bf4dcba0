/*
 * Turns the argument list into a CommandLine in one pass, then checks the result as a whole. The
 * first problem ends the parse with a message in `error`; a repeated flag keeps its last value.
 * The list must not include the program name, since its first entry is read as a flag too.
 */
#include "tools/assetgen/options.h"

#include <charconv>

namespace assetgen {

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = flag + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (flag == "--out" || flag == "--content" || flag == "--only" || flag == "--jobs") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (flag == "--out")
                line.run.outDir = *v;
            else if (flag == "--content")
                line.contentDir = *v;
            else if (flag == "--only")
                line.run.onlyPrefix = *v;
            else {
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), line.run.jobs);
                // The whole text has to be a number: 8x stops before the end, a number too large
                // sets ec, and 0 fails the last test.
                if (ec != std::errc() || end != v->data() + v->size() || line.run.jobs < 1) {
                    error = "--jobs needs a positive number, not " + *v;
                    return std::nullopt;
                }
            }
        } else if (flag == "--force") {
            line.run.force = true;
        } else if (flag == "--help" || flag == "-h") {
            line.help = true;
        } else {
            error = "unknown argument " + flag;
            return std::nullopt;
        }
    }
    // Help needs no output folder, but a bad argument elsewhere still fails.
    if (!line.help && line.run.outDir.empty()) {
        error = "--out DIR is required";
        return std::nullopt;
    }
    // With ec, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code ec;
    if (!line.contentDir.empty() && !std::filesystem::is_directory(line.contentDir, ec)) {
        error = "--content " + line.contentDir.string() + " is not a folder";
        return std::nullopt;
    }
    return line;
}

} // namespace assetgen
