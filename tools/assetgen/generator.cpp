/*
 * Finds the assets whose recipe hash or output files no longer match the manifest, then writes
 * them on a pool that includes the calling thread. Workers claim jobs through an atomic index and
 * share the manifest under a mutex. An exception from one asset is counted and reported without
 * stopping the rest, and its new hash is not recorded.
 */
#include "tools/assetgen/generator.h"

#include "tools/assetgen/image_file.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/progress.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {
namespace fs = std::filesystem;
namespace {

// Filesystem errors count as a missing file, and one missing extra file is enough to make the
// asset stale.
bool outputsExist(const Asset& asset, const fs::path& outDir) {
    std::error_code ec;
    if (!fs::is_regular_file(asset.file(outDir), ec)) return false;
    for (const auto& extra : asset.extraFiles)
        if (!fs::is_regular_file(outDir / extra, ec)) return false;
    return true;
}

// The cap of 12 applies to the automatic choice only. With 16 cores, no request and 5 pending
// assets, 12 is cut to 5. hardware_concurrency may report 0, hence the floor of 1.
int workerCount(int requested, size_t pending) {
    int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    int jobs = requested > 0 ? requested : std::min(cores, 12);
    return std::max(1, std::min(jobs, int(pending)));
}

} // namespace

RunSummary generate(const Registry& registry, const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    const fs::path manifestFile = options.outDir / Manifest::kFileName;
    Manifest manifest = Manifest::load(manifestFile);

    struct Job {
        // Points into the registry, which must stay unchanged until the workers have joined.
        const Asset* asset;
        std::string hash;
    };
    std::vector<Job> pending;
    RunSummary summary;
    for (const Asset& asset : registry.assets()) {
        if (!asset.path.starts_with(options.onlyPrefix)) continue;
        std::string hash = recipeHash(asset);
        const std::string* known = manifest.hashOf(asset.path);
        if (!options.force && known && *known == hash && outputsExist(asset, options.outDir)) {
            ++summary.upToDate;
            continue;
        }
        pending.push_back({&asset, std::move(hash)});
    }
    if (pending.empty()) return summary;

    prepareImageWriting();
    Progress progress(int(pending.size()), stdout, isatty(STDOUT_FILENO) != 0);
    std::mutex manifestMutex;
    std::atomic<size_t> next{0};
    std::atomic<int> generated{0}, failed{0};
    auto lastSave = Clock::now();

    auto work = [&] {
        // Each fetch hands an index to one worker; an index past the end stops it.
        for (size_t i = next++; i < pending.size(); i = next++) {
            const Job& job = pending[i];
            try {
                job.asset->write({options.outDir, job.asset->file(options.outDir)});
                ++generated;
                // Taken after the write, so drawing runs in parallel. It also covers the save and
                // lastSave.
                std::lock_guard lock(manifestMutex);
                manifest.set(job.asset->path, job.hash);
                // Save now and then so an interrupted long run keeps what it made.
                if (Clock::now() - lastSave > std::chrono::seconds(3)) {
                    manifest.save(manifestFile);
                    lastSave = Clock::now();
                }
            } catch (const std::exception& e) {
                ++failed;
                progress.message("assetgen: failed " + job.asset->path + ": " + e.what());
            }
            progress.assetDone(job.asset->path);
        }
    };
    std::vector<std::thread> workers;
    int count = workerCount(options.jobs, pending.size());
    // Starts at 1 because the calling thread is itself a worker.
    for (int i = 1; i < count; ++i)
        workers.emplace_back(work);
    work();
    for (auto& w : workers)
        w.join();

    // No lock is needed once the workers have joined. This catches whatever the timed saves
    // missed.
    if (generated > 0) manifest.save(manifestFile);
    summary.generated = generated;
    summary.failed = failed;
    progress.finish(summary.generated, summary.upToDate, summary.failed);
    return summary;
}

} // namespace assetgen
