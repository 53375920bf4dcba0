// Generates the game's pictures, sounds and font skin into an output folder, redoing
// only what changed since the last run.
#include "tools/assetgen/generator.h"
#include "tools/assetgen/options.h"
#include "tools/assetgen/registry.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    std::string error;
    auto line = assetgen::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "assetgen: %s (%s)\n", error.c_str(), assetgen::kUsage);
        return 2;
    }
    if (line->help) {
        std::printf("%s\n", assetgen::kUsage);
        return 0;
    }
    try {
        assetgen::Registry registry(line->contentDir);
        assetgen::addAllAssets(registry);
        assetgen::RunSummary summary = assetgen::generate(registry, line->run);
        return summary.failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}
