#pragma once
// What every picture test starts from: a headless engine drawing at the given size over
// the built asset folder, with physics, animation, audio and the renderer installed.
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/renderer.h"

#include <memory>

namespace testing_support {

inline std::unique_ptr<engine::Engine> renderEngine(int width, int height) {
    engine::EngineConfig c;
    c.headless = true;
    c.width = width;
    c.height = height;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    auto e = std::make_unique<engine::Engine>(c);
    engine::installStandardSystems(*e);
    return e;
}

// The renderer is there and its shaders compiled.
inline bool rendererReady(engine::Engine& e) {
    const auto* renderer = e.system<engine::Renderer>();
    return renderer && renderer->ready();
}

} // namespace testing_support
