#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
    bool headless = false;
    bool fast = false;
    bool help = false;
    bool autoplay = false;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    std::int64_t frames = 0;
    std::filesystem::path screenshot;
    std::filesystem::path script;
    std::filesystem::path stateLog;
    std::string scene;
    int width = 960;
    int height = 640;
};

// Parses argv; on failure returns none and sets `error` to a one-line message.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
const char* commandLineHelp();

} // namespace engine
