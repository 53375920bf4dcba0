// The GUI demo screen at 960x640 headless: the whole frame on the software GL (GUI
// passes, sprite batch, GL finished) and the GUI's CPU share alone (no window: layout,
// hit tests and recording), plus a busy menu of 40 buttons and labels. Reports the
// repaint's draw commands and the batch's draw calls.
#include "app/demo_scene.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/render/gl.h"
#include "platform/scene/component.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <string>

namespace {

engine::EngineConfig benchConfig(bool window) {
    engine::EngineConfig config;
    config.headless = true;
    config.fast = true;
    config.window = window;
    config.width = 960;
    config.height = 640;
    config.assetRoot = BOUNDARY_BENCH_ASSETS;
    return config;
}

void reportDrawing(benchmark::State& state, engine::Engine& e) {
    state.counters["commands"] = static_cast<double>(e.gui().lastRepaint().size());
    state.counters["draw_calls"] = static_cast<double>(e.gui().lastDrawCalls());
}

void BM_DemoFrame(benchmark::State& state) {
    engine::Engine e(benchConfig(true));
    if (!e.hasWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    app::buildDemoScene(e.world);
    for (int i = 0; i < 5; ++i)
        e.frame(); // uploads and the first glyphs
    glFinish();
    for (auto _ : state) {
        e.frame();
        glFinish();
    }
    reportDrawing(state, e);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMicrosecond);

void BM_DemoGuiCpu(benchmark::State& state) {
    engine::Engine e(benchConfig(false));
    app::buildDemoScene(e.world);
    for (int i = 0; i < 5; ++i)
        e.frame();
    for (auto _ : state)
        e.frame();
    reportDrawing(state, e);
}
BENCHMARK(BM_DemoGuiCpu)->Unit(benchmark::kMicrosecond);

// A menu as busy as the game's fullest screen: 20 buttons with faces and 20 labels.
struct BusyMenu : engine::Component {
    engine::GuiStyle buttonStyle, labelStyle;
    std::string labels[20];
    void start() override {
        engine::Gui& g = engine().gui();
        buttonStyle = g.skin().button;
        if (auto face = engine().resources.texture("TEXTURES/RZ_BTN_COMMON_BUTTON_NORMAL"))
            buttonStyle.normal.background = face;
        labelStyle = g.skin().label;
        labelStyle.alignment = engine::TextAnchor::MiddleLeft;
        for (int i = 0; i < 20; ++i)
            labels[i] = "Player " + std::to_string(i + 1) + " 42 (31)";
    }
    void onGUI() override {
        engine::Engine& e = engine();
        engine::Gui& g = e.gui();
        g.matrix = glm::scale(glm::mat4(1.0f),
                              glm::vec3(e.screenWidth() / 960.0f, e.screenHeight() / 640.0f, 1.0f));
        for (int i = 0; i < 20; ++i) {
            const float y = 20.0f + static_cast<float>(i % 10) * 60.0f;
            const float x = i < 10 ? 20.0f : 500.0f;
            g.button({x, y, 180.0f, 50.0f}, "SELECT", buttonStyle);
            g.label({x + 200.0f, y, 260.0f, 50.0f}, labels[i], labelStyle);
        }
    }
};

void BM_BusyMenu(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    engine::Engine e(benchConfig(window));
    if (window && !e.hasWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    e.world.createObject("Menu").addComponent<BusyMenu>();
    for (int i = 0; i < 5; ++i)
        e.frame();
    if (window) glFinish();
    for (auto _ : state) {
        e.frame();
        if (window) glFinish();
    }
    reportDrawing(state, e);
}
BENCHMARK(BM_BusyMenu)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
