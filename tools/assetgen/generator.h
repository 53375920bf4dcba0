#pragma once
// Decides which assets are stale and regenerates them on a few threads.
#include "tools/assetgen/registry.h"

#include <filesystem>
#include <string>

namespace assetgen {

struct RunOptions {
    std::filesystem::path outDir;
    bool force = false;
    std::string onlyPrefix; // empty = every asset
    int jobs = 0;           // 0 = pick from the core count
};

struct RunSummary {
    int generated = 0;
    int upToDate = 0;
    int failed = 0;
};

RunSummary generate(const Registry& registry, const RunOptions& options);

} // namespace assetgen
