#include "platform/app/engine.h"

#include "platform/app/window.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input_script.h"
#include "platform/input/synthetic_input.h"
#include "platform/prefs/data_dir.h"
#include "platform/prefs/prefs.h"
#include "platform/render/gl.h"
#include "platform/render/image_io.h"

#include <SDL.h>
#include <chrono>
#include <malloc.h>
#include <thread>

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kFrameCap = 1.0 / 60.0;

std::filesystem::path defaultAssetRoot() {
    char* base = SDL_GetBasePath();
    std::filesystem::path root = base ? std::filesystem::path(base) / "assets" : "assets";
    SDL_free(base);
    return root;
}
} // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), world(*this) {
    current_ = this;
    random.setSeed(config_.seed);
    resources.setRoot(config_.assetRoot.empty() ? defaultAssetRoot() : config_.assetRoot);
    screenWidth_ = config_.width;
    screenHeight_ = config_.height;
    if (config_.window) {
        std::string error;
        window_ = Window::create(config_, error);
        if (!window_)
            log::error(error);
        else
            setScreenSize(window_->width(), window_->height());
    }
    gui_ = std::make_unique<Gui>(*this);
}

Engine::~Engine() {
    // Objects go first: their destructors still reach the systems and the GUI.
    world.destroyAll();
    inputSources_.clear(); // a game-side source may reach its game's statics
    if (prefs_ && !prefs_->flush(Prefs::Retry::Now))
        log::error("settings could not be saved on exit");
    runEndResets();
    routines.clear();
    timedCalls.clear();
    systems_.clear();
    gui_.reset();
    resources.clear();
    stateLog.close();
    window_.reset();
    if (current_ == this) current_ = nullptr;
}

namespace {
std::vector<void (*)()>& endResets() {
    static std::vector<void (*)()> resets; // filled during static initialisation
    return resets;
}
} // namespace

bool Engine::resetAtEnd(void (*reset)()) {
    endResets().push_back(reset);
    return true;
}

void Engine::runEndResets() {
    for (void (*reset)() : endResets())
        reset();
}

Gui& Engine::gui() {
    return *gui_;
}

Prefs& Engine::prefs() {
    // Opened on first use so tests that never touch settings never touch the disk.
    if (!prefs_)
        prefs_ = std::make_unique<Prefs>(
            Prefs::open(config_.dataDir.empty() ? defaultDataDir() : config_.dataDir));
    return *prefs_;
}

void Engine::setScreenSize(int width, int height) {
    screenWidth_ = width > 0 ? width : 1;
    screenHeight_ = height > 0 ? height : 1;
}

void Engine::setInputScript(std::unique_ptr<InputScript> script) {
    script_ = std::move(script);
}

void Engine::addInputSource(std::unique_ptr<InputSource> source) {
    inputSources_.push_back(std::move(source));
}

bool Engine::setStateLogFile(const std::filesystem::path& path) {
    return stateLog.open(path);
}

void Engine::requestScreenshot(const std::filesystem::path& path) {
    pendingScreenshots_.push_back(path);
}

bool Engine::saveScreenshot(const std::filesystem::path& path) {
    if (!window_) {
        log::error("no frame to save: the engine runs without a window");
        return false;
    }
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (!window_->readPixels(rgba, w, h)) return false;
    return savePng(path, rgba, w, h);
}

void Engine::advanceClocks(double realElapsed) {
    // Headless runs step a fixed 1/60 s so the same seed and script replay exactly.
    const double real = config_.headless || !window_ ? kHeadlessFrame : realElapsed;
    time.realtimeSinceStartup += real;
    time.unscaledDeltaTime = static_cast<float>(std::min<double>(real, time.maximumDeltaTime));
    time.unscaledTime += time.unscaledDeltaTime;
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.time += time.deltaTime;
    ++time.frameCount;
}

void Engine::fixedSteps() {
    fixedAccumulator_ += time.deltaTime;
    const float frameDelta = time.deltaTime;
    const float dt = time.fixedDeltaTime;
    // Bounded so a long frame cannot spiral; the time left over carries to the next one.
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= dt && steps < 16) {
        fixedAccumulator_ -= dt;
        ++steps;
        time.inFixedStep = true;
        time.deltaTime = dt;
        time.fixedTime += dt;
        world.runFixedUpdate();
        for (auto& s : systems_)
            s->fixedStep(dt);
        for (auto& s : systems_)
            s->afterFixedStep();
        time.inFixedStep = false;
    }
    if (steps == 16) fixedAccumulator_ = 0.0;
    time.deltaTime = frameDelta;
}

void Engine::guiPasses() {
    // One pass per input event (buttons react here), then layout, then repaint (draws).
    for (const GuiEvent& event : input.guiEvents()) {
        gui_->beginPass(event);
        world.runOnGUI();
        gui_->endPass();
    }
    GuiEvent layout;
    layout.type = GuiEventType::Layout;
    gui_->beginPass(layout);
    world.runOnGUI();
    gui_->endPass();
    GuiEvent repaint;
    repaint.type = GuiEventType::Repaint;
    gui_->beginPass(repaint);
    world.runOnGUI();
    gui_->endPass();
}

// The frame, in order:
//   1. clocks; window events and scripted input become this frame's input
//   2. fixed steps (0.02 s of scaled time each): fixedUpdate, physics, contacts/triggers
//   3. update
//   4. routines and timed calls
//   5. animation
//   6. lateUpdate (the camera director runs last by its execution order)
//   7. render the 3D frame, cameras in depth order
//   8. GUI passes: one per input event, then layout, then repaint (draws over the 3D).
//      The game's top-level screen runs here, and the match with it: the INGAME screen
//      calls the match controller's GUI pass (InGamecontroller::UpdateState), where the
//      current in-match handler moves the delivery on, so the match advances inside the
//      GUI passes (once per pass), after this frame's physics, animation and lateUpdate
//   9. screenshots, present
//  10. state log, end of frame: destroyed objects go, a requested scene loads
void Engine::frame(double realElapsed) {
    current_ = this;
    advanceClocks(realElapsed);

    if (window_) {
        if (!window_->pollEvents(input)) requestQuit();
        setScreenSize(window_->width(), window_->height());
    }
    if (script_) script_->feed(*this);
    for (auto& source : inputSources_)
        source->feed(*this);
    input.beginFrame(time.realtimeSinceStartup, screenHeight_);

    fixedSteps();
    world.runUpdate();
    routines.tick(time);
    timedCalls.tick(time);
    for (auto& s : systems_)
        s->animate(time.deltaTime, time.unscaledDeltaTime);
    world.runLateUpdate();

    drawing_ = window_ && (!config_.drawOnlyPictures || pictureDue());
    if (drawing_) clearScreen();
    for (auto& s : systems_)
        s->render();
    gui_->allowKeepingPicture(mayKeepPicture());
    guiPasses();
    present();

    stateLog.endFrame(time.frameCount, time.realtimeSinceStartup);
    for (auto& s : systems_)
        s->endFrame();
    const bool loadsScene = world.sceneLoadPending();
    world.endFrame();
    // What the last scene left behind goes back to the system now, while the loading
    // picture is up, rather than lingering in the allocator's free lists.
    if (loadsScene) malloc_trim(0);
}

bool Engine::pictureDue() const {
    const bool exitShotDue = (finalFrame_ || quitRequested_) && !exitScreenshot_.empty();
    return !pendingScreenshots_.empty() || exitShotDue;
}

void Engine::clearScreen() {
    glViewport(0, 0, screenWidth_, screenHeight_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool Engine::mayKeepPicture() {
    bool drew3D = false;
    for (const auto& s : systems_)
        drew3D = drew3D || s->drewThisFrame();
    // The picture on screen must have been a GUI-only one too, or the 3D would vanish.
    const bool previousDrew3D = lastFrameDrew3D_;
    lastFrameDrew3D_ = drew3D;
    const bool damaged = window_ && window_->takeDamage();
    const bool enabled = config_.keepUnchangedFrames.value_or(!config_.headless);
    const bool exitShotDue = (finalFrame_ || quitRequested_) && !exitScreenshot_.empty();
    return enabled && window_ && !drew3D && !previousDrew3D && !damaged &&
           pendingScreenshots_.empty() && !exitShotDue;
}

void Engine::present() {
    if (!window_) {
        pendingScreenshots_.clear();
        return;
    }
    if (!drawing_) {
        // A picture asked for after the frame chose not to draw (the game quit from a
        // button, a screenshot requested by the GUI): draw the frame now, the 3D as it
        // stands and the GUI as its repaint pass recorded it.
        if (!pictureDue()) return;
        drawing_ = true;
        clearScreen();
        for (auto& s : systems_)
            s->render();
        gui_->drawLastRepaint();
    }
    if (gui_->lastRepaintKept()) return; // the same picture is already on screen
    for (const auto& path : pendingScreenshots_)
        if (!saveScreenshot(path)) pictureLost_ = true;
    pendingScreenshots_.clear();
    // The run ends after this frame (frame limit or quit): keep what the player saw last.
    if ((finalFrame_ || quitRequested_) && !exitScreenshot_.empty()) {
        if (!saveScreenshot(exitScreenshot_)) pictureLost_ = true;
        exitScreenshot_.clear();
    }
    window_->swap();
    framePresented_ = true;
}

int Engine::run(std::int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double elapsed = kFrameCap;
    while (!quitRequested_) {
        const auto start = Clock::now();
        const bool lastFrame = maxFrames > 0 && time.frameCount + 1 >= maxFrames;
        finalFrame_ = lastFrame;
        frame(elapsed);
        if (lastFrame) break;
        if (!config_.fast) {
            const double spent = std::chrono::duration<double>(Clock::now() - start).count();
            if (spent < kFrameCap)
                std::this_thread::sleep_for(std::chrono::duration<double>(kFrameCap - spent));
        }
        const auto now = Clock::now();
        elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
    }
    // A picture asked for and not written is a failed run, whatever else went well.
    return pictureLost_ ? 1 : 0;
}

} // namespace engine
