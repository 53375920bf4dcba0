#include "content/stadium/stadium.h"

#include "content/stadium/menu_orbit.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content {
namespace {

using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Transform;
using engine::World;
namespace shapes = engine::shapes;
using namespace stadium;

// Deterministic numbers for the crowd: the same stadium on every run and machine.
class Hash {
  public:
    explicit Hash(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0x1000000);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

MeshPtr mesh(engine::MeshData data, const char* name) {
    return engine::Mesh::create(std::move(data), name);
}

GameObject& place(World& world, std::string name, const glm::vec3& position, Transform& parent) {
    GameObject& object = world.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    return object;
}

engine::MeshRenderer& draw(GameObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Two mown stripes side by side, with grain; tiled across the outfield.
engine::TexturePtr grassTexture(const glm::vec3& grass) {
    engine::PixelCanvas canvas(128, 128, glm::vec4(grass, 1.0f));
    canvas.fillRect(64, 0, 128, 128, glm::vec4(grass * glm::vec3(0.82f, 0.85f, 0.8f), 1.0f));
    canvas.addNoise(0.09f, 7);
    return canvas.toTexture("outfield grass");
}

// The pitch from above at 16 pixels a unit, the batsman's end (+z) at the top: the worn
// strip, the bowling, popping and return creases at both ends.
engine::TexturePtr pitchTexture() {
    constexpr int ppu = 16;
    const int w = static_cast<int>(2 * kPitchHalfWidth * ppu);
    const int h = static_cast<int>(2 * kPitchHalfLength * ppu);
    engine::PixelCanvas canvas(w, h, {0.74f, 0.68f, 0.47f, 1.0f});
    auto px = [&](float x) { return static_cast<int>(std::lround((x + kPitchHalfWidth) * ppu)); };
    auto py = [&](float z) { return static_cast<int>(std::lround((kPitchHalfLength - z) * ppu)); };
    // Greener edges, and the bare patches where the bowlers land and the batsmen stand.
    canvas.fillRect(0, 0, px(-4.2f), h, {0.6f, 0.64f, 0.4f, 1.0f});
    canvas.fillRect(px(4.2f), 0, w, h, {0.6f, 0.64f, 0.4f, 1.0f});
    for (float end : {-1.0f, 1.0f}) {
        const float stumps = end * kStumpsZ;
        canvas.fillRect(px(-1.6f), py(stumps + 2.5f), px(1.6f), py(stumps - 2.5f),
                        {0.68f, 0.6f, 0.42f, 1.0f});
        canvas.fillRect(px(-1.8f), py(end * 14.0f + 4.0f), px(1.8f), py(end * 14.0f - 4.0f),
                        {0.71f, 0.63f, 0.44f, 1.0f});
    }
    canvas.addNoise(0.06f, 11);
    const glm::vec4 white{0.97f, 0.97f, 0.95f, 1.0f};
    const int line = 3; // about 5 cm
    auto across = [&](float z, float halfLength) {
        canvas.fillRect(px(-halfLength), py(z) - line / 2, px(halfLength), py(z) - line / 2 + line,
                        white);
    };
    auto along = [&](float x, float z0, float z1) {
        canvas.fillRect(px(x) - line / 2, py(std::max(z0, z1)), px(x) - line / 2 + line,
                        py(std::min(z0, z1)), white);
    };
    for (float end : {-1.0f, 1.0f}) {
        const float stumps = end * kStumpsZ;
        const float popping = end * (kStumpsZ - kPoppingCrease);
        across(stumps, kReturnCreaseX);
        across(popping, kPitchHalfWidth);
        for (float x : {-kReturnCreaseX, kReturnCreaseX})
            along(x, popping, popping + end * kReturnCreaseLength);
    }
    return canvas.toTexture("pitch", engine::TextureWrap::Clamp);
}

// One advert panel of the boundary boards; the ring repeats it.
engine::TexturePtr boardTexture(const StadiumLook& look) {
    engine::PixelCanvas canvas(256, 32, look.boardColors[0]);
    canvas.fillRect(128, 0, 256, 32, look.boardColors[1]);
    canvas.fillRect(16, 10, 112, 22, {0.98f, 0.85f, 0.2f, 1.0f});
    canvas.fillRect(144, 8, 176, 24, {1.0f, 1.0f, 1.0f, 1.0f});
    canvas.fillRect(184, 8, 240, 24, {1.0f, 1.0f, 1.0f, 1.0f});
    canvas.fillRect(0, 0, 256, 2, {0.05f, 0.05f, 0.08f, 1.0f});
    canvas.fillRect(0, 30, 256, 32, {0.05f, 0.05f, 0.08f, 1.0f});
    return canvas.toTexture("boundary boards");
}

// A soft round glow for the floodlight flares: white middle fading to clear.
engine::TexturePtr flareTexture() {
    constexpr int size = 64;
    engine::PixelCanvas canvas(size, size, {1, 1, 1, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            canvas.setPixel(x, y, {1.0f, 0.98f, 0.9f, fall * fall});
        }
    return canvas.toTexture("floodlight flare", engine::TextureWrap::Clamp);
}

// A seated spectator as the field sees one: a torso and a head, flat and facing +z.
// Thousands sit in the stands, so each is as few vertices as will pass from the middle.
engine::MeshData spectatorPart(const glm::vec2& size, const glm::vec3& at) {
    engine::MeshData out;
    out.append(shapes::quad(size), glm::rotate(glm::translate(glm::mat4(1.0f), at),
                                               glm::radians(180.0f), glm::vec3(0, 1, 0)));
    return out;
}

struct Palette {
    MaterialPtr grass, pitch, outer, rope, boards, stump, bail, sight, crowdBody, crowdHead, pole,
        lampHead, flare, roof, stand;
};

Palette makePalette(const StadiumLook& look) {
    using engine::makeMaterial;
    Palette p;
    p.grass = makeMaterial({1, 1, 1, 1});
    p.grass->name = "outfield";
    p.grass->texture = grassTexture(look.grass);
    p.grass->textureScale = glm::vec2(2.0f * kStandRadius / 16.0f); // stripes 8 units wide
    p.grass->specular = 0.04f;
    p.pitch = makeMaterial({1, 1, 1, 1});
    p.pitch->name = "pitch";
    p.pitch->texture = pitchTexture();
    p.pitch->specular = 0.05f;
    // Outside the lights' reach at night, so it stays dark between the stands.
    p.outer = makeMaterial(look.night ? glm::vec4(0.12f, 0.12f, 0.14f, 1)
                                      : glm::vec4(0.46f, 0.47f, 0.45f, 1));
    p.rope = makeMaterial({0.95f, 0.95f, 0.92f, 1});
    p.boards = makeMaterial({1, 1, 1, 1});
    p.boards->texture = boardTexture(look);
    p.boards->textureScale = {48.0f, 1.0f};
    p.boards->emissive = glm::vec3(look.night ? 0.3f : 0.08f); // lit adverts at night
    p.stump = makeMaterial({0.93f, 0.88f, 0.74f, 1});
    p.stump->specular = 0.35f;
    p.bail = makeMaterial({0.9f, 0.82f, 0.62f, 1});
    p.sight = makeMaterial({0.96f, 0.96f, 0.96f, 1});
    p.crowdBody = makeMaterial({1, 1, 1, 1});
    p.crowdBody->specular = 0.0f;
    p.crowdHead = makeMaterial({1, 1, 1, 1});
    p.crowdHead->specular = 0.0f;
    p.pole = makeMaterial({0.62f, 0.63f, 0.66f, 1});
    p.lampHead = makeMaterial({0.85f, 0.85f, 0.8f, 1});
    p.lampHead->emissive = look.night ? glm::vec3(1.6f, 1.6f, 1.5f) : glm::vec3(0.55f, 0.55f, 0.5f);
    p.flare = makeMaterial({1, 1, 1, 0.85f}, false);
    p.flare->texture = flareTexture();
    p.flare->blend = engine::BlendMode::Additive;
    p.flare->doubleSided = true;
    p.flare->fog = false;
    p.roof = makeMaterial({0.88f, 0.89f, 0.9f, 1});
    p.roof->doubleSided = true;
    p.stand = makeMaterial({1, 1, 1, 1}); // the stand's vertex colours
    p.stand->specular = 0.05f;
    return p;
}

void buildField(World& world, Transform& root, const Palette& p) {
    GameObject& ground = place(world, "Ground", {0, 0, 0}, root);
    draw(ground, mesh(shapes::disc(kStandRadius, 128), "outfield"), p.grass).castShadows = false;
    GameObject& outer = place(world, "Concourse", {0, -0.05f, 0}, root);
    draw(outer, mesh(shapes::ring(kStandRadius - 1.0f, kConcourseRadius, 96), "concourse"), p.outer)
        .castShadows = false;
    GameObject& pitch = place(world, "Pitch", {0, 0.02f, 0}, root);
    draw(pitch, mesh(shapes::plane({2 * kPitchHalfWidth, 2 * kPitchHalfLength}), "pitch"), p.pitch)
        .castShadows = false;
    GameObject& rope = place(world, "Boundary Rope", {0, 0.06f, 0}, root);
    draw(rope, mesh(shapes::ring(kBoundaryRadius - 0.4f, kBoundaryRadius + 0.4f, 256), "rope"),
         p.rope)
        .castShadows = false;
    GameObject& boards = place(world, "Boundary Boards", {0, kBoardHeight * 0.5f, 0}, root);
    // Seen from inside the ground.
    draw(boards,
         mesh(shapes::flipped(shapes::cylinder(kBoardRadius, kBoardHeight, 192, false)), "boards"),
         p.boards);
}

void buildWicket(World& world, Transform& root, const Palette& p, const char* name, float z) {
    GameObject& wicket = place(world, name, {0, 0, z}, root);
    auto stump = mesh(shapes::cylinder(kStumpRadius, kStumpHeight, 10), "stump");
    auto bail = mesh(shapes::cylinder(0.035f, 0.32f, 8), "bail");
    const char* stumpNames[] = {"Off Stump", "Middle Stump", "Leg Stump"};
    for (int i = 0; i < 3; ++i)
        draw(place(world, stumpNames[i], {(i - 1) * kStumpSpacing, kStumpHeight * 0.5f, 0},
                   wicket.transform()),
             stump, p.stump);
    for (int i = 0; i < 2; ++i) {
        GameObject& b =
            place(world, i == 0 ? "Off Bail" : "Leg Bail",
                  {(i - 0.5f) * kStumpSpacing, kStumpHeight + 0.03f, 0}, wicket.transform());
        b.transform().setLocalEulerAngles({0, 0, 90});
        draw(b, bail, p.bail);
    }
}

void buildCrowd(World& world, Transform& stand, const Palette& p, const shapes::StandShape& shape,
                float centre, Hash& hash) {
    static const std::array<glm::vec4, 10> shirts = {{{0.95f, 0.95f, 0.95f, 1},
                                                      {0.15f, 0.3f, 0.8f, 1},
                                                      {0.9f, 0.8f, 0.15f, 1},
                                                      {0.85f, 0.2f, 0.15f, 1},
                                                      {0.2f, 0.6f, 0.3f, 1},
                                                      {0.12f, 0.12f, 0.15f, 1},
                                                      {0.95f, 0.5f, 0.15f, 1},
                                                      {0.55f, 0.25f, 0.6f, 1},
                                                      {0.4f, 0.7f, 0.95f, 1},
                                                      {0.92f, 0.92f, 0.85f, 1}}};
    static const std::array<glm::vec4, 4> skins = {{{0.87f, 0.7f, 0.58f, 1},
                                                    {0.72f, 0.52f, 0.38f, 1},
                                                    {0.5f, 0.34f, 0.24f, 1},
                                                    {0.35f, 0.24f, 0.17f, 1}}};
    auto body = mesh(spectatorPart({1.05f, 1.9f}, {0, 0.95f, 0}), "spectator body");
    auto head = mesh(spectatorPart({0.56f, 0.62f}, {0, 2.25f, 0.05f}), "spectator head");
    // Each half of a stand's crowd is culled on its own: from behind the bowler only the
    // far half of a side stand is in view.
    for (int half = 0; half < 2; ++half) {
        GameObject& crowd = place(world, "Crowd", {0, 0, 0}, stand);
        crowd.layer = kCrowdLayer;
        auto& bodies = crowd.addComponent<engine::InstancedMeshRenderer>(body, p.crowdBody);
        auto& heads = crowd.addComponent<engine::InstancedMeshRenderer>(head, p.crowdHead);
        const float from = half == 0 ? shape.startDegrees : centre;
        const float to = half == 0 ? centre : shape.endDegrees;
        for (int row = 0; row < shape.rows; ++row) {
            const float radius =
                shape.innerRadius + (static_cast<float>(row) + 0.5f) * shape.rowDepth;
            const int seats = static_cast<int>(glm::radians(to - from) * radius / kSeatPitch);
            for (int seat = 0; seat < seats; ++seat) {
                if (hash.next() > kOccupancy) continue;
                const float degrees = from + (static_cast<float>(seat) + 0.5f) /
                                                 static_cast<float>(seats) * (to - from);
                const float turn = degrees + 180.0f + hash.range(-15.0f, 15.0f); // face the middle
                const glm::mat4 m = glm::scale(
                    glm::rotate(glm::translate(glm::mat4(1.0f), shape.seat(row, degrees)),
                                glm::radians(turn), glm::vec3(0, 1, 0)),
                    glm::vec3(hash.range(0.9f, 1.08f)));
                bodies.add(m, shirts[static_cast<std::size_t>(hash.next() * shirts.size())]);
                heads.add(m, skins[static_cast<std::size_t>(hash.next() * skins.size())]);
            }
        }
    }
}

void buildStands(World& world, Transform& root, const Palette& p, const StadiumLook& look) {
    Hash hash(look.crowdSeed);
    for (int s = 0; s < kStandCount; ++s) {
        const float centre = 360.0f / kStandCount * static_cast<float>(s);
        shapes::StandShape shape;
        shape.innerRadius = kStandRadius;
        shape.rows = kStandRows;
        shape.rowDepth = kStandRowDepth;
        shape.rowHeight = kStandRowHeight;
        shape.frontHeight = kStandFrontHeight;
        shape.startDegrees = centre - kStandHalfArc;
        shape.endDegrees = centre + kStandHalfArc;
        shape.segments = kStandSegments;
        shape.treadColor = look.seatColors[static_cast<std::size_t>(s)];
        GameObject& stand = place(world, "Stand " + std::to_string(s + 1), {0, 0, 0}, root);
        draw(stand, mesh(shapes::stand(shape), "stand"), p.stand);
        buildCrowd(world, stand.transform(), p, shape, centre, hash);
        if (look.roofs[static_cast<std::size_t>(s)]) {
            GameObject& roof =
                place(world, "Roof", {0, shape.rowTop(shape.rows - 1) + kRoofHeightAboveTop, 0},
                      stand.transform());
            draw(roof,
                 mesh(shapes::ring(shape.innerRadius + kRoofInset, shape.outerRadius() + 2.0f, 40,
                                   shape.startDegrees, shape.endDegrees),
                      "roof"),
                 p.roof);
        }
    }

    auto screen = mesh(shapes::box({36.0f, 16.0f, 1.0f}), "sightscreen");
    for (float end : {-1.0f, 1.0f})
        draw(place(world, "Sightscreen", {0, 8.0f, end * kSightscreenZ}, root), screen, p.sight);
}

void buildFloodlights(World& world, Transform& root, const Palette& p, bool lit) {
    auto pole = mesh(shapes::cylinder(1.0f, kFloodlightHeight - 4.0f, 12), "floodlight pole");
    auto lamps = mesh(shapes::box({18.0f, 11.0f, 1.6f}), "floodlight head");
    auto flare = mesh(shapes::quad({40.0f, 30.0f}), "floodlight flare");
    for (int i = 0; i < 4; ++i) {
        const float degrees = 45.0f + 90.0f * static_cast<float>(i);
        const float a = glm::radians(degrees);
        GameObject& tower =
            place(world, "Floodlight",
                  {std::sin(a) * kFloodlightRadius, 0, std::cos(a) * kFloodlightRadius}, root);
        tower.transform().setLocalEulerAngles({0, degrees + 180.0f, 0});
        draw(place(world, "Pole", {0, (kFloodlightHeight - 4.0f) * 0.5f, 0}, tower.transform()),
             pole, p.pole);
        GameObject& head = place(world, "Lamps", {0, kFloodlightHeight, 0}, tower.transform());
        head.transform().setLocalEulerAngles({kFloodlightTilt, 0, 0});
        draw(head, lamps, p.lampHead);
        if (lit) {
            // The glare in front of the lamps, seen from anywhere inside the ground.
            auto& glow =
                draw(place(world, "Flare", {0, 0, 1.5f}, head.transform()), flare, p.flare);
            glow.castShadows = false;
            glow.receiveShadows = false;
        }
    }
}

void buildLight(World& world, Transform& root, const StadiumLook& look) {
    GameObject& sun = place(world, look.night ? "Floodlight Light" : "Sun", {0, 0, 0}, root);
    auto& light = sun.addComponent<engine::Light>();
    if (look.night) {
        // The four towers together light the field almost from above, a little cool.
        sun.transform().setLocalEulerAngles({68.0f, 30.0f, 0});
        light.color = {0.92f, 0.95f, 1.0f};
        light.intensity = 0.95f;
        light.shadowStrength = 0.45f;
    } else {
        sun.transform().setLocalEulerAngles({42.0f, 58.0f, 0});
    }
}

} // namespace

StadiumLook StadiumLook::britOval() {
    return {};
}

StadiumLook StadiumLook::edgbaston() {
    StadiumLook look;
    look.name = "EDGBASTON";
    look.night = true;
    look.seatColors = {{{0.78f, 0.16f, 0.18f, 1},
                        {0.9f, 0.9f, 0.92f, 1},
                        {0.78f, 0.16f, 0.18f, 1},
                        {0.9f, 0.9f, 0.92f, 1}}};
    look.boardColors = {{{0.06f, 0.06f, 0.1f, 1}, {0.95f, 0.55f, 0.1f, 1}}};
    look.roofs = {{true, true, false, true}};
    look.grass = {0.3f, 0.55f, 0.24f};
    look.crowdSeed = 2;
    return look;
}

StadiumLook StadiumLook::swalec() {
    StadiumLook look;
    look.name = "SWALEC";
    look.night = true;
    look.seatColors = {{{0.16f, 0.5f, 0.28f, 1},
                        {0.92f, 0.78f, 0.16f, 1},
                        {0.16f, 0.5f, 0.28f, 1},
                        {0.92f, 0.78f, 0.16f, 1}}};
    look.boardColors = {{{0.1f, 0.42f, 0.2f, 1}, {0.12f, 0.12f, 0.5f, 1}}};
    look.roofs = {{true, true, true, true}};
    look.grass = {0.36f, 0.6f, 0.2f};
    look.crowdSeed = 3;
    return look;
}

StadiumLook StadiumLook::forGround(int index) {
    switch (index) {
    case 1:
        return edgbaston();
    case 2:
        return swalec();
    default:
        return britOval();
    }
}

void applyStadiumLighting(engine::Engine& engine, const StadiumLook& look) {
    auto* renderer = engine.system<engine::Renderer>();
    if (!renderer) return;
    engine::RenderSettings& s = renderer->settings();
    s = {};
    s.fog.mode = engine::FogMode::Linear;
    s.fog.start = 260.0f; // the stands stay crisp; only the concourse fades
    s.fog.end = 1500.0f;
    if (look.night) {
        s.sky = engine::SkyKind::StarryNight;
        s.ambient = {0.24f, 0.26f, 0.34f};
        s.fog.color = {0.05f, 0.08f, 0.17f}; // the night sky's horizon
    } else {
        s.sky = engine::SkyKind::Day;
        s.ambient = {0.42f, 0.45f, 0.52f};
        s.fog.color = {0.7f, 0.8f, 0.9f};
    }
    s.shadowCenter = {0, 0, 0};
    s.shadowRadius = kShadowRadius;
}

GameObject& buildStadium(World& world, const StadiumLook& look) {
    const Palette p = makePalette(look);
    GameObject& root = world.createObject(look.name);
    Transform& t = root.transform();
    buildField(world, t, p);
    if (look.stumps) {
        buildWicket(world, t, p, "Batting Stumps", kStumpsZ);
        buildWicket(world, t, p, "Bowling Stumps", -kStumpsZ);
    }
    buildStands(world, t, p, look);
    buildFloodlights(world, t, p, look.night);
    buildLight(world, t, look);
    applyStadiumLighting(world.engine(), look);
    return root;
}

engine::Camera& addMenuCamera(World& world, float degreesPerSecond) {
    GameObject& object = world.createObject("Main Camera");
    object.tag = "MainCamera";
    auto& camera = object.addComponent<engine::Camera>();
    camera.fieldOfView = kMenuCameraFov;
    camera.nearClip = 1.0f;
    camera.farClip = 2000.0f;
    auto& orbit = object.addComponent<MenuOrbit>();
    orbit.radius = kMenuOrbitRadius;
    orbit.height = kMenuOrbitHeight;
    orbit.lookHeight = kMenuLookHeight;
    orbit.degreesPerSecond = degreesPerSecond;
    orbit.place(); // right from the first frame, before start() runs
    return camera;
}

} // namespace content
