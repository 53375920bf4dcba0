// The corner field map in the real match scene: a dot per player on show in his side's
// kit colour and one for the ball, placed where the top view sees them, and nothing
// drawn while the top view is off.
#include "presentation/field_map.h"

#include "app/ingame_scene.h"
#include "content/characters/team_kits.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Builds the real "InGame" scene without a window and checks the field map in two ways: through
// the dots it reports and through the GUI commands it draws. SetUp loads the scene, runs one frame
// and keeps pointers to the map and camera on "FieldViewCamera", which both tests then use. The
// first test moves and hides fielders and reads the dots again at once. The second has to run a
// frame after each change, because it reads the last repaint.
class FieldMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::EngineConfig c;
        c.headless = true;
        c.window = false;
        c.assetRoot = BOUNDARY_TEST_ASSETS;
        engine_ = std::make_unique<engine::Engine>(c);
        // The scene options outlive a single engine, so they go back to defaults before the scene
        // is built and again in TearDown; otherwise one test's choices could shape the next test's
        // match.
        app::sceneOptions() = {};
        engine_->world.registerScene("InGame", app::buildInGameScene);
        engine_->world.loadSceneNow("InGame");
        engine_->frame();
        top_ = engine_->world.find("FieldViewCamera");
        ASSERT_NE(top_, nullptr);
        map_ = top_->getComponent<FieldMap>();
        camera_ = top_->getComponent<engine::Camera>();
        ASSERT_NE(map_, nullptr);
        ASSERT_NE(camera_, nullptr);
    }
    void TearDown() override { app::sceneOptions() = {}; }

    engine::GameObject& object(const char* name) {
        engine::GameObject* o = engine_->world.find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // The map's textures drawn by the last repaint pass.
    std::vector<engine::GuiDrawCommand> mapCommands() {
        std::vector<engine::GuiDrawCommand> out;
        // Keeps only commands whose texture name starts with "FieldMap/", since the same repaint
        // can hold other GUI drawing. Untextured commands are dropped before the name is read.
        for (const auto& c : engine_->gui().lastRepaint())
            if (c.texture && c.texture->name().starts_with("FieldMap/")) out.push_back(c);
        return out;
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* top_ = nullptr;
    FieldMap* map_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

int countColour(const std::vector<FieldMap::Dot>& dots, const glm::vec4& colour) {
    return static_cast<int>(std::count_if(dots.begin(), dots.end(), [&](const FieldMap::Dot& d) {
        // The ball's dot never counts, even if its colour matches a kit. All four channels must
        // lie within 0.001 of the wanted colour.
        return !d.ball && glm::all(glm::lessThan(glm::abs(d.colour - colour), glm::vec4(1e-3f)));
    }));
}

glm::vec4 shirt(const engine::GameObject& figure) {
    // The fallback of -1 in every channel cannot be a real colour, so the caller can tell a figure
    // without a team kit from one with a kit.
    return kitColour(const_cast<engine::GameObject&>(figure), glm::vec4(-1.0f));
}

TEST_F(FieldMapTest, ShowsEachSideInItsKitAndFollowsThePlayers) {
    const glm::vec4 fielding = shirt(object("Fielder 1 Figure"));
    const glm::vec4 batting = shirt(object("Batsman - Player"));
    ASSERT_NE(fielding, glm::vec4(-1.0f)) << "a fielder's kit names no team";
    ASSERT_NE(fielding, batting) << "the two sides should differ in the default match";

    std::vector<FieldMap::Dot> dots = map_->dots();
    // Nine fielders, the keeper and the bowler; the bowler-fielder waits hidden.
    EXPECT_EQ(countColour(dots, fielding), 11);
    // The number of batting-side figures on show is left open; at least one must appear.
    EXPECT_GE(countColour(dots, batting), 1);

    object("Fielder 1").transform().setPosition({55.0f, 0.0f, -70.0f});
    // Hiding one figure takes the fielding count from 11 to 10, while the moved Fielder 1 still
    // counts.
    object("Fielder 2 Figure").setActive(false);
    dots = map_->dots();
    EXPECT_EQ(countColour(dots, fielding), 10);
    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [](const FieldMap::Dot& d) {
        // A dot's position holds world x and z, so {55, 0, -70} becomes (55, -70) and the height
        // is dropped.
        return glm::distance(d.at, glm::vec2(55.0f, -70.0f)) < 1e-3f;
    }));
}

TEST_F(FieldMapTest, DrawsInTheTopViewsCornerOnlyWhileItIsOn) {
    camera_->setEnabled(true);
    object("Fielder 1").transform().setPosition({55.0f, 0.0f, -70.0f});
    engine_->frame();
    const std::vector<engine::GuiDrawCommand> drawn = mapCommands();
    ASSERT_FALSE(drawn.empty());
    const engine::PixelRect r = camera_->pixelRect();
    // The camera's rectangle is measured from the bottom of the screen and GUI clips from the top.
    // On a screen 720 high, a rectangle with y 20 and height 200 has its top at 720 - 20 - 200 =
    // 500.
    const float top = static_cast<float>(engine_->screenHeight() - r.y - r.height);
    for (const auto& c : drawn) { // clipped to the corner
        EXPECT_FLOAT_EQ(c.clip.x, static_cast<float>(r.x));
        EXPECT_FLOAT_EQ(c.clip.y, top);
    }
    // The moved fielder's dot is centred where the top view sees him.
    const glm::vec3 seen = camera_->worldToScreenPoint({55.0f, 0.0f, -70.0f});
    // The projected point needs the same vertical flip before it can be compared with GUI
    // coordinates.
    const glm::vec2 expected(seen.x, engine_->screenHeight() - seen.y);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [&](const engine::GuiDrawCommand& c) {
                                // Compares centres, as the command stores a corner and a size: x
                                // 100 with width 8 gives 104. Half a pixel of difference is
                                // allowed.
                                const glm::vec2 centre(c.screenRect.x + 0.5f * c.screenRect.width,
                                                       c.screenRect.y + 0.5f * c.screenRect.height);
                                return c.texture->name() == "FieldMap/Dot" &&
                                       glm::distance(centre, expected) < 0.5f;
                            }))
        << "no dot at " << expected.x << ", " << expected.y;

    camera_->setEnabled(false);
    // A new frame is needed here, since the last repaint still holds the commands drawn while the
    // camera was on.
    engine_->frame();
    EXPECT_TRUE(mapCommands().empty());
}

} // namespace
