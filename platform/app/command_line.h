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
    bool drawAll = false; // headless: draw every frame, not only the ones a picture is taken of
    bool help = false;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    std::int64_t frames = 0;
    std::filesystem::path screenshot;
    std::filesystem::path script;
    std::filesystem::path stateLog;
    // The computer plays the player's side: "LEVEL[,key=value...]", read by the game.
    std::string autoplay;
    std::string scene;
    // The scene viewer (match scenes): the camera or view to show, the ground, and a clip
    // whose pose the batsman holds at `poseAt` seconds.
    std::string view;
    std::optional<int> ground;
    std::string pose;
    std::optional<float> poseAt;
    int width = 960;
    int height = 640;
};

// Parses argv; on failure returns none and sets `error` to a one-line message.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
const char* commandLineHelp();

} // namespace engine
