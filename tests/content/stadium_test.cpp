// The ground builder: one named root per ground, the look's sky, the menu camera's orbit,
// the grounds as prefabs, and what sets the three grounds apart.
#include "content/stadium/stadium.h"
#include "content/stadium/stadium_prefabs.h"
#include "content/stadium/static_batch.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using content::StadiumLook;

// Each test starts its own engine from this config, and the loops over grounds start one per
// ground, so a name lookup or vertex scan never meets objects left by an earlier ground.
engine::EngineConfig noWindow() {
    engine::EngineConfig c;
    c.window = false;
    c.headless = true;
    return c;
}

// Every vertex a named object's mesh puts in the world.
std::vector<glm::vec3> worldVertices(const engine::World& world, std::string_view name) {
    // The whole world is scanned because several objects may share a name, and their vertices are
    // then pooled. When nothing matches, the result is empty, so a caller that takes a maximum
    // from 0 ends with 0. Objects switched off are not found either.
    std::vector<glm::vec3> out;
    for (auto* r : world.findObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject().name == name)
            for (const glm::vec3& v : r->mesh->data().positions)
                out.push_back(glm::vec3(r->localToWorld() * glm::vec4(v, 1.0f)));
    return out;
}

// Where every spectator sits.
std::vector<glm::vec3> crowdSeats(const engine::World& world) {
    std::vector<glm::vec3> out;
    // A seat is the translation column of its instance's transform. That column has w = 1, so
    // multiplying by the object's own matrix moves it into world space with the object's position
    // included.
    for (auto* r : world.findObjectsOfType<engine::InstancedMeshRenderer>())
        for (const auto& instance : r->instances())
            out.push_back(
                glm::vec3(r->gameObject().transform().localToWorld() * instance.transform[3]));
    return out;
}

// Distance from the vertical axis through the world's origin, with height ignored. The grounds are
// centred there, so rope, boards and stands can be compared by this one number.
float flatRadius(const glm::vec3& v) {
    return std::hypot(v.x, v.z);
}

// Compass direction seen from above: 0 is +z, 90 is +x, and the result stays in 0 to 360. For (-1,
// 0, 0) atan2 gives -90, which becomes 270.
float flatDegrees(const glm::vec3& v) {
    const float d = glm::degrees(std::atan2(v.x, v.z));
    return d < 0.0f ? d + 360.0f : d;
}

TEST(Stadium, EveryPieceHangsBelowTheNamedRootSoHidingItHidesTheGround) {
    engine::Engine e(noWindow());
    engine::GameObject& root = content::buildStadium(e.world, StadiumLook::edgbaston());
    EXPECT_EQ(root.name, "EDGBASTON");
    EXPECT_EQ(e.world.find("EDGBASTON"), &root);
    // The named root is in this list too and passes because it is its own topmost transform. A
    // piece created without a parent would be its own root and fail.
    for (const auto& o : e.world.objects())
        EXPECT_EQ(o->transform().root(), &root.transform()) << o->name << " is outside the ground";
    ASSERT_NE(e.world.find("Batting Stumps"), nullptr);
    ASSERT_NE(e.world.find("Bowling Stumps"), nullptr);
    // This must hold before the root is hidden, or the empty crowd list checked afterwards would
    // prove nothing.
    EXPECT_FALSE(e.world.findObjectsOfType<engine::InstancedMeshRenderer>().empty()); // the crowd

    root.setActive(false);
    // The search skips inactive objects, so an empty list means that switching off the root
    // reached all the renderers below it.
    EXPECT_TRUE(e.world.findObjectsOfType<engine::MeshRenderer>().empty());
    EXPECT_TRUE(e.world.findObjectsOfType<engine::InstancedMeshRenderer>().empty());
}

TEST(Stadium, GroundsFollowTheGroundListAndMatchGroundsCanLeaveTheStumpsOut) {
    EXPECT_EQ(StadiumLook::forGround(0).name, "BRIT OVAL");
    EXPECT_EQ(StadiumLook::forGround(1).name, "EDGBASTON");
    EXPECT_EQ(StadiumLook::forGround(2).name, "SWALEC");
    // An index outside 0 to 2, whether too high or negative, falls back to ground 0 instead of
    // failing.
    EXPECT_EQ(StadiumLook::forGround(7).name, "BRIT OVAL");
    EXPECT_EQ(StadiumLook::forGround(-1).name, "BRIT OVAL");
    EXPECT_FALSE(StadiumLook::britOval().night);
    EXPECT_TRUE(StadiumLook::edgbaston().night);
    EXPECT_TRUE(StadiumLook::swalec().night);

    engine::Engine e(noWindow());
    // This is a local copy, so turning the stumps off here leaves what forGround returns for the
    // other tests unchanged.
    StadiumLook look = StadiumLook::forGround(2);
    look.stumps = false;
    content::buildStadium(e.world, look);
    EXPECT_EQ(e.world.find("Batting Stumps"), nullptr);
    EXPECT_EQ(e.world.find("Middle Stump"), nullptr);
}

TEST(Stadium, TheLastGroundBuiltSetsTheSkyAndTheShadowArea) {
    engine::Engine e(noWindow());
    // The renderer is added before anything is built, because building a ground writes its sky and
    // shadow radius into these settings.
    auto& renderer = e.addSystem<engine::Renderer>(e);
    content::buildStadium(e.world, StadiumLook::swalec());
    EXPECT_EQ(renderer.settings().sky, engine::SkyKind::StarryNight);
    EXPECT_GE(renderer.settings().shadowRadius, content::stadium::kStandRadius);
    content::buildStadium(e.world, StadiumLook::britOval());
    EXPECT_EQ(renderer.settings().sky, engine::SkyKind::Day);
    // Lighting can be applied without building: the sky turns to Edgbaston's although the Oval was
    // the last ground built.
    content::applyStadiumLighting(e, StadiumLook::edgbaston());
    EXPECT_EQ(renderer.settings().sky, engine::SkyKind::StarryNight);
}

// The players' shadow map covers only the field and is drawn every frame; the stands'
// is drawn once. A caster reaching past the field that is not on a still layer would
// lose its shadow beyond the field's map (and was drawn again every frame).
TEST(Stadium, EveryCasterBeyondTheFieldsShadowMapIsOnAStillLayer) {
    for (int index = 0; index < 3; ++index) {
        const StadiumLook look = StadiumLook::forGround(index);
        SCOPED_TRACE(look.name);
        engine::Engine e(noWindow());
        auto& renderer = e.addSystem<engine::Renderer>(e);
        content::buildStadium(e.world, look);
        const engine::RenderSettings& s = renderer.settings();
        // The field's map has to reach past the advertising boards, yet be no wider than the
        // stands' map. These two bounds give the per-caster check below its meaning.
        ASSERT_GT(s.movingShadowRadius, look.boardRadius());
        ASSERT_LE(s.movingShadowRadius, s.shadowRadius);
        const auto still = [&](const engine::Component& c) {
            // The setting is a bit mask with one bit per layer. For an object on layer 3 the mask
            // is shifted right by 3 and the lowest bit tells whether that layer is still.
            return (s.stillShadowLayers >> c.gameObject().layer) & 1u;
        };
        int stillCasters = 0;
        for (auto* r : e.world.findObjectsOfType<engine::MeshRenderer>()) {
            if (!r->castShadows) continue;
            // The reach is that of the farthest vertex, not of the object's origin, since a merged
            // mesh can sit at the origin and still extend far beyond the field.
            float reach = 0.0f;
            for (const glm::vec3& v : r->mesh->data().positions)
                reach =
                    std::max(reach, flatRadius(glm::vec3(r->localToWorld() * glm::vec4(v, 1.0f))));
            if (still(*r)) {
                ++stillCasters;
            } else {
                EXPECT_LE(reach, s.movingShadowRadius) << r->gameObject().name;
            }
        }
        // Without this count the test could pass with no caster on a still layer at all, as long
        // as the other casters stayed small.
        EXPECT_GE(stillCasters, 3); // stands, buildings, roofs or lamps
        // Instanced objects are not measured: one that casts a shadow must be on a still layer
        // wherever its instances stand.
        for (auto* r : e.world.findObjectsOfType<engine::InstancedMeshRenderer>())
            EXPECT_TRUE(!r->castShadows || still(*r)) << r->gameObject().name;
    }
}

TEST(StadiumPrefabs, EachGroundInstantiatesByNameAsATaggedRootWithItsOwnSky) {
    struct Case {
        int index;
        const char* name;
        engine::SkyKind sky;
    };
    for (const Case& c : {Case{0, "BRIT OVAL", engine::SkyKind::Day},
                          Case{1, "EDGBASTON", engine::SkyKind::StarryNight},
                          Case{2, "SWALEC", engine::SkyKind::StarryNight}}) {
        SCOPED_TRACE(c.name);
        engine::Engine e(noWindow());
        auto& renderer = e.addSystem<engine::Renderer>(e);
        // The opposite sky is set first, so the later check passes only if instantiating the
        // prefab changed it. For a day ground the renderer starts on the starry night.
        renderer.setSky(c.sky == engine::SkyKind::Day ? engine::SkyKind::StarryNight
                                                      : engine::SkyKind::Day);
        content::registerStadiumPrefabs(e.resources);
        const std::string prefab = std::string("Prefabs/Stadium/") + c.name;
        EXPECT_EQ(content::stadiumPrefabName(c.index), prefab);
        ASSERT_TRUE(e.resources.hasPrefab(prefab));
        engine::GameObject* root = e.resources.instantiate(prefab, e.world);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, c.name);
        EXPECT_EQ(e.world.findWithTag("Stadium"), root);
        EXPECT_EQ(renderer.settings().sky, c.sky);
        // The match places its own stumps.
        EXPECT_EQ(e.world.find("Middle Stump"), nullptr);
        // This has to run before the second copy is made below, because that copy's objects hang
        // from a root of their own and would fail the comparison.
        for (const auto& o : e.world.objects())
            EXPECT_EQ(o->transform().root(), &root->transform()) << o->name;
        // A fresh copy each time.
        EXPECT_NE(e.resources.instantiate(prefab, e.world), root);
    }
}

TEST(StadiumGrounds, RopeBoardsAndStandsNestInsideEachOtherOnEveryGround) {
    std::vector<float> ropes;
    for (int index = 0; index < 3; ++index) {
        const StadiumLook look = StadiumLook::forGround(index);
        SCOPED_TRACE(look.name);
        engine::Engine e(noWindow());
        content::buildStadium(e.world, look);
        // If no rope were found this would stay 0 and fail the lower limit below, so a missing or
        // renamed rope is caught as well.
        float ropeOuter = 0.0f;
        for (const glm::vec3& v : worldVertices(e.world, "Boundary Rope"))
            ropeOuter = std::max(ropeOuter, flatRadius(v));
        float boards = 0.0f;
        for (const glm::vec3& v : worldVertices(e.world, "Boundary Boards"))
            boards = std::max(boards, flatRadius(v));
        // 65 to 75 m from the middle.
        EXPECT_GE(ropeOuter, 188.0f);
        EXPECT_LE(ropeOuter, 222.0f);
        // The outermost board point is the limit for everything behind it: stands and seats are
        // each compared with this radius plus 5, so the nearest one decides.
        EXPECT_GT(boards, ropeOuter + 5.0f);
        const auto stands = worldVertices(e.world, "Stands");
        // The loop below would pass on an empty list, so the stands must be shown to exist first.
        // The seat count further down does the same for the crowd.
        ASSERT_FALSE(stands.empty());
        for (const glm::vec3& v : stands)
            ASSERT_GT(flatRadius(v), boards + 5.0f) << "a stand reaches the field";
        const auto seats = crowdSeats(e.world);
        ASSERT_GT(seats.size(), 3000u);
        for (const glm::vec3& seat : seats)
            ASSERT_GT(flatRadius(seat), boards + 5.0f) << "a spectator sits on the field";
        ropes.push_back(ropeOuter);
    }
    // Three different sizes of ground.
    std::sort(ropes.begin(), ropes.end());
    // After sorting, a gap above 5 between neighbours means that all three pairs differ by more
    // than 5, whichever ground is the largest.
    EXPECT_GT(ropes[1] - ropes[0], 5.0f);
    EXPECT_GT(ropes[2] - ropes[1], 5.0f);
}

// The highest stand or roof point within `reach` of the direction `degrees`.
float skylineAt(const engine::World& world, float degrees, float reach) {
    // Starting from 0 means a direction with no stand or roof points gives exactly 0, which the
    // open-end check relies on. Only vertices count, so a long face spanning the range with no
    // vertex inside it is not seen.
    float top = 0.0f;
    for (const char* part : {"Stands", "Structures roofs"})
        for (const glm::vec3& v : worldVertices(world, part)) {
            // The remainder takes the short way round the circle. A point at 350 degrees compared
            // with a direction of 10 differs by 340, which becomes -20 and so 20 degrees off.
            const float off = std::abs(std::remainder(flatDegrees(v) - degrees, 360.0f));
            if (off <= reach) top = std::max(top, v.y);
        }
    return top;
}

TEST(StadiumGrounds, EachGroundHasItsOwnShapeOfStands) {
    std::vector<float> heights;
    for (int index = 0; index < 3; ++index) {
        engine::Engine ground(noWindow());
        content::buildStadium(ground.world, StadiumLook::forGround(index));
        float tallest = 0.0f;
        for (const glm::vec3& v : worldVertices(ground.world, "Stands"))
            tallest = std::max(tallest, v.y);
        // The heights stay in ground order, unlike the sorted rope sizes, so the comparisons at
        // the end can name a ground by its index.
        heights.push_back(tallest);
        if (index == 2) {
            // The open river end: no seats and no stand on the off side, trees instead.
            EXPECT_EQ(skylineAt(ground.world, 90.0f, 35.0f), 0.0f);
            // Plain subtraction is enough here: the barred range is 50 to 130 degrees, which does
            // not cross the jump from 360 back to 0.
            for (const glm::vec3& seat : crowdSeats(ground.world))
                ASSERT_GT(std::abs(flatDegrees(seat) - 90.0f), 40.0f);
            float trees = 0.0f;
            for (const glm::vec3& v : worldVertices(ground.world, "Structures buildings"))
                if (std::abs(flatDegrees(v) - 90.0f) < 35.0f) trees = std::max(trees, v.y);
            EXPECT_GT(trees, 15.0f);
        }
        if (index == 0) {
            // The pavilion and the gasholder rise well over the oval's low stands.
            float landmarks = 0.0f;
            for (const glm::vec3& v : worldVertices(ground.world, "Structures buildings"))
                landmarks = std::max(landmarks, flatRadius(v) < 500.0f ? v.y : 0.0f);
            // Points 500 or more units out count as 0 above, so distant scenery cannot satisfy
            // this. With stands 20 high, a landmark would have to rise above 50.
            EXPECT_GT(landmarks, 2.5f * tallest);
        }
    }
    // The oval's stands are low; the floodlit bowls rise in two tiers well above them.
    EXPECT_LT(heights[0], 25.0f);
    EXPECT_GT(heights[1], 2.0f * heights[0]);
    EXPECT_GT(heights[2], 2.0f * heights[0]);
}

TEST(StadiumGrounds, TheFrontViewCameraSeesOverTheStandBehindTheBowler) {
    // The same position as the front view that the camera clips start from or end on, so moving
    // that view means changing this too.
    const glm::vec3 camera(-2.0f, 63.0f, -245.0f);
    for (int index = 0; index < 3; ++index) {
        engine::Engine e(noWindow());
        content::buildStadium(e.world, StadiumLook::forGround(index));
        for (const char* part : {"Stands", "Structures buildings", "Structures roofs"})
            for (const glm::vec3& v : worldVertices(e.world, part))
                if (std::hypot(v.x - camera.x, v.z - camera.z) < 12.0f) {
                    // Any point within 12 units of the camera, seen from above, must stay below 63
                    // - 4 = 59.
                    ASSERT_LT(v.y, camera.y - 4.0f)
                        << StadiumLook::forGround(index).name << " " << part;
                }
    }
}

TEST(StaticBatch, MergesPiecesByMaterialIntoOneObjectEachKeepingTheirPlaceAndColour) {
    engine::Engine e(noWindow());
    engine::GameObject& root = e.world.createObject("root");
    // Both materials have the same white colour, so the pieces can only be kept apart by the
    // material itself. Its name becomes the end of the built object's name, as in "Walls stone".
    auto stone = engine::makeMaterial({1, 1, 1, 1});
    stone->name = "stone";
    auto glass = engine::makeMaterial({1, 1, 1, 1});
    glass->name = "glass";
    content::StaticBatch batch;
    const auto cube = engine::shapes::box({2, 2, 2});
    // The glass piece is added between the two stone ones, so merging has to gather pieces that
    // were not added one after the other.
    batch.add(stone, cube, glm::translate(glm::mat4(1.0f), {10, 0, 0}), {1, 0, 0, 1});
    batch.add(glass, cube, glm::mat4(1.0f), {0, 0, 1, 1});
    batch.add(stone, cube, glm::translate(glm::mat4(1.0f), {-10, 0, 0}), {0, 1, 0, 1});
    batch.build(e.world, root.transform(), "Walls");

    const auto renderers = e.world.findObjectsOfType<engine::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    const engine::MeshRenderer* stoneWalls =
        e.world.find("Walls stone")->getComponent<engine::MeshRenderer>();
    ASSERT_NE(stoneWalls, nullptr);
    EXPECT_EQ(stoneWalls->material, stone);
    const engine::MeshData& data = stoneWalls->mesh->data();
    ASSERT_EQ(data.vertexCount(), 2 * cube.vertexCount());
    EXPECT_EQ(data.triangleCount(), 2 * cube.triangleCount());
    EXPECT_TRUE(data.validate().empty()) << data.validate();
    // The cube is 2 wide, so it reaches 1 to each side of its centre: pieces at -10 and 10 span
    // -11 to 11. Lost placements would give -1 to 1.
    EXPECT_FLOAT_EQ(data.bounds().min.x, -11.0f);
    EXPECT_FLOAT_EQ(data.bounds().max.x, 11.0f);
    // Each piece keeps its own colour and uvs, the first one too.
    ASSERT_EQ(data.colors.size(), data.vertexCount());
    ASSERT_EQ(data.uvs.size(), data.vertexCount());
    EXPECT_EQ(data.colors.front(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(data.uvs.front(), cube.uvs.front());
    // Pieces are stored in the order they were added, so the first vertex belongs to the red cube
    // at x = 10.
    EXPECT_GT(data.positions.front().x, 0.0f);
    // The second piece's indices point at its own vertices.
    const std::uint32_t lastIndex = data.indices.back();
    // Indices of the second cube must be raised by the first cube's vertex count. Left as they
    // were, they would draw the red cube twice and the green one never.
    EXPECT_GE(lastIndex, cube.vertexCount());
    EXPECT_EQ(data.colors[lastIndex], glm::vec4(0, 1, 0, 1));
    EXPECT_LT(data.positions[lastIndex].x, 0.0f);
}

TEST(MenuCamera, CirclesTheGroundWhileGameTimeIsFrozenAlwaysFacingThePitch) {
    engine::Engine e(noWindow());
    engine::Camera& camera = content::addMenuCamera(e.world, 30.0f);
    EXPECT_EQ(engine::Camera::main(e.world), &camera);
    // With game time stopped, the camera can only move if its orbit runs on unscaled time.
    e.time.timeScale = 0.0f;
    const glm::vec3 target(0, content::stadium::kMenuLookHeight, 0);
    glm::vec3 previous = camera.transform().position();
    for (int i = 0; i < 60; ++i)
        e.frame(); // one second
    const glm::vec3 now = camera.transform().position();
    const auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    EXPECT_NEAR(glm::length(flat(now)), content::stadium::kMenuOrbitRadius, 1e-2f);
    EXPECT_NEAR(now.y, content::stadium::kMenuOrbitHeight, 1e-3f);
    // The angle between the two flat directions gives the size of the turn but not its sense. One
    // second at 30 degrees per second should give 30.
    const float turned = glm::degrees(
        std::acos(glm::dot(glm::normalize(flat(previous)), glm::normalize(flat(now)))));
    EXPECT_NEAR(turned, 30.0f, 0.5f);
    // A dot product above 0.9999 allows the view to be less than one degree off the target.
    EXPECT_GT(glm::dot(camera.transform().forward(), glm::normalize(target - now)), 0.9999f);
}

} // namespace
