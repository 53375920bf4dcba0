#pragma once
// The engine context: the clocks, the world, input, resources, GUI and the optional 3D
// systems (renderer, physics, animation, audio), handed to game code through one object
// rather than globals. Components reach it with engine().
#include "platform/app/state_log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Gui;
class Prefs;
class Window;
class InputScript;
class InputSource;

// A part of the engine that takes a turn in the frame. Each hook is called at its place
// in the frame order (see Engine::frame); the defaults do nothing.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void fixedStep(float dt) {} // inside each fixed step, after fixedUpdate
    virtual void afterFixedStep() {}    // contact and trigger callbacks
    virtual void animate(float dt, float unscaledDt) {}
    virtual void render() {} // draw the 3D frame (before the GUI)
    // True when render() put something on screen this frame (the picture then changes).
    virtual bool drewThisFrame() const { return false; }
    virtual void endFrame() {}
};

struct EngineConfig {
    bool headless = false; // offscreen video, dummy audio, fixed 1/60 s frames
    bool window = true;    // false: no SDL or GL at all (unit tests)
    bool fast = false;     // no frame cap
    int width = 960;
    int height = 640;
    std::uint64_t seed = 0x5eed;
    std::filesystem::path assetRoot; // empty: "assets" next to the binary
    std::filesystem::path dataDir;   // empty: the player's data folder
    std::string title = "Boundary T20";
    // A frame whose picture would be the same as the one on screen (no 3D drawn, the GUI
    // drew exactly what it drew last time) is not drawn or presented again, so a still
    // menu costs next to nothing. Unset: on in a real window, off headless, where tests
    // read the back buffer after any frame.
    std::optional<bool> keepUnchangedFrames;
    // Simulation without drawing: only a frame whose picture is taken (a requested
    // screenshot, the exit screenshot) goes to GL; every other frame still runs input, the
    // GUI passes, physics, animation and audio, but submits nothing. Off: every frame is
    // drawn, as tests that read the back buffer after any frame expect.
    bool drawOnlyPictures = false;
};

class Engine {
    EngineConfig config_; // first: everything below is built from it

  public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const EngineConfig& config() const { return config_; }

    Time time;
    Random random;
    RoutineScheduler routines;
    TimedCalls timedCalls;
    Input input;
    Resources resources;
    StateLog stateLog;
    World world; // last, so objects go before the services they use

    Gui& gui();
    Prefs& prefs();
    Window* window() { return window_.get(); }
    bool hasWindow() const { return window_ != nullptr; }
    // True while this frame is drawn: the renderer and the GUI submit to GL only then.
    bool drawing() const { return drawing_; }

    // Screen size in pixels (the drawable), 960 x 640 unless the window says otherwise.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    // Systems run in the order they were added.
    template <class T> T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T, class... Args> T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }

    // One whole frame with the given real elapsed time (ignored headless: 1/60 s).
    void frame(double realElapsed = 1.0 / 60.0);
    // Runs frames until quit or `maxFrames` (0: no limit). The exit status: 0, or 1 when a
    // screenshot asked for could not be written.
    int run(std::int64_t maxFrames = 0);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void setInputScript(std::unique_ptr<InputScript> script);
    // A program that plays through the input path (fed each frame after the script).
    void addInputSource(std::unique_ptr<InputSource> source);
    // False (with a log line) when the file cannot be written.
    bool setStateLogFile(const std::filesystem::path& path);
    // Writes the last presented frame to a PNG at the end of this frame (and on exit).
    void requestScreenshot(const std::filesystem::path& path);
    void setExitScreenshot(const std::filesystem::path& path) { exitScreenshot_ = path; }
    bool saveScreenshot(const std::filesystem::path& path);

    // The engine currently running frames; for the few static helpers that need one.
    static Engine* current() { return current_; }

    // Game state kept in statics (the screen registry, GUI flags, caches) registers how to
    // reset it once, beside its definition:
    //     const bool reset = engine::Engine::resetAtEnd([] { thing = {}; });
    // Every engine, as it ends, runs them all in one place, after its objects have gone
    // and before its services do, so the next engine in the process (one test after
    // another) starts as a fresh run does.
    static bool resetAtEnd(void (*reset)());

  private:
    void advanceClocks(double realElapsed);
    void fixedSteps();
    void guiPasses();
    bool mayKeepPicture();
    bool pictureDue() const;
    void clearScreen();
    void present();
    static void runEndResets();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<InputScript> script_;
    std::vector<std::unique_ptr<InputSource>> inputSources_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::filesystem::path> pendingScreenshots_;
    std::filesystem::path exitScreenshot_;
    double fixedAccumulator_ = 0.0;
    int screenWidth_ = 960;
    int screenHeight_ = 640;
    bool quitRequested_ = false;
    bool framePresented_ = false;
    bool pictureLost_ = false; // a requested screenshot could not be written
    bool lastFrameDrew3D_ = true;
    bool finalFrame_ = false;
    bool drawing_ = true;
    static Engine* current_;
};

} // namespace engine
