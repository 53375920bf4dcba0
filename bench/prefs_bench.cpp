// How much a settings save costs on the main thread: nothing when no setting changed,
// and one small WAL transaction (no fsync) when a settings screen changed 50 of them.
#include "platform/prefs/prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {
namespace fs = std::filesystem;

// Owns a fresh directory on disk for one benchmark run and deletes it with its contents when the
// scope ends.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "prefs_bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and the path is
        // copied only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

constexpr int changedKeys = 50;

// i % 3 fixes each key's type across rounds, while the round changes its value: setting.4 is the
// float 2.0 in round 1 and 3.0 in round 2.
void setSettings(engine::Prefs& prefs, int round) {
    for (int i = 0; i < changedKeys; ++i) {
        std::string key = "setting." + std::to_string(i);
        switch (i % 3) {
        case 0:
            prefs.setInt(key, round * 100 + i);
            break;
        case 1:
            prefs.setFloat(key, static_cast<float>(round) + i * 0.25f);
            break;
        default:
            prefs.setString(key, "value " + std::to_string(round));
            break;
        }
    }
}

void BM_FlushWithNoChange(benchmark::State& state) {
    // Declared before prefs, so the directory outlives it.
    TempDir dir;
    engine::Prefs prefs = engine::Prefs::open(dir.path());
    setSettings(prefs, 0);
    // Writes out the 50 initial values, leaving the timed flushes no changes.
    if (!prefs.flush()) state.SkipWithError("initial flush failed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.flush());
    }
}
BENCHMARK(BM_FlushWithNoChange);

void BM_FlushFiftyChangedKeys(benchmark::State& state) {
    TempDir dir;
    engine::Prefs prefs = engine::Prefs::open(dir.path());
    int round = 0;
    setSettings(prefs, round++);
    if (!prefs.flush()) state.SkipWithError("initial flush failed");
    for (auto _ : state) {
        state.PauseTiming();
        // A new round number gives each flush 50 changed values; setting them stays untimed.
        setSettings(prefs, round++);
        state.ResumeTiming();
        if (!prefs.flush()) {
            state.SkipWithError("flush failed");
            // SkipWithError does not leave the loop itself.
            break;
        }
    }
}
BENCHMARK(BM_FlushFiftyChangedKeys)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
