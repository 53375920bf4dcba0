// The three grounds as the main menu's camera sees them, against committed pictures.
#include "content/stadium/stadium.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/renderer.h"
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct GroundCase {
    const char* reference;
    int index;
};
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.reference;
}

class StadiumRender : public testing::TestWithParam<GroundCase> {};

TEST_P(StadiumRender, GroundFromTheMenuCameraMatchesItsReference) {
    testing_support::TempDir dir;
    const fs::path shot = dir / "ground.png";
    {
        engine::EngineConfig c;
        c.headless = true;
        c.width = 480;
        c.height = 320;
        c.assetRoot = BOUNDARY_TEST_ASSETS;
        engine::Engine e(c);
        engine::installStandardSystems(e);
        auto* renderer = e.system<engine::Renderer>();
        ASSERT_TRUE(renderer && renderer->ready());
        e.world.registerScene("ground", [&](engine::World& world) {
            content::buildStadium(world, content::StadiumLook::forGround(GetParam().index));
            content::addMenuCamera(world, 0.0f);
        });
        e.world.loadSceneNow("ground");
        e.frame();
        e.requestScreenshot(shot);
        e.frame();
    }
    EXPECT_TRUE(testing_support::matchesReference(shot, GetParam().reference));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

INSTANTIATE_TEST_SUITE_P(Grounds, StadiumRender,
                         testing::Values(GroundCase{"stadium_brit_oval", 0},
                                         GroundCase{"stadium_edgbaston", 1},
                                         GroundCase{"stadium_swalec", 2}),
                         [](const auto& info) { return std::string(info.param.reference); });

} // namespace
