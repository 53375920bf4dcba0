#pragma once
// A real engine without a window over a small asset folder of its own (the framework's
// static state goes back to start-up values as each engine ends), and helpers that press, release
// and tap the mouse (reported as touch 0) in screen pixels, top-left origin.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "platform/app/engine.h"
#include "platform/render/image_io.h"
#include "platform/scene/component.h"
#include "tests/support/test_wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace framework_test {

namespace fs = std::filesystem;

// Runs `draw` in every GUI pass after scaling the canvas, as the dispatcher does.
struct Screen : engine::Component {
    std::function<void()> draw;
    void onGUI() override {
        gui::setGUIScale();
        if (draw) draw();
    }
};

using testing_support::writeBytes;

// A short 16-bit mono click.
inline std::vector<std::uint8_t> clickWav() {
    return testing_support::monoWav16(
        2205, 22050, [](std::uint32_t i) { return std::int16_t((i % 50) < 25 ? 6000 : -6000); });
}

inline void writePng(const fs::path& file, int w, int h) {
    fs::create_directories(file.parent_path());
    engine::savePng(file, std::vector<unsigned char>(std::size_t(w * h * 4), 200), w, h);
}

class FrameworkTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("boundary_framework_" + std::to_string(getpid()));
        for (const char* name : {"BTN_BACK_NORMAL", "BTN_BACK_ACTIVE", "RZ_TEX_COMMON_BG"})
            writePng(root_ / "TEXTURES" / (std::string(name) + ".png"), 8, 8);
        writeBytes(root_ / "SOUNDS" / "BUTTON_CLICK.wav", clickWav());
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override { makeEngine(960, 640); }
    void TearDown() override { engine_.reset(); }

    void makeEngine(int width, int height) {
        engine_.reset();
        engine::EngineConfig config;
        config.window = false;
        config.width = width;
        config.height = height;
        config.assetRoot = root_;
        engine_ = std::make_unique<engine::Engine>(config);
    }

    Screen& screen(std::function<void()> draw) {
        Screen& s = engine_->world.createObject("screen").addComponent<Screen>();
        s.draw = std::move(draw);
        return s;
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine_->frame();
    }
    void pointer(engine::PointerEvent::Type type, glm::vec2 pixels) {
        engine::PointerEvent e;
        e.type = type;
        e.position = pixels;
        engine_->input.queuePointer(e);
    }
    // Down in one frame, up in the next (the engine never sees both in one frame).
    void press(glm::vec2 pixels) {
        pointer(engine::PointerEvent::Type::Down, pixels);
        frames();
    }
    void release(glm::vec2 pixels) {
        pointer(engine::PointerEvent::Type::Up, pixels);
        frames();
    }
    void tap(glm::vec2 pixels) {
        press(pixels);
        release(pixels);
    }
    // Long enough that the next tap starts a new tap count.
    void pause() { frames(30); }

    static fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

inline fs::path FrameworkTest::root_;

} // namespace framework_test
