// The 3D renderer's pieces: camera maths and viewports, procedural meshes, and what the
// renderer puts on screen, probed pixel by pixel on Mesa's software GL.
#include "platform/app/engine.h"
#include "platform/app/window.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Camera;
using engine::Engine;
using engine::GameObject;
namespace shapes = engine::shapes;

// Windowless use suits tests of pure maths and draw lists; window = true is for tests that read
// pixels back. The 96 x 64 default keeps the read-back picture small, and several tests below work
// out pixel positions from it.
engine::EngineConfig config(bool window, int width = 96, int height = 64) {
    engine::EngineConfig c;
    c.headless = true;
    c.window = window;
    c.width = width;
    c.height = height;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    return c;
}

// ---------------------------------------------------------------- camera maths

struct CameraCase {
    const char* name;
    bool orthographic;
    // Fractions of the screen, measured from the bottom left. An empty {} in a case leaves the
    // type's own defaults in place.
    engine::ViewportRect rect;
    glm::vec3 position, euler;
};
// googletest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const CameraCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraProjection : public testing::TestWithParam<CameraCase> {};

// Three checks that hold each other up: projecting and unprojecting must cancel out, the ray
// through a projected point must hit that point, and the matrices given to GL must agree with the
// point functions.
TEST_P(CameraProjection, ScreenToWorldUndoesWorldToScreenAndRaysPassThroughThePoint) {
    const CameraCase& c = GetParam();
    // Only the screen size matters to the projection, so 960 x 640 is given through the config and
    // no window is opened.
    Engine e(config(false, 960, 640));
    GameObject& o = e.world.createObject("Cam");
    o.transform().setPosition(c.position);
    o.transform().setLocalEulerAngles(c.euler);
    auto& cam = o.addComponent<Camera>();
    cam.orthographic = c.orthographic;
    cam.orthographicSize = 40.0f;
    cam.rect = c.rect;

    // A point straight ahead lands in the middle of the camera's own rectangle.
    const engine::PixelRect r = cam.pixelRect();
    // The z of a screen point is the distance along the view direction, so a point 50 units ahead
    // must come back with z = 50 whatever the camera's rectangle or rotation.
    const glm::vec3 ahead = cam.worldToScreenPoint(c.position + o.transform().forward() * 50.0f);
    EXPECT_NEAR(ahead.x, r.x + r.width * 0.5f, 1e-2f);
    EXPECT_NEAR(ahead.y, r.y + r.height * 0.5f, 1e-2f);
    EXPECT_NEAR(ahead.z, 50.0f, 1e-3f);

    // Offsets along the world axes, not the camera's. With z from 12 to 60 they stay in front of
    // the camera even when it is turned 30 degrees; a point behind it would have no meaningful
    // screen position.
    for (const glm::vec3 world :
         {glm::vec3(3, 1, 30), glm::vec3(-12, 4, 60), glm::vec3(0, -2, 12)}) {
        const glm::vec3 target = c.position + world;
        const glm::vec3 screen = cam.worldToScreenPoint(target);
        // The screen point still carries its depth in z, and that depth is what lets one pixel be
        // turned back into one world point.
        const glm::vec3 back = cam.screenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, target), 0.0f, 1e-3f) << "at " << world.x;
        const engine::Ray ray = cam.screenPointToRay(glm::vec2(screen));
        // Measured from the ray's own origin, not from the camera's position, because the rays of
        // an orthographic camera are parallel and do not share a starting point.
        const glm::vec3 toTarget = target - ray.origin;
        // The cross product of two parallel directions is zero, but it is also zero when they are
        // opposed, so the dot product below has to rule out a ray that points backwards.
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toTarget))), 0.0f, 1e-3f);
        EXPECT_GT(glm::dot(ray.direction, toTarget), 0.0f);
    }
    // The GL matrices agree with the maths: the point lands in the same pixel.
    const glm::vec3 target = c.position + glm::vec3(-5, 2, 40);
    const glm::vec4 clip = cam.viewProjection() * glm::vec4(target, 1.0f);
    // The perspective divide. For an orthographic projection w is 1 and this changes nothing.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 screen = cam.worldToScreenPoint(target);
    // Maps -1..1 onto the camera's rectangle. In the orthographic corner case the rectangle starts
    // at x = 0 and is 0.3 * 960 = 288 wide, so ndc.x = 0 must land at 144.
    EXPECT_NEAR(r.x + (ndc.x * 0.5f + 0.5f) * r.width, screen.x, 1e-2f);
    EXPECT_NEAR(r.y + (ndc.y * 0.5f + 0.5f) * r.height, screen.y, 1e-2f);
    // Strictly inside GL's depth range, so the point lies between the near and far planes and
    // would not be clipped.
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

// The case names become part of the test names, so they have to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjection,
    testing::Values(
        CameraCase{"FullScreenPerspective", false, {}, {0, 42.5f, -126.2f}, {15, 0, 0}},
        CameraCase{"CornerPerspectiveTurned",
                   false,
                   {0.7f, 0.7f, 0.28f, 0.28f},
                   {5, 10, -20},
                   {10, 30, 0}},
        CameraCase{"CornerOrthographic", true, {0.0f, 0.6f, 0.3f, 0.4f}, {0, 5, -50}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraViewport, RectanglesClampToTheScreenAndNeverCollapse) {
    Engine e(config(false, 960, 640));
    auto& cam = e.world.createObject("Cam").addComponent<Camera>();
    // 0.28 * 960 = 268.8 and 0.28 * 640 = 179.2, so the expected 269 and 179 show rounding to the
    // nearest pixel where cutting off would give 268.
    cam.rect = {0.7f, 0.7f, 0.28f, 0.28f};
    engine::PixelRect r = cam.pixelRect();
    EXPECT_EQ(r.x, 672);
    EXPECT_EQ(r.y, 448);
    EXPECT_EQ(r.width, 269);
    EXPECT_EQ(r.height, 179);
    // Clamping moves the edges and does not shift the rectangle: x runs from 0.8 to 1.4 and is cut
    // at 1, leaving 0.2 * 960 = 192 pixels; y runs from -0.5 to 0.2 and is cut at 0, leaving 0.2 *
    // 640 = 128.
    cam.rect = {0.8f, -0.5f, 0.6f, 0.7f}; // hangs off the right and the bottom
    r = cam.pixelRect();
    EXPECT_EQ(r.x, 768);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 192);
    EXPECT_EQ(r.height, 128);
    cam.rect = {1.2f, 0.5f, 0.1f, 0.1f}; // wholly off screen: one pixel, not a division by 0
    r = cam.pixelRect();
    EXPECT_EQ(r.width, 1);
    // The comparison is false for a NaN as well, so a 0 / 0 aspect would fail here too.
    EXPECT_GE(cam.aspect(), 0.0f);
}

// ---------------------------------------------------------------- meshes

struct ShapeCase {
    const char* name;
    // A function and not a finished mesh, so the shape is built inside the test that checks it and
    // not while the cases are being registered.
    std::function<engine::MeshData()> build;
    bool closed; // every face points away from the centre; otherwise every face points up
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class ProceduralShape : public testing::TestWithParam<ShapeCase> {};

// The winding order of each triangle decides which side is its front. The test takes the face
// direction from the winding, then compares it first with the direction that should be outside and
// then with the stored normal.
TEST_P(ProceduralShape, IsValidAndFacesOutwardWithNormalsOnTheFrontSide) {
    const engine::MeshData m = GetParam().build();
    // An empty string means the mesh is valid. This and the size check on the normals stop the
    // test at once, because the loop below indexes both arrays without looking at their lengths.
    ASSERT_EQ(m.validate(), "");
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    const glm::vec3 centre = m.bounds().center();
    for (std::size_t t = 0; t < m.triangleCount(); ++t) {
        const glm::vec3 a = m.positions[m.indices[3 * t]], b = m.positions[m.indices[3 * t + 1]],
                        c = m.positions[m.indices[3 * t + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area. With no area there is no facing
        // to judge, and the strict comparisons below would fail on it.
        if (glm::length(face) < 1e-9f) continue; // a pole's sliver
        // For a closed shape, outward is the way from the centre of the bounds to the triangle's
        // own centre. That holds because the closed shapes listed here are convex; a hollow or
        // bent shape would need another rule.
        const glm::vec3 outward =
            GetParam().closed ? (a + b + c) / 3.0f - centre : glm::vec3(0, 1, 0);
        ASSERT_GT(glm::dot(face, outward), 0.0f) << "triangle " << t << " faces inward";
        // The first corner stands for the triangle. Normals on a rounded surface lean away from
        // the flat face, so only the sign of the dot product is tested, not equality.
        const glm::vec3 n = m.normals[m.indices[3 * t]];
        ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << t << " has its normal behind it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ProceduralShape,
    testing::Values(ShapeCase{"Box",
                              [] {
                                  return shapes::box({2, 3, 4});
                              },
                              true},
                    ShapeCase{"Sphere", [] { return shapes::sphere(1.5f, 12, 8); }, true},
                    ShapeCase{"Capsule", [] { return shapes::capsule(0.5f, 3.0f, 10, 3); }, true},
                    ShapeCase{"Cylinder", [] { return shapes::cylinder(1.0f, 2.0f, 12); }, true},
                    ShapeCase{"Disc", [] { return shapes::disc(4.0f, 16); }, false},
                    ShapeCase{"Ring", [] { return shapes::ring(3.0f, 4.0f, 16); }, false},
                    ShapeCase{"RingSector", [] { return shapes::ring(3.0f, 4.0f, 8, -30, 60); },
                              false},
                    ShapeCase{"Plane",
                              [] {
                                  return shapes::plane({4, 6}, 3, 2);
                              },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProceduralShape, ShapesHaveTheSizeTheyAreAskedFor) {
    auto size = [](const engine::MeshData& m) { return m.bounds().size(); };
    EXPECT_NEAR(glm::distance(size(shapes::box({2, 3, 4})), glm::vec3(2, 3, 4)), 0.0f, 1e-5f);
    // The second argument is the whole height: 3 stays 3, where a capsule that added its caps
    // would measure 3 + 2 * 0.5 = 4.
    EXPECT_NEAR(size(shapes::capsule(0.5f, 3.0f)).y, 3.0f, 1e-4f); // the caps are inside
    EXPECT_NEAR(size(shapes::cylinder(1.0f, 2.0f)).y, 2.0f, 1e-5f);
    // The argument is a radius, so the width is twice that. The tolerance is looser than for the
    // box because the surface is built from points on a circle.
    EXPECT_NEAR(size(shapes::sphere(1.5f)).x, 3.0f, 1e-3f);
    EXPECT_NEAR(size(shapes::disc(4.0f, 32)).x, 8.0f, 1e-3f);
}

// Seats and mesh are worked out from the same StandShape, so this ties them together: a seat
// stands at its row's height, within its row's depth, and each row is higher than the one in
// front.
TEST(StandShape, SpectatorsSitOnTheirRowsTreadAndRowsRiseAwayFromTheMiddle) {
    shapes::StandShape s;
    s.innerRadius = 100.0f;
    s.rows = 5;
    const engine::MeshData m = shapes::stand(s);
    ASSERT_EQ(m.validate(), "");
    for (int row = 0; row < s.rows; ++row) {
        const glm::vec3 seat = s.seat(row, 0.0f);
        EXPECT_FLOAT_EQ(seat.y, s.rowTop(row));
        // Distance from the middle on the ground plane, leaving the height out. Row 2, for
        // example, must lie between 100 + 2 and 100 + 3 row depths.
        const float r = glm::length(glm::vec2(seat.x, seat.z));
        EXPECT_GE(r, s.innerRadius + row * s.rowDepth - 1e-3f) << row;
        EXPECT_LE(r, s.innerRadius + (row + 1) * s.rowDepth + 1e-3f) << row;
        if (row > 0) {
            EXPECT_GT(s.rowTop(row), s.rowTop(row - 1));
        }
    }
    // The mesh may rise or stop a little off the last row's top, hence the wide tolerance of 2
    // units.
    EXPECT_NEAR(m.bounds().max.y, s.rowTop(s.rows - 1), 2.0f);
}

// ---------------------------------------------------------------- on screen

// A 96 x 64 screen, the renderer, and a camera at the origin looking along +z with a
// flat grey background. Objects sit 20 units ahead; pixel() reads what was drawn.
class RenderProbe : public testing::Test {
  protected:
    // The window has to exist before the renderer is added, and each step is asserted because the
    // tests use renderer_ and camera_ without checking them.
    void SetUp() override {
        engine_ = std::make_unique<Engine>(config(true));
        ASSERT_TRUE(engine_->hasWindow());
        renderer_ = &engine_->addSystem<engine::Renderer>(*engine_);
        ASSERT_TRUE(renderer_->ready());
        // Full ambient light by default; the shadow tests lower it to 0.2 so that shaded ground is
        // clearly darker than lit ground.
        renderer_->settings().ambient = glm::vec3(1.0f);
        GameObject& o = world().createObject("Camera");
        camera_ = &o.addComponent<Camera>();
        camera_->clear = engine::CameraClear::SolidColor;
        // Half grey reads back as about 128 in each channel, which differs from every colour the
        // tests draw, so background showing through is easy to tell.
        camera_->background = {0.5f, 0.5f, 0.5f, 1.0f};
    }
    engine::World& world() { return engine_->world; }

    // Each call makes its own mesh and material, so a test may change one box's material without
    // touching another's. The box is 8 units wide: placed at z = 20 its near face is at z = 16.
    engine::MeshRenderer& box(const glm::vec3& at, const glm::vec4& color, bool lit = false) {
        GameObject& o = world().createObject("Box");
        o.transform().setPosition(at);
        return o.addComponent<engine::MeshRenderer>(
            engine::Mesh::create(shapes::box({8, 8, 8}), "box"), engine::makeMaterial(color, lit));
    }
    // Draws one frame and copies it into pixels_, with its size in width_ and height_. Those are 0
    // until then, so pixel() and middle() may be used only after a render. A failed assertion here
    // leaves this helper, not the calling test.
    void render() {
        renderer_->render();
        ASSERT_TRUE(engine_->window()->readPixels(pixels_, width_, height_));
    }
    // (x, y) from the bottom left, as cameras count.
    glm::ivec3 pixel(int x, int y) const {
        // The buffer holds four bytes per pixel with the top row first, so y is flipped. On a 96 x
        // 64 screen pixel(1, 1) reads row 62, at (62 * 96 + 1) * 4 = 23812. The point must lie
        // inside the picture.
        const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    glm::ivec3 middle() const { return pixel(width_ / 2, height_ / 2); }

    std::unique_ptr<Engine> engine_;
    // This pointer and camera_ refer to objects reached through engine_ and are for use only while
    // it lives.
    engine::Renderer* renderer_ = nullptr;
    Camera* camera_ = nullptr;
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
};

// Compares channel by channel and reports each one that is off. The small tolerance takes up
// rounding, such as 0.5 * 255 = 127.5 read back as 127 or 128.
void expectColor(const glm::ivec3& actual, const glm::ivec3& expected, int tolerance = 3) {
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << actual.r << " vs " << expected.r;
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << actual.g << " vs " << expected.g;
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << actual.b << " vs " << expected.b;
}

TEST_F(RenderProbe, RendererEnabledFlagAndCameraEnabledFlagDecideWhatIsDrawn) {
    auto& red = box({0, 0, 20}, {1, 0, 0, 1});
    render();
    expectColor(middle(), {255, 0, 0});
    expectColor(pixel(1, 1), {128, 128, 128});
    red.setEnabled(false);
    render();
    expectColor(middle(), {128, 128, 128});
    // The box is switched on again first, so that the zero draw calls below can only come from the
    // camera being off. The zero counts also show that stats start afresh with each render.
    red.setEnabled(true);
    camera_->setEnabled(false);
    render();
    EXPECT_EQ(renderer_->stats().cameras, 0);
    EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

TEST_F(RenderProbe, HigherDepthCameraDrawsOverTheLowerOneInsideItsCornerOnly) {
    box({0, 0, 20}, {1, 0, 0, 1});
    GameObject& o = world().createObject("Corner");
    o.transform().setPosition({0, 0, -1000}); // sees nothing but its own background
    auto& corner = o.addComponent<Camera>();
    corner.clear = engine::CameraClear::SolidColor;
    corner.background = {0, 0, 1, 1};
    // On a 96 x 64 screen this is x from 72 and y from 48, so the probe at (94, 62) is inside it
    // while the middle and (1, 62) are outside.
    corner.rect = {0.75f, 0.75f, 0.25f, 0.25f};
    corner.depth = 1.0f;
    render();
    expectColor(pixel(width_ - 2, height_ - 2), {0, 0, 255});
    expectColor(pixel(width_ / 2, height_ / 2), {255, 0, 0});
    expectColor(pixel(1, height_ - 2), {128, 128, 128});
    // With the depths swapped, the full-screen camera covers the corner.
    corner.depth = -1.0f;
    render();
    expectColor(pixel(width_ - 2, height_ - 2), {128, 128, 128});
}

// A full-screen camera that clears paints over every camera below it, so those are not
// drawn at all; one that keeps what is below (depth only) or covers a corner leaves them.
TEST_F(RenderProbe, ACameraUnderAFullScreenOneThatClearsIsNotDrawn) {
    box({0, 0, 20}, {1, 0, 0, 1});
    GameObject& o = world().createObject("Over");
    // It has the same position and direction as the fixture's camera, so both see the red box and
    // the colour check alone could not tell whether the lower one was drawn; the camera count does
    // that.
    auto& over = o.addComponent<Camera>();
    over.depth = 1.0f;
    struct Case {
        engine::CameraClear clear;
        engine::ViewportRect rect;
        int camerasDrawn;
        // A fraction of the screen's width. For the right-half view it is 0.75, so the probe is at
        // 96 * 0.75 = 72, the centre of that view, where the box appears.
        float middleOfTopView; // across the screen
    };
    const Case cases[] = {
        {engine::CameraClear::SolidColor, {0, 0, 1, 1}, 1, 0.5f},
        {engine::CameraClear::Sky, {0, 0, 1, 1}, 1, 0.5f},
        {engine::CameraClear::DepthOnly, {0, 0, 1, 1}, 2, 0.5f},
        {engine::CameraClear::SolidColor, {0.5f, 0, 0.5f, 1}, 2, 0.75f},
    };
    // One scene serves all the cases, so each pass sets both the clear mode and the rectangle and
    // inherits nothing from the one before.
    for (const Case& c : cases) {
        over.clear = c.clear;
        over.rect = c.rect;
        render();
        EXPECT_EQ(renderer_->stats().cameras, c.camerasDrawn) << static_cast<int>(c.clear);
        // Either way the top camera's picture is what shows: the red box in the middle.
        expectColor(pixel(static_cast<int>(width_ * c.middleOfTopView), height_ / 2), {255, 0, 0});
    }
}

TEST_F(RenderProbe, SpriteCellsPickTheirPartOfTheSheet) {
    // Four cells across, one row: red, green, blue, white.
    engine::PixelCanvas sheet(4, 1);
    const glm::vec4 cells[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 4; ++i)
        sheet.setPixel(i, 0, cells[i]);
    // White and unlit, so the texture's own colours reach the screen unchanged.
    auto material = engine::makeMaterial({1, 1, 1, 1}, false);
    material->texture = sheet.toTexture("sheet", engine::TextureWrap::Clamp);
    // Each cell is a single texel, and smoothing would mix in the colours of the cells beside it.
    material->texture->setFilter(engine::TextureFilter::Nearest);
    // A smaller mip level of a 4 x 1 sheet would average neighbouring cells, red with green for
    // instance.
    material->texture->mipmaps = false;
    GameObject& o = world().createObject("Sign");
    o.transform().setPosition({0, 0, 20});
    o.addComponent<engine::MeshRenderer>(engine::Mesh::create(shapes::quad({30, 30}), "sign"),
                                         material);
    const glm::ivec3 expected[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        // The renderer component shares this material, so choosing another cell here has to show
        // in the very next frame. The arguments are the column, the row and the sheet's size of 4
        // by 1.
        material->setSpriteCell(i, 0, 4, 1);
        render();
        SCOPED_TRACE(i);
        expectColor(middle(), expected[i]);
    }
}

// Half of blue over red gives 127.5 in each of the two channels. It also shows that the glass box
// is blended once: if its back face were mixed in as well, the result would be about (64, 0, 191).
TEST_F(RenderProbe, AlphaBlendedSurfacesMixWithWhatIsBehindThem) {
    box({0, 0, 40}, {1, 0, 0, 1});
    auto& glass = box({0, 0, 20}, {0, 0, 1, 0.5f});
    glass.material->blend = engine::BlendMode::Alpha;
    render();
    expectColor(middle(), {128, 0, 128}, 4);
}

TEST_F(RenderProbe, InstancedCopiesDrawInOneCallEachWithItsColour) {
    GameObject& o = world().createObject("Crowd");
    o.transform().setPosition({0, 0, 20});
    auto& crowd = o.addComponent<engine::InstancedMeshRenderer>(
        engine::Mesh::create(shapes::box({4, 4, 4}), "seat"),
        engine::makeMaterial({1, 1, 1, 1}, false));
    // The copies' matrices are relative to the object, which stands at z = 20, so these two appear
    // at (-6, 0, 20) and (6, 0, 20), where the probes below look.
    crowd.add(glm::translate(glm::mat4(1.0f), {-6, 0, 0}), {1, 0, 0, 1});
    crowd.add(glm::translate(glm::mat4(1.0f), {6, 0, 0}), {0, 1, 0, 1});
    render();
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    // Two boxes of 12 triangles each: the count covers the copies, not just the one shared mesh.
    EXPECT_EQ(renderer_->stats().triangles, 24);
    // The world is left-handed: +x is on the right of a camera looking along +z.
    const glm::vec3 left = camera_->worldToScreenPoint({-6, 0, 20});
    const glm::vec3 right = camera_->worldToScreenPoint({6, 0, 20});
    EXPECT_LT(left.x, right.x);
    expectColor(pixel(int(left.x), int(left.y)), {255, 0, 0});
    expectColor(pixel(int(right.x), int(right.y)), {0, 255, 0});
}

// A row of small pieces across the view, each its own object with its own tint.
class RenderBatching : public RenderProbe {
  protected:
    // The caller hands in the mesh and material, so each test decides what the pieces share. The
    // tint belongs to the single piece, and the returned reference lets a test change it further
    // before rendering.
    engine::MeshRenderer& piece(float x, const engine::MeshPtr& mesh,
                                const engine::MaterialPtr& material, const glm::vec4& tint) {
        GameObject& o = world().createObject("Piece");
        o.transform().setPosition({x, 0, 20});
        auto& r = o.addComponent<engine::MeshRenderer>(mesh, material);
        r.tint = tint;
        return r;
    }
    // Every call creates a new Mesh, even for the same size, so a test that wants a shared mesh
    // must keep the pointer and pass it on.
    static engine::MeshPtr cube(float size = 2.0f) {
        return engine::Mesh::create(shapes::box({size, size, size}), "cube");
    }
    // Looks up the pixel through the camera's own projection, so tests can name a world x in place
    // of a screen position. It expects a render to have filled the picture.
    glm::ivec3 at(float x) const {
        const glm::vec3 p = camera_->worldToScreenPoint({x, 0, 20});
        return pixel(int(p.x), int(p.y));
    }
    // drawCalls counts both passes, so the shadow pass is taken off to leave what the camera
    // itself drew.
    int cameraCalls() const {
        return renderer_->stats().drawCalls - renderer_->stats().shadowDrawCalls;
    }
    // Adds a shadow pass, so that merging can be checked there as well. The shadowed circle is
    // centred on the row of pieces at z = 20.
    void addSun() {
        renderer_->settings().shadowRadius = 40.0f;
        renderer_->settings().shadowCenter = {0, 0, 20};
        GameObject& o = world().createObject("Sun");
        o.transform().setLocalEulerAngles({60, 0, 0});
        o.addComponent<engine::Light>().shadowStrength = 1.0f;
    }
};

TEST_F(RenderBatching, AlikePiecesDrawInOneCallEachAtItsPlaceWithItsTint) {
    addSun();
    // The cubes are 2 wide and 6 apart, so there is a clear gap around x = 0, where the background
    // is probed.
    const float xs[] = {-9, -3, 3, 9};
    const glm::ivec3 colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    // The first two share one mesh and material; the others are made separately from the
    // same data and the same settings, as separately built objects often are.
    auto mesh = cube();
    // White, so that each cube's colour on screen comes from its tint alone.
    auto material = engine::makeMaterial({1, 1, 1, 1}, false);
    for (int i = 0; i < 4; ++i) {
        const bool shared = i < 2;
        piece(xs[i], shared ? mesh : cube(),
              shared ? material : engine::makeMaterial({1, 1, 1, 1}, false),
              glm::vec4(glm::vec3(colours[i]) / 255.0f, 1.0f));
    }
    render();
    EXPECT_EQ(cameraCalls(), 1);
    EXPECT_EQ(renderer_->stats().shadowDrawCalls, 1);
    EXPECT_EQ(renderer_->stats().triangles, 2 * 4 * 12); // both passes, all four cubes
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectColor(at(xs[i]), colours[i]);
    }
    expectColor(at(0), {128, 128, 128}); // between the pieces
}

TEST_F(RenderBatching, APieceOutsideTheViewIsLeftOutOfTheSharedCall) {
    auto mesh = cube();
    auto material = engine::makeMaterial({1, 0, 0, 1}, false);
    piece(-3, mesh, material, glm::vec4(1.0f));
    piece(3, mesh, material, glm::vec4(1.0f));
    // piece() puts it at z = 20 and this moves it behind the camera before anything is rendered.
    // There is no light here, so drawCalls needs no shadow pass taken off.
    piece(0, mesh, material, glm::vec4(1.0f)).transform().setPosition({0, 0, -20}); // behind
    render();
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    EXPECT_EQ(renderer_->stats().triangles, 2 * 12);
    EXPECT_EQ(renderer_->stats().visible, 2);
    EXPECT_EQ(renderer_->stats().culled, 1);
    expectColor(at(-3), {255, 0, 0});
    expectColor(at(3), {255, 0, 0});
}

// Two pieces of one mesh and material, then the second is changed.
struct SplitCase {
    const char* name;
    // Applied to the second piece before the first render; the first piece stays as it was and
    // serves as the comparison.
    std::function<void(engine::MeshRenderer&)> change;
    // 1 means the two pieces shared a call in that pass, 2 means they were drawn apart. The passes
    // are counted separately because a difference can matter in one and not in the other.
    int cameraCalls, shadowCalls;
    glm::ivec3 secondColour;
};
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface and not TestWithParam: the fixture already derives from testing::Test, and
// TestWithParam would bring in a second copy of that base.
class RenderBatchSplit : public RenderBatching, public testing::WithParamInterface<SplitCase> {};

// The test cube's shape with more vertices than a merged piece may have.
engine::MeshPtr largeCube() {
    engine::MeshData data = shapes::box({2, 2, 2});
    // A copy of the single cube, so that append() does not read from the same data it is growing.
    const engine::MeshData one = data;
    // Ends strictly above the limit. The added cubes lie exactly on the first one, so the mesh
    // still looks like one cube of size 2.
    while (data.vertexCount() <= engine::DrawList::kMergeVertices)
        data.append(one);
    return engine::Mesh::create(std::move(data), "large cube");
}

TEST_P(RenderBatchSplit, OnlyWhatDrawsDifferentlySplitsTheCall) {
    const SplitCase& c = GetParam();
    addSun();
    auto mesh = cube();
    auto material = engine::makeMaterial({1, 0, 0, 1}, false);
    piece(-4, mesh, material, glm::vec4(1.0f));
    c.change(piece(4, mesh, material, glm::vec4(1.0f)));
    render();
    EXPECT_EQ(cameraCalls(), c.cameraCalls);
    EXPECT_EQ(renderer_->stats().shadowDrawCalls, c.shadowCalls);
    expectColor(at(-4), {255, 0, 0});
    expectColor(at(4), c.secondColour); // drawn, and facing the right way
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, RenderBatchSplit,
    testing::Values(SplitCase{"tint",
                              [](engine::MeshRenderer& r) {
                                  // The tint multiplies the material's colour: red 1 * 0.5 gives
                                  // 128, and green and blue stay 0 whatever the tint. A tint alone
                                  // must not split the call.
                                  r.tint = {0.5f, 1, 1, 1};
                              },
                              1,
                              1,
                              {128, 0, 0}},
                    // Seen in a mirror its triangles wind the other way: a small piece is
                    // merged with them turned back, a large one takes its own front face.
                    SplitCase{"mirrored small piece",
                              [](engine::MeshRenderer& r) {
                                  // The cube is symmetrical, so mirroring does not change its
                                  // outline. Only a wrong winding would show, as a missing or
                                  // inside-out cube.
                                  r.transform().setLocalScale({-1, 1, 1});
                              },
                              1,
                              1,
                              {255, 0, 0}},
                    SplitCase{"mirrored large piece",
                              [](engine::MeshRenderer& r) {
                                  r.mesh = largeCube();
                                  // The size alone already separates this piece, as the unmirrored
                                  // large case shows, so the colour check carries the weight here:
                                  // its front faces must still be drawn.
                                  r.transform().setLocalScale({-1, 1, 1});
                              },
                              2,
                              2,
                              {255, 0, 0}},
                    SplitCase{"material colour",
                              [](engine::MeshRenderer& r) {
                                  // A different colour matters to the camera but not to shadow
                                  // depth, hence two camera calls and still one shadow call.
                                  r.material = engine::makeMaterial({0, 1, 0, 1}, false);
                              },
                              2,
                              1,
                              {0, 255, 0}},
                    SplitCase{"material setting",
                              [](engine::MeshRenderer& r) {
                                  // A new material is needed because both pieces share the first
                                  // one, and changing that would alter them both.
                                  r.material = engine::makeMaterial({1, 0, 0, 1}, false);
                                  // Emissive light is added to the red base colour, which gives
                                  // (255, 0, 255).
                                  r.material->emissive = {0, 0, 1};
                              },
                              2,
                              1,
                              {255, 0, 255}},
                    // Small pieces of different meshes merge in world space.
                    SplitCase{"mesh data",
                              [](engine::MeshRenderer& r) {
                                  r.mesh = engine::Mesh::create(shapes::box({2, 2, 2.5f}), "cube");
                              },
                              1,
                              1,
                              {255, 0, 0}},
                    SplitCase{"large mesh data",
                              [](engine::MeshRenderer& r) { r.mesh = largeCube(); },
                              2,
                              2,
                              {255, 0, 0}},
                    SplitCase{"receives no shadow",
                              [](engine::MeshRenderer& r) { r.receiveShadows = false; },
                              2,
                              1,
                              {255, 0, 0}}),
    [](const testing::TestParamInfo<SplitCase>& info) {
        std::string name = info.param.name;
        // Test names may not contain spaces, so "mirrored small piece" becomes
        // "mirrored_small_piece".
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(RenderBatching, SeeThroughPiecesOfOneLookStayApartWhenAnotherLiesBetween) {
    // Red behind, blue, red in front, all on the line of sight: drawing the reds together
    // would put the blue over both.
    auto mesh = engine::Mesh::create(shapes::box({4, 4, 1}), "pane");
    auto red = engine::makeMaterial({1, 0, 0, 0.5f}, false);
    auto blue = engine::makeMaterial({0, 0, 1, 0.5f}, false);
    red->blend = blue->blend = engine::BlendMode::Alpha;
    piece(0, mesh, red, glm::vec4(1.0f)).transform().setPosition({0, 0, 30});
    piece(0, mesh, blue, glm::vec4(1.0f)).transform().setPosition({0, 0, 25});
    piece(0, mesh, red, glm::vec4(1.0f)).transform().setPosition({0, 0, 20});
    render();
    // Both reds share a mesh and a material, yet depth order comes first, so there are three calls
    // and not two.
    EXPECT_EQ(renderer_->stats().drawCalls, 3);
    // Each layer averages with what is there: 128, 128, 128 becomes about 191, 64, 64, then 96,
    // 32, 159, then 175, 16, 80. With the reds drawn together and blue last it would be about 112,
    // 16, 143.
    expectColor(middle(), {175, 16, 80}, 4); // grey, then red, blue, red over it
}

// A piece with a coarser copy draws it once its whole figure would stand under the pixel
// limit at its distance, and always in the shadow pass.
TEST(FarMeshes, AFigureSmallOnScreenAndEveryShadowTakeTheCoarserPiece) {
    // The draw list is built by hand and its choice of mesh is read from the mesh's name, so
    // nothing is drawn and no window is needed.
    Engine e(config(false));
    GameObject& o = e.world.createObject("Piece");
    auto& piece = o.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(shapes::sphere(1.0f, 24, 16), "fine"),
        engine::makeMaterial({1, 1, 1, 1}));
    piece.farMesh = engine::Mesh::create(shapes::sphere(1.0f, 6, 4), "coarse");
    // The size of the whole figure the piece belongs to, not of the piece: the sphere is only 2
    // units across. All the parts of a figure can so switch at the same distance.
    piece.farSize = 5.0f;
    engine::SceneRenderers scene;
    scene.meshes = {&piece};
    const float pixelsPerUnit = 800.0f; // a 640-pixel-high view of about 44 degrees
    // Where the figure takes exactly the limit: 5 units * 800 / distance = kFarPixels.
    const float limit = piece.farSize * pixelsPerUnit / engine::MeshRenderer::kFarPixels;
    // Builds a list for an eye at the given distance, looking at the piece, and returns the name
    // of the mesh chosen for it.
    auto drawn = [&](float distance, engine::DrawList::Pass pass, float ppu) {
        const glm::vec3 eye(0, 0, -distance);
        const glm::mat4 viewProj = glm::perspective(glm::radians(44.0f), 1.5f, 0.1f, 1000.0f) *
                                   glm::lookAt(eye, glm::vec3(0.0f), glm::vec3(0, 1, 0));
        engine::DrawList list;
        list.build(scene, engine::Frustum(viewProj), eye, 0xffffffffu, pass, ppu);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
        // lambda that returns a string. The next line therefore handles an empty list itself.
        EXPECT_EQ(list.opaque().size(), 1u);
        return list.opaque().empty() ? std::string() : list.opaque().front().mesh->name();
    };
    using Pass = engine::DrawList::Pass;
    // Nearer than the limit the figure covers about 1 / 0.9 = 1.11 times the pixel limit; at 1.1
    // times the distance it covers only about 0.91 of it, which brings in the coarse mesh.
    EXPECT_EQ(drawn(limit * 0.9f, Pass::Camera, pixelsPerUnit), "fine");
    EXPECT_EQ(drawn(limit * 1.1f, Pass::Camera, pixelsPerUnit), "coarse");
    // At half the limit a camera pass would choose the fine mesh, so it is the shadow pass that
    // decides here, not the distance.
    EXPECT_EQ(drawn(limit * 0.5f, Pass::Shadow, 0.0f), "coarse");
    EXPECT_EQ(drawn(limit * 2.0f, Pass::Camera, 0.0f), "fine"); // no scale given: no switch
}

// serial() tells one Mesh object from another, while geometry() tells one set of data from
// another. Names play no part: "a" and "b" share a geometry here, and the two meshes named "a" do
// not.
TEST(MeshGeometry, MeshesOfIdenticalDataShareAGeometryForAsLongAsOneLives) {
    auto first = engine::Mesh::create(shapes::box({1, 2, 3}), "a");
    auto twin = engine::Mesh::create(shapes::box({1, 2, 3}), "b");
    auto other = engine::Mesh::create(shapes::box({1, 2, 3.5f}), "a");
    EXPECT_NE(first->serial(), twin->serial());
    EXPECT_EQ(twin->geometry(), first->geometry());
    EXPECT_NE(other->geometry(), first->geometry());
    engine::MeshData recoloured = shapes::box({1, 2, 3});
    // The positions are unchanged, so this shows that vertex colours count as part of the data.
    recoloured.setColor({1, 0, 0, 1});
    EXPECT_NE(engine::Mesh::create(recoloured, "c")->geometry(), first->geometry());
    // With the first gone, a new copy joins the twin still alive.
    const std::uint64_t shared = first->geometry();
    first.reset();
    EXPECT_EQ(engine::Mesh::create(shapes::box({1, 2, 3}), "d")->geometry(), shared);
}

TEST_F(RenderProbe, FogFadesFarSurfacesTowardItsColour) {
    renderer_->settings().fog.mode = engine::FogMode::Linear;
    renderer_->settings().fog.color = {0, 1, 0};
    renderer_->settings().fog.start = 10.0f;
    renderer_->settings().fog.end = 110.0f;
    // The box's near face is at z = 60, and (60 - 10) / (110 - 10) = 0.5, so red and green should
    // each be near 128. The limits of 60 and 200 leave room for small differences in how the
    // distance is measured.
    GameObject& o = box({0, 0, 64}, {1, 0, 0, 1}).gameObject(); // about half way in
    (void)o;
    render();
    const glm::ivec3 c = middle();
    EXPECT_GT(c.r, 60);
    EXPECT_LT(c.r, 200);
    EXPECT_GT(c.g, 60);
    EXPECT_LT(c.g, 200);
}

TEST_F(RenderProbe, SunCastsAShadowWhereABoxBlocksItAndNoneWithShadowsOff) {
    renderer_->settings().ambient = glm::vec3(0.2f);
    renderer_->settings().shadowRadius = 40.0f;
    renderer_->settings().shadowCenter = {0, 0, 20};
    GameObject& sunObject = world().createObject("Sun");
    // 60 degrees down toward +z: the box's shadow falls on z 20..32.
    sunObject.transform().setLocalEulerAngles({60, 0, 0});
    auto& sun = sunObject.addComponent<engine::Light>();
    sun.shadowStrength = 1.0f;
    camera_->transform().setPosition({30, 30, 28}); // from the side, under the box's edge
    camera_->transform().lookAt({0, 0, 28});
    GameObject& ground = world().createObject("Ground");
    ground.transform().setPosition({0, 0, 20});
    ground.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(shapes::plane({60, 60}), "ground"),
        engine::makeMaterial({1, 1, 1, 1}));
    // The box hangs with its underside at y = 6, clear of the ground. It takes no shadows itself,
    // so only the ground shows any.
    box({0, 10, 20}, {1, 1, 1, 1}, true).receiveShadows = false;
    render();
    // In the box's shadow, and on open ground past it.
    const glm::vec3 below = camera_->worldToScreenPoint({0, 0, 27});
    const glm::vec3 open = camera_->worldToScreenPoint({0, 0, 37});
    const glm::ivec3 shade = pixel(int(below.x), int(below.y));
    const glm::ivec3 lit = pixel(int(open.x), int(open.y));
    EXPECT_GT(lit.r, shade.r + 80) << "lit " << lit.r << " shaded " << shade.r;
    EXPECT_GT(renderer_->stats().shadowDrawCalls, 0);
    // Only the shadow is switched off and the sun keeps shining, so the same ground pixel that was
    // dark must now be bright.
    sun.shadows = false;
    render();
    const glm::ivec3 unshadowed = pixel(int(below.x), int(below.y));
    EXPECT_GT(unshadowed.r, shade.r + 80);
}

// The still layers' depth is drawn once and kept: a moving caster's shadow follows it
// in its own map (over the same circle, or a smaller one), and a still caster that is
// moved all the same has its shadow drawn again where it now stands.
class StillShadowProbe : public RenderProbe, public testing::WithParamInterface<float> {};

TEST_P(StillShadowProbe, KeptStillShadowsAndMovingShadowsBothFollowTheirCasters) {
    constexpr int kStill = 9;
    renderer_->settings().ambient = glm::vec3(0.2f);
    renderer_->settings().shadowRadius = 40.0f;
    renderer_->settings().shadowCenter = {0, 0, 20};
    // A bit mask of layers: 1 << 9 marks layer 9 alone as still, so every other layer counts as
    // moving.
    renderer_->settings().stillShadowLayers = 1u << kStill;
    renderer_->settings().movingShadowRadius = GetParam();
    renderer_->settings().movingShadowMapSize = 512;
    GameObject& sunObject = world().createObject("Sun");
    sunObject.transform().setLocalEulerAngles({60, 0, 0}); // shadows fall on z 24..32
    sunObject.addComponent<engine::Light>().shadowStrength = 1.0f;
    camera_->transform().setPosition({0, 80, 75});
    camera_->transform().lookAt({0, 0, 27});
    GameObject& ground = world().createObject("Ground");
    ground.transform().setPosition({0, 0, 20});
    // The ground casts no shadow, so the boxes are the only casters and the shadow draw calls at
    // the end can be counted exactly.
    ground
        .addComponent<engine::MeshRenderer>(engine::Mesh::create(shapes::plane({60, 60}), "ground"),
                                            engine::makeMaterial({1, 1, 1, 1}))
        .castShadows = false;
    engine::MeshRenderer& still = box({-12, 10, 20}, {1, 1, 1, 1}, true);
    still.receiveShadows = false;
    // The layer is what makes this box a still caster. The other box is left on its default layer
    // and so is drawn as a moving one.
    still.gameObject().layer = kStill;
    engine::MeshRenderer& moving = box({12, 10, 20}, {1, 1, 1, 1}, true);
    moving.receiveShadows = false;

    // Ground brightness under each x along the shadows' line.
    auto groundAt = [&](float x) {
        const glm::vec3 p = camera_->worldToScreenPoint({x, 0, 28});
        // Checked before the read, because pixel() turns the position straight into an index.
        EXPECT_TRUE(p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_) << x;
        return pixel(int(p.x), int(p.y)).r;
    };
    render();
    // The still box's shadow sets the reference for a fully shaded pixel; later checks ask for
    // brightness within 10 of it or more than 80 above it.
    const int shaded = groundAt(-12);
    // The boxes cover x from -16 to -8 and from 8 to 16, so the ground at 0 lies in the open
    // between the two shadows.
    EXPECT_GT(groundAt(0), shaded + 80) << "no shadow from the still box";
    EXPECT_LT(std::abs(groundAt(12) - shaded), 10);

    struct Step {
        const char* name;
        engine::MeshRenderer* moved;
        float from, to;
    };
    // The steps build on each other: the moving box stays at 24 while the still one is moved. Each
    // jump of 12 exceeds the box's width of 8, so the old and new shadows do not overlap.
    for (const Step& step :
         {Step{"moving box", &moving, 12, 24}, Step{"still box", &still, -12, -24}}) {
        SCOPED_TRACE(step.name);
        step.moved->transform().setPosition({step.to, 10, 20});
        render();
        EXPECT_LT(std::abs(groundAt(step.to) - shaded), 10);
        EXPECT_GT(groundAt(step.from), shaded + 80) << "the shadow stayed behind";
    }
    // Nothing moved: the kept depth serves, and only the moving box is drawn into the map.
    render();
    EXPECT_EQ(renderer_->stats().shadowDrawCalls, 1);
    // The still box was not drawn into a shadow map in this frame, so its shadow here can only
    // come from the kept depth.
    EXPECT_LT(std::abs(groundAt(-24) - shaded), 10);
}

// 0: the moving casters' map covers the still map's circle; 30: a circle of its own.
INSTANTIATE_TEST_SUITE_P(MovingMapArea, StillShadowProbe, testing::Values(0.0f, 30.0f));

TEST_F(RenderProbe, DayAndNightSkiesFillWhatNoSurfaceCovers) {
    camera_->clear = engine::CameraClear::Sky;
    camera_->transform().setLocalEulerAngles({-30, 0, 0}); // looking up
    render();
    const glm::ivec3 day = middle();
    EXPECT_GT(day.b, day.r);
    EXPECT_GT(day.b, 120);
    // Asserted, because the comparison with the night sky below would mean nothing if the sky had
    // not changed.
    ASSERT_TRUE(renderer_->setSky("SkyBox/StarryNight Skybox"));
    render();
    const glm::ivec3 night = middle();
    // The summed channels must fall below a third of the day's, which tells a night sky from a
    // merely different one.
    EXPECT_LT(night.r + night.g + night.b, (day.r + day.g + day.b) / 3);
    // A sky that cannot be set returns false and leaves the current one in place, as the next line
    // checks.
    EXPECT_FALSE(renderer_->setSky("SkyBox/Cloudy"));
    EXPECT_EQ(renderer_->settings().sky, engine::SkyKind::StarryNight);
}

// A square of the GUI, drawn every repaint.
class GuiSquare : public engine::Component {
  public:
    engine::TexturePtr texture = engine::Texture::solid(0, 255, 0);
    // GUI coordinates count from the top left, so the square covers the first 24 pixels across and
    // down.
    void onGUI() override { engine().gui().drawTexture({0, 0, 24, 24}, texture); }
};

TEST(RenderFrame, TheGuiDrawsOverThe3dFrameAndTheScreenshotHoldsBoth) {
    // Declared outside the inner block so that the folder outlives the engine and is still there
    // when the picture is loaded.
    testing_support::TempDir dir;
    const std::filesystem::path shot = dir / "frame.png";
    {
        Engine e(config(true));
        ASSERT_TRUE(e.addSystem<engine::Renderer>(e).ready());
        GameObject& camera = e.world.createObject("Camera");
        camera.addComponent<Camera>().clear = engine::CameraClear::SolidColor;
        GameObject& wall = e.world.createObject("Wall");
        wall.transform().setPosition({0, 0, 20});
        wall.addComponent<engine::MeshRenderer>(
            engine::Mesh::create(shapes::box({100, 100, 1}), "wall"),
            engine::makeMaterial({1, 0, 0, 1}, false));
        e.world.createObject("Overlay").addComponent<GuiSquare>();
        e.frame();
        // The request comes between two frames: the first brings the scene up, and the second is
        // the one that gets captured.
        e.requestScreenshot(shot);
        e.frame();
    }
    // Loaded only after the inner block has closed and the engine is gone, so the test reads the
    // finished file and not anything still held in memory.
    const auto picture = engine::Texture::load(shot);
    ASSERT_TRUE(picture);
    auto at = [&](int x, int y) { // from the top left, as the GUI counts
        // No flip here, unlike the fixture's pixel(): the loaded picture and the GUI both count
        // rows from the top.
        const std::size_t i = (static_cast<std::size_t>(y) * picture->width() + x) * 4;
        return glm::ivec3(picture->pixels()[i], picture->pixels()[i + 1], picture->pixels()[i + 2]);
    };
    // (4, 4) lies inside the 24-pixel GUI square, while (60, 40) is outside it and shows the wall,
    // which is large enough to lie behind both points. Green at the first shows that the GUI was
    // drawn last.
    expectColor(at(4, 4), {0, 255, 0});
    expectColor(at(60, 40), {255, 0, 0});
}

} // namespace
