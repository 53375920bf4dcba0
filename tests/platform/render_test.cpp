// The 3D renderer on Mesa's software GL, headless: camera maths, culling, winding, and
// the demo stadium against a committed picture.
#include "app/demo3d_scene.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::EngineConfig;

EngineConfig headless(int width, int height) {
    EngineConfig c;
    c.headless = true;
    c.width = width;
    c.height = height;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    return c;
}

const fs::path kReference = fs::path(BOUNDARY_SOURCE_DIR) / "tests/reference/demo3d.png";

TEST(RenderReference, DemoStadiumMatchesTheCommittedPicture) {
    testing_support::TempDir dir;
    const fs::path shot = dir / "demo3d.png";
    {
        Engine e(headless(480, 320));
        auto& renderer = e.addSystem<engine::Renderer>(e);
        ASSERT_TRUE(renderer.ready());
        e.world.registerScene("demo3d", app::buildDemo3dScene);
        e.world.loadSceneNow("demo3d");
        e.requestScreenshot(shot);
        e.frame();
    }
    const char* update = std::getenv("BOUNDARY_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        fs::create_directories(kReference.parent_path());
        fs::copy_file(shot, kReference, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference rewritten: " << kReference;
    }
    auto actual = engine::Texture::load(shot);
    auto expected = engine::Texture::load(kReference);
    ASSERT_TRUE(actual);
    ASSERT_TRUE(expected) << "no reference picture; run scripts/refresh-reference-images";
    ASSERT_EQ(actual->width(), expected->width());
    ASSERT_EQ(actual->height(), expected->height());
    const auto& a = actual->pixels();
    const auto& b = expected->pixels();
    double total = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3) total += std::abs(int(a[i]) - int(b[i]));
    const double meanDifference = total / (a.size() / 4 * 3);
    EXPECT_LT(meanDifference, 2.0) << "the stadium looks different; if that is intended, run "
                                      "scripts/refresh-reference-images and review the picture";
}

} // namespace
