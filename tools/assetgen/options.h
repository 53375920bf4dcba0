#pragma once
// assetgen --out DIR [--content DIR] [--force] [--only PREFIX] [--jobs N]
#include "tools/assetgen/generator.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct CommandLine {
    RunOptions run;
    std::filesystem::path contentDir;
    bool help = false;
};

inline constexpr const char* kUsage =
    "usage: assetgen --out DIR [--content DIR] [--force] [--only PREFIX] [--jobs N]";

// Returns the parsed line, or sets `error` to a one-line reason.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

} // namespace assetgen
