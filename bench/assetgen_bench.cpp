// Time to generate the whole asset folder from nothing: the build-time assetgen run
// (textures, sounds with spoken commentary, the font skin, clips) into a fresh temporary
// folder with --force, as a clean build does. Prints the files and megabytes written.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// The generator sits next to the asset folder it normally writes; content is in the source.
const fs::path kAssetgen = fs::path(BOUNDARY_BENCH_ASSETS).parent_path() / "assetgen";
const fs::path kContent = fs::path(__FILE__).parent_path().parent_path() / "content";

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

void BM_AssetgenFromScratch(benchmark::State& state) {
    if (!fs::exists(kAssetgen)) {
        state.SkipWithError("assetgen is not built next to the asset folder");
        return;
    }
    const fs::path out = fs::temp_directory_path() /
                         ("boundary-assetgen-bench-" + std::to_string(std::random_device{}()));
    const std::string command = quoted(kAssetgen) + " --force --out " + quoted(out) +
                                " --content " + quoted(kContent) + " >/dev/null";
    int files = 0;
    double bytes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("assetgen failed");
            break;
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file()) {
            ++files;
            bytes += static_cast<double>(entry.file_size());
        }
    fs::remove_all(out);
    state.counters["files"] = files;
    state.counters["megabytes"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_AssetgenFromScratch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
