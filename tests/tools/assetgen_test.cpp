// Checks what assetgen writes: pictures that load at their sizes, audible PCM sounds
// and the font skin (in the build's asset folder, which the build generates before
// the tests), and, running the binary on copies in temporary folders, that a rerun
// only redoes what is missing or stale.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// The generator is expected in the same build folder as the game binary.
fs::path assetgenBinary() {
    return fs::path(BOUNDARY_BINARY).parent_path() / "assetgen";
}

// exitCode stays -1 when the process could not be started, so it can't be taken for a real exit
// status.
struct ProcessResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs the generator without a shell and waits for it. Output goes to a file rather than a pipe,
// so the child can't stall on a full pipe while this process sits in waitpid. The log name depends
// only on the process id, so calls must not overlap; each one truncates the file and removes it
// after reading.
ProcessResult runAssetgen(const std::vector<std::string>& args) {
    fs::path log = fs::temp_directory_path() / ("assetgen_log_" + std::to_string(getpid()));
    std::vector<std::string> all = {assetgenBinary().string()};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings in `all`, which must stay unchanged until the spawn.
    // The null entry ends the list, as exec-style calls require.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: stdout is opened on the log first, then stderr is duplicated from it.
    // Swapped, stderr would follow this process's own stdout. Sharing one open file also keeps the
    // two streams from overwriting each other.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of setting errno, hence strerror(err)
    // below.
    int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProcessResult run;
    if (err != 0) {
        run.output = std::string("cannot start assetgen: ") + std::strerror(err);
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal maps to 128 plus its number, as shells do: signal 11 gives 139, which the
    // tests can't confuse with the expected 0 or 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    fs::remove(log);
    return run;
}

// The process id keeps parallel test processes apart. An old folder of the same name is removed
// first, so the result starts empty.
fs::path freshDir(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("assetgen_test_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts to RGBA32, whose bytes lie in memory as R, G, B, A on any byte order; statsOf and the
// corner check index them that way. The result is null when the file doesn't load, so callers test
// it before use.
Surface loadRgba(const fs::path& file) {
    Surface raw(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!raw) return Surface(nullptr, &SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   &SDL_FreeSurface);
}

struct PixelStats {
    size_t opaque = 0;
    size_t distinct = 0;
    size_t nearWhite = 0;
    double meanLuminance = 0; // over opaque pixels
};

// Looks at the opaque pixels in the given rectangle (fractions of the image).
PixelStats statsOf(SDL_Surface* s, float x0 = 0, float y0 = 0, float x1 = 1, float y1 = 1) {
    PixelStats stats;
    std::set<std::uint32_t> colours;
    double luminance = 0;
    // Bounds are cut to whole pixels and the upper one is exclusive: 0.1 to 0.9 of a width of 512
    // covers columns 51 to 459.
    for (int y = int(y0 * s->h); y < int(y1 * s->h); ++y)
        for (int x = int(x0 * s->w); x < int(x1 * s->w); ++x) {
            // Rows are stepped by pitch, which can be larger than the width times 4.
            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Skips translucent pixels such as soft shadows and smoothed edges, which would blur
            // the colour counts and the brightness.
            if (p[3] < 250) continue;
            ++stats.opaque;
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
            // The Rec. 709 weights add up to 1, so the luminance stays in 0..255 like the
            // channels.
            luminance += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++stats.nearWhite;
        }
    stats.distinct = colours.size();
    // A region without opaque pixels reports 0 instead of dividing by zero.
    stats.meanLuminance = stats.opaque ? luminance / double(stats.opaque) : 0;
    return stats;
}

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// A strict reader for the plain PCM files the game loads; fails on anything else.
bool readWav(const fs::path& file, Wav& wav, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Reads little-endian from the top byte down: 44 AC 00 00 becomes 0xAC44, or 44100. The cast
    // to an unsigned byte stops values of 0x80 and above from being sign-extended.
    auto u32 = [&](size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | std::uint8_t(bytes[at + i]);
        return v;
    };
    auto u16 = [&](size_t at) {
        return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    };
    // The length check must come first, since it keeps the two tag comparisons and the size read
    // at offset 4 inside the buffer. 44 bytes are the 12-byte RIFF header, a 24-byte fmt chunk and
    // an 8-byte data header.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) ||
        std::memcmp(&bytes[8], "WAVE", 4)) {
        why = "no RIFF/WAVE header";
        return false;
    }
    // The RIFF size leaves out its own 8-byte header, so a file of 1044 bytes must say 1036. A
    // truncated file fails here.
    if (u32(4) + 8 != bytes.size()) {
        why = "RIFF size does not match the file";
        return false;
    }
    bool haveFormat = false;
    // Walks the chunks by their stated sizes, so fmt and data may come in either order and unknown
    // chunks are passed over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id(&bytes[at], 4);
        std::uint32_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) {
            why = "chunk " + id + " runs past the end";
            return false;
        }
        if (id == "fmt ") {
            if (u16(at + 8) != 1) {
                why = "not PCM";
                return false;
            }
            // Offsets count from the chunk header: channels at 10, rate at 12, bits at 22. The
            // byte rate and block alignment in between are not checked.
            wav.channels = u16(at + 10);
            wav.rate = int(u32(at + 12));
            wav.bits = u16(at + 22);
            haveFormat = true;
        } else if (id == "data") {
            // The data is taken as 16-bit samples whatever the format chunk says;
            // SoundsAreAudibleMonoPcm checks wav.bits itself.
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), &bytes[at + 8], wav.samples.size() * 2);
        }
        // RIFF pads odd chunks to an even length, so a 5-byte body advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || wav.samples.empty()) {
        why = "missing fmt or data chunk";
        return false;
    }
    return true;
}

// Loudness as a share of full scale, so 0.01 is about 328 in sample units. The samples must not be
// empty, which a successful readWav guarantees.
double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (auto v : s)
        sum += double(v) * v;
    return std::sqrt(sum / double(s.size())) / 32768.0;
}

// Gathers the list before returning, so callers can change files without disturbing a running
// directory walk. Hidden files such as the manifest are included.
std::vector<fs::path> filesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

using Clock = fs::file_time_type::clock;

// Backdates every file by an hour, so a rewrite shows up as a recent mtime.
void backdate(const fs::path& dir) {
    auto past = Clock::now() - std::chrono::hours(1);
    for (const auto& f : filesUnder(dir))
        fs::last_write_time(f, past);
}

// Works on a folder that backdate has been run on: with files an hour old and a 30-minute window,
// only those written since then pass the cutoff. The manifest is left out, and paths are relative
// to `dir` so they can be compared with literal names.
std::set<std::string> rewrittenSince(const fs::path& dir, std::chrono::minutes window) {
    std::set<std::string> rewritten;
    auto cutoff = Clock::now() - window;
    for (const auto& f : filesUnder(dir))
        if (f.filename() != ".assetgen-manifest.json" && fs::last_write_time(f) > cutoff)
            rewritten.insert(fs::relative(f, dir).string());
    return rewritten;
}

// Tests either read shipped_ in place or change a copy made by copyOfShipped; the build's own
// folder is never written to, because the other tests read it too.
class AssetgenTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so a missing build step is reported
    // once instead of as many broken assets.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(assetgenBinary())) << assetgenBinary();
        ASSERT_TRUE(fs::exists(shipped_ / ".assetgen-manifest.json"))
            << "the assets target has not run";
    }
    // work_ is empty in tests that never made a copy, and then there is nothing to remove.
    void TearDown() override {
        if (!work_.empty()) fs::remove_all(work_);
    }

    // The build's own output, as the game loads it, copied so a test can rerun the
    // generator on it and see which files get rewritten.
    fs::path copyOfShipped() {
        // Naming the folder after the running test keeps tests apart.
        work_ = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::copy(shipped_, work_, fs::copy_options::recursive);
        // The copies carry fresh times, so without this step each of them would look rewritten.
        backdate(work_);
        return work_;
    }

    const fs::path shipped_ = BOUNDARY_TEST_ASSETS;
    fs::path work_;
};

TEST_F(AssetgenTest, PicturesLoadAtTheirSizes) {
    struct Expected {
        const char* path;
        int width, height;
    };
    const Expected pictures[] = {
        {"TEXTURES/RZ_TEX_COMMON_BG", 960, 640},
        {"TEXTURES/TEX_BG_LOADING", 960, 640},
        {"TEXTURES/DEMO_BG", 960, 640},
        {"TEXTURES/RZ_BTN_COMMON_BUTTON_NORMAL", 512, 160},
        {"TEXTURES/RZ_BTN_COMMON_BUTTON_ACTIVE", 512, 160},
        {"TEXTURES/BTN_YES_NORMAL", 304, 136},
        {"TEXTURES/BTN_YES_ACTIVE", 304, 136},
        {"TEXTURES/BTN_NO_NORMAL", 304, 136},
        {"TEXTURES/BTN_NO_ACTIVE", 304, 136},
        {"TEXTURES/BTN_BACK_NORMAL", 326, 136},
        {"TEXTURES/BTN_BACK_ACTIVE", 326, 136},
        {"TEXTURES/RZ_TEX_GAMENAME", 1086, 506},
        {"TEXTURES/RZ_FLAGS_CHENNAI", 128, 80},
        {"TEXTURES/RZ_FLAGS_MUMBAI", 128, 80},
        {"TEXTURES/TEX_SAMPLE_SHEET", 192, 192},
    };
    for (const auto& want : pictures) {
        Surface image = loadRgba(shipped_ / (std::string(want.path) + ".png"));
        // Fatal, because the lines below dereference the surface.
        ASSERT_TRUE(image) << want.path << ": " << IMG_GetError();
        EXPECT_EQ(image->w, want.width) << want.path;
        EXPECT_EQ(image->h, want.height) << want.path;
        EXPECT_GT(statsOf(image.get()).distinct, 50u) << want.path << " looks like a flat fill";
    }
    // Looks for the marker in the whole path, not just the file name, so a build folder with
    // ".tmp" in its own path would also match.
    for (const auto& f : filesUnder(shipped_))
        EXPECT_EQ(f.string().find(".tmp"), std::string::npos) << "left behind: " << f;
}

TEST_F(AssetgenTest, ButtonFacesAreShadedAndPressedFacesDarker) {
    Surface normal = loadRgba(shipped_ / "TEXTURES/RZ_BTN_COMMON_BUTTON_NORMAL.png");
    Surface active = loadRgba(shipped_ / "TEXTURES/RZ_BTN_COMMON_BUTTON_ACTIVE.png");
    ASSERT_TRUE(normal && active);
    // The inner 80 percent avoids the clear corners and the shadow. It is about 52,000 pixels of a
    // 512 x 160 picture, so the 10,000 below needs roughly a fifth of them opaque.
    PixelStats up = statsOf(normal.get(), 0.1f, 0.1f, 0.9f, 0.9f);
    PixelStats down = statsOf(active.get(), 0.1f, 0.1f, 0.9f, 0.9f);
    EXPECT_GT(up.opaque, 10000u); // the face fills the middle of the picture
    EXPECT_GT(up.distinct, 30u);  // a gradient with gloss, not one colour
    EXPECT_LT(down.meanLuminance, up.meanLuminance - 10);
    // The corners stay clear: the face is rounded and its shadow is soft.
    const auto* corner = static_cast<const std::uint8_t*>(normal->pixels);
    // This is the alpha of the top-left pixel, the fourth byte of the first row.
    EXPECT_LT(corner[3], 40);
}

TEST_F(AssetgenTest, CaptionedButtonsCarryWhiteLettering) {
    Surface blank = loadRgba(shipped_ / "TEXTURES/RZ_BTN_COMMON_BUTTON_NORMAL.png");
    ASSERT_TRUE(blank);
    // The blank button sets the baseline, so white from the gloss alone can't pass as lettering.
    // Plain pixel counts are compared, although the blank button's middle region is the larger
    // one.
    size_t blankWhite = statsOf(blank.get(), 0.25f, 0.25f, 0.75f, 0.75f).nearWhite;
    for (const char* path :
         {"TEXTURES/BTN_YES_NORMAL", "TEXTURES/BTN_NO_NORMAL", "TEXTURES/BTN_YES_ACTIVE"}) {
        Surface button = loadRgba(shipped_ / (std::string(path) + ".png"));
        ASSERT_TRUE(button) << path;
        EXPECT_GT(statsOf(button.get(), 0.25f, 0.25f, 0.75f, 0.75f).nearWhite, blankWhite + 400)
            << path;
    }
}

TEST_F(AssetgenTest, SoundsAreAudibleMonoPcm) {
    struct Expected {
        const char* path;
        int rate;
        double minSeconds, maxSeconds;
    };
    const Expected sounds[] = {
        {"SOUNDS/BUTTON_CLICK", 44100, 0.02, 0.3},    {"SOUNDS/CROWD_MEDIUM", 22050, 8.0, 10.0},
        {"SOUNDS/MAIN_MENU", 44100, 7.0, 17.0},       {"SOUNDS/YOU_WIN", 44100, 1.0, 4.0},
        {"SOUNDS/COMMENTARY_INTRO", 22050, 1.0, 5.0},
    };
    for (const auto& want : sounds) {
        Wav wav;
        std::string why;
        ASSERT_TRUE(readWav(shipped_ / (std::string(want.path) + ".wav"), wav, why))
            << want.path << ": " << why;
        EXPECT_EQ(wav.channels, 1) << want.path;
        EXPECT_EQ(wav.bits, 16) << want.path;
        EXPECT_EQ(wav.rate, want.rate) << want.path;
        // Dividing the sample count by the rate gives seconds only because the sound is mono:
        // 198450 samples at 22050 are 9 seconds.
        double seconds = double(wav.samples.size()) / wav.rate;
        EXPECT_GE(seconds, want.minSeconds) << want.path;
        EXPECT_LE(seconds, want.maxSeconds) << want.path;
        EXPECT_GT(rms(wav.samples), 0.01) << want.path << " is (nearly) silent";
    }
}

TEST_F(AssetgenTest, LoopsWrapAroundWithoutAClick) {
    for (const char* path : {"SOUNDS/CROWD_MEDIUM", "SOUNDS/MAIN_MENU"}) {
        Wav wav;
        std::string why;
        ASSERT_TRUE(readWav(shipped_ / (std::string(path) + ".wav"), wav, why)) << why;
        // The jump from the last sample to the first should be no bigger than the
        // steps the sound takes anyway.
        std::vector<int> steps;
        // The subtraction is done in int, so even a jump from -32768 to 32767 doesn't overflow.
        for (size_t i = 1; i < wav.samples.size(); ++i)
            steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile rather than the maximum, so one stray spike in the sound can't
        // excuse a click at the seam. With 200 steps this is index 198 of the sorted list.
        int typicalBigStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), typicalBigStep) << path;
    }
}

TEST_F(AssetgenTest, FontSkinNamesTheCopiedFont) {
    std::ifstream in(shipped_ / "FontSkin/FontSkin.json");
    // With exceptions turned off, a missing or broken file yields a discarded value, which fails
    // the is_object check instead of throwing.
    nlohmann::json skin = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(skin.is_object());
    EXPECT_EQ(skin["size"], 20);
    // JSON numbers compare by value, so 1 and 1.0 both match.
    EXPECT_EQ(skin["color"], nlohmann::json({1, 1, 1, 1}));
    ASSERT_TRUE(skin["font"].is_string());
    fs::path font = shipped_ / "FontSkin" / skin["font"].get<std::string>();
    ASSERT_TRUE(fs::exists(font));
    // Compares sizes only, not contents, and needs the DejaVu font installed at this path;
    // file_size throws if it isn't there.
    EXPECT_EQ(fs::file_size(font),
              fs::file_size("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
}

TEST_F(AssetgenTest, RerunLeavesUpToDateFilesAlone) {
    fs::path out = copyOfShipped();
    ProcessResult run = runAssetgen({"--out", out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Two separate signs of an idle run: the output never mentions generating, and no file time
    // moved.
    EXPECT_EQ(run.output.find("generated"), std::string::npos) << run.output;
    EXPECT_TRUE(rewrittenSince(out, std::chrono::minutes(30)).empty());
}

TEST_F(AssetgenTest, MissingAndStaleAssetsAreRegeneratedAlone) {
    fs::path out = copyOfShipped();
    fs::remove(out / "TEXTURES/BTN_NO_ACTIVE.png");
    // A recipe whose parameters changed shows up as a different hash in the manifest.
    fs::path manifestFile = out / ".assetgen-manifest.json";
    nlohmann::json manifest = nlohmann::json::parse(std::ifstream(manifestFile));
    // Checked first because the assignment below would quietly add a missing key, and the test
    // would no longer be changing an existing entry.
    ASSERT_TRUE(manifest["assets"].contains("SOUNDS/BUTTON_CLICK"));
    manifest["assets"]["SOUNDS/BUTTON_CLICK"] = "0000000000000000";
    // The temporary stream closes at the end of this statement, so the manifest is fully written
    // before the generator starts.
    std::ofstream(manifestFile) << manifest.dump();

    ProcessResult run = runAssetgen({"--out", out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // One for the deleted picture and one for the changed sound hash.
    EXPECT_NE(run.output.find("assetgen: 2 generated"), std::string::npos) << run.output;
    // Comparing whole sets catches a needless rewrite as well as a missed one.
    EXPECT_EQ(rewrittenSince(out, std::chrono::minutes(30)),
              (std::set<std::string>{"TEXTURES/BTN_NO_ACTIVE.png", "SOUNDS/BUTTON_CLICK.wav"}));
    EXPECT_TRUE(loadRgba(out / "TEXTURES/BTN_NO_ACTIVE.png"));

    // A font file that went missing brings its skin back too.
    fs::remove(out / "FontSkin/DejaVuSans-Bold.ttf");
    EXPECT_EQ(runAssetgen({"--out", out.string()}).exitCode, 0);
    EXPECT_TRUE(fs::exists(out / "FontSkin/DejaVuSans-Bold.ttf"));
}

TEST_F(AssetgenTest, ForceRedoesEverythingAndOnlyNarrowsIt) {
    fs::path out = copyOfShipped();
    // Nothing is stale in this copy, so any rewrite comes from --force, and --only has to hold it
    // to the sounds.
    ProcessResult narrow = runAssetgen({"--out", out.string(), "--force", "--only", "SOUNDS/"});
    ASSERT_EQ(narrow.exitCode, 0) << narrow.output;
    auto rewritten = rewrittenSince(out, std::chrono::minutes(30));
    size_t sounds = 0;
    // Each comparison adds 1 or 0. Counting in the shipped folder gives an expected number that
    // the run under test can't influence.
    for (const auto& f : filesUnder(shipped_ / "SOUNDS"))
        sounds += f.extension() == ".wav";
    EXPECT_EQ(rewritten.size(), sounds);
    for (const auto& f : rewritten)
        EXPECT_TRUE(f.starts_with("SOUNDS/")) << f;

    // Ages the files again, or the sounds just rewritten would pass as part of the second run.
    backdate(out);
    // With the content folder the build passes, so the copied content files count too.
    ProcessResult all = runAssetgen({"--out", out.string(), "--force", "--content",
                                     (fs::path(BOUNDARY_SOURCE_DIR) / "content").string()});
    ASSERT_EQ(all.exitCode, 0) << all.output;
    // The 1 taken off is the manifest, which filesUnder counts and rewrittenSince skips.
    EXPECT_EQ(rewrittenSince(out, std::chrono::minutes(30)).size(), filesUnder(out).size() - 1);
}

TEST_F(AssetgenTest, BadCommandLinesExitWithTwoAndOneLine) {
    // This folder isn't stored in work_, so TearDown won't remove it and the last line of the test
    // does. The checks in between are non-fatal, so a failed one doesn't skip that cleanup.
    fs::path out = freshDir("badflags");
    // In order: an unknown flag, no arguments, a flag without its value, a job count that isn't a
    // number, and a content folder that doesn't exist.
    const std::vector<std::vector<std::string>> lines = {
        {"--bogus"},
        {},
        {"--out"},
        {"--out", out.string(), "--jobs", "zero"},
        {"--out", out.string(), "--content", (out / "no-such-folder").string()},
    };
    for (const auto& args : lines) {
        ProcessResult run = runAssetgen(args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // Output holds both streams, so exactly one newline means a single line of message with no
        // usage text after it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    EXPECT_TRUE(fs::is_empty(out)); // nothing generated on a bad line
    fs::remove_all(out);
}

} // namespace
