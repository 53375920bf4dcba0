// A still screen is not drawn again: the engine keeps the picture on screen while the
// GUI draws exactly what it drew last time and nothing 3D is drawn.
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Steps a headless engine frame by frame and asks the GUI after each one whether it kept the
// earlier picture. A component draws a textured background and a label from fields that a test can
// alter between frames, so each alteration is a separate reason to draw again. The helper struct
// turns keeping on, while the second test leaves that setting alone and expects every frame to be
// drawn.
struct Caption : engine::Component {
    std::string text = "STILL";
    engine::TexturePtr image = engine::Texture::solid(200, 40, 40);
    void onGUI() override {
        engine::Gui& g = engine().gui();
        g.drawTexture({0, 0, 960, 640}, image);
        g.label({100, 100, 300, 60}, text);
    }
};

struct KeepingEngine {
    testing_support::TempDir dir;
    // Members are built in declaration order, so the folder must stay above the engine whose
    // config uses it, and the engine above the caption it creates.
    engine::Engine engine{[this] {
        engine::EngineConfig c;
        c.headless = true;
        c.keepUnchangedFrames = true;
        c.dataDir = dir / "data";
        return c;
    }()};
    Caption& caption = engine.world.createObject("Caption").addComponent<Caption>();

    bool kept() {
        engine.frame();
        return engine.gui().lastRepaintKept();
    }
};

TEST(PictureKeeping, OnlyChangedFramesAreDrawn) {
    KeepingEngine k;
    EXPECT_FALSE(k.kept()) << "the first frame is always drawn";
    EXPECT_TRUE(k.kept());
    EXPECT_TRUE(k.kept());

    k.caption.text = "MOVED";
    EXPECT_FALSE(k.kept()) << "new text is a new picture";
    EXPECT_TRUE(k.kept());

    // The component still holds the same texture object, so comparing pointers alone would miss
    // this change.
    k.caption.image->update(1, 1, {10, 200, 10, 255});
    EXPECT_FALSE(k.kept()) << "a texture whose pixels changed is drawn again";

    const auto shot = k.dir / "shot.png";
    k.engine.requestScreenshot(shot);
    EXPECT_FALSE(k.kept()) << "a screenshot frame is always drawn";
    auto picture = engine::Texture::load(shot);
    ASSERT_TRUE(picture);
    // Index 1 is the green byte of the first pixel: 200 after the update, 40 in the original solid
    // color.
    EXPECT_EQ(picture->pixels()[1], 200) << "the screenshot shows the green background";
}

TEST(PictureKeeping, HeadlessRunsDrawEveryFrameUnlessAsked) {
    testing_support::TempDir dir;
    engine::EngineConfig c;
    c.headless = true;
    c.dataDir = dir / "data";
    engine::Engine e(c);
    e.world.createObject("Caption").addComponent<Caption>();
    for (int i = 0; i < 3; ++i) {
        e.frame();
        EXPECT_FALSE(e.gui().lastRepaintKept());
    }
}

} // namespace
