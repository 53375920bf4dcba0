#include "app/demo3d_scene.h"

#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace app {
namespace {

using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::World;
namespace shapes = engine::shapes;

// One world unit is about 0.34 m.
constexpr float kStumpsZ = 29.46f;        // each wicket, the batsman's at +z
constexpr float kPoppingCrease = 3.59f;   // in front of the stumps
constexpr float kReturnCreaseX = 3.88f;   // either side of the middle stump
constexpr float kPitchHalfWidth = 5.0f;
constexpr float kPitchHalfLength = 33.0f;
constexpr float kBoundaryRadius = 190.0f;
constexpr float kBoardRadius = 200.0f;
constexpr float kStandRadius = 212.0f;
// The crowd's layer: the top view leaves it out.
constexpr int kCrowdLayer = 8;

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

GameObject& place(World& world, const char* name, const glm::vec3& position,
                  engine::Transform* parent = nullptr) {
    GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    return object;
}

engine::MeshRenderer& draw(GameObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Two mown stripes side by side, with grain; tiled across the outfield.
engine::TexturePtr grassTexture() {
    engine::PixelCanvas canvas(128, 128, {0.33f, 0.58f, 0.22f, 1.0f});
    canvas.fillRect(64, 0, 128, 128, {0.27f, 0.49f, 0.18f, 1.0f});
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
        canvas.fillRect(px(-halfLength), py(z) - line / 2, px(halfLength), py(z) - line / 2 + line, white);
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
            along(x, popping, popping + end * 7.18f); // 8 ft behind the popping crease
    }
    return canvas.toTexture("pitch", engine::TextureWrap::Clamp);
}

// One advert panel of the boundary boards; the ring repeats it.
engine::TexturePtr boardTexture() {
    engine::PixelCanvas canvas(256, 32, {0.1f, 0.2f, 0.55f, 1.0f});
    canvas.fillRect(128, 0, 256, 32, {0.85f, 0.16f, 0.12f, 1.0f});
    canvas.fillRect(16, 10, 112, 22, {0.98f, 0.85f, 0.2f, 1.0f});
    canvas.fillRect(144, 8, 176, 24, {1.0f, 1.0f, 1.0f, 1.0f});
    canvas.fillRect(184, 8, 240, 24, {1.0f, 1.0f, 1.0f, 1.0f});
    canvas.fillRect(0, 0, 256, 2, {0.05f, 0.05f, 0.08f, 1.0f});
    canvas.fillRect(0, 30, 256, 32, {0.05f, 0.05f, 0.08f, 1.0f});
    return canvas.toTexture("boundary boards");
}

// A seated spectator as the field sees one: a torso and a head, flat and facing +z.
// Thousands sit in the stands, so each is as few vertices as will pass from the middle.
engine::MeshData spectatorBody() {
    engine::MeshData out;
    out.append(shapes::quad({1.05f, 1.9f}),
               glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.95f, 0}), glm::radians(180.0f),
                           glm::vec3(0, 1, 0)));
    return out;
}
engine::MeshData spectatorHead() {
    engine::MeshData out;
    out.append(shapes::quad({0.56f, 0.62f}),
               glm::rotate(glm::translate(glm::mat4(1.0f), {0, 2.25f, 0.05f}), glm::radians(180.0f),
                           glm::vec3(0, 1, 0)));
    return out;
}

struct Palette {
    MaterialPtr grass, pitch, outer, rope, boards, stump, bail, ball, gatePost, gatePanel, sight,
        crowdBody, crowdHead, kit, skin, pole, lampHead, roof, stand;
};

Palette makePalette() {
    using engine::makeMaterial;
    Palette p;
    p.grass = makeMaterial({1, 1, 1, 1});
    p.grass->name = "outfield";
    p.grass->texture = grassTexture();
    p.grass->textureScale = glm::vec2(2.0f * kStandRadius / 16.0f); // stripes 8 units wide
    p.grass->specular = 0.04f;
    p.pitch = makeMaterial({1, 1, 1, 1});
    p.pitch->name = "pitch";
    p.pitch->texture = pitchTexture();
    p.pitch->specular = 0.05f;
    p.outer = makeMaterial({0.46f, 0.47f, 0.45f, 1});
    p.rope = makeMaterial({0.95f, 0.95f, 0.92f, 1});
    p.boards = makeMaterial({1, 1, 1, 1});
    p.boards->texture = boardTexture();
    p.boards->textureScale = {48.0f, 1.0f};
    p.boards->emissive = glm::vec3(0.08f);
    p.stump = makeMaterial({0.93f, 0.88f, 0.74f, 1});
    p.stump->specular = 0.35f;
    p.bail = makeMaterial({0.9f, 0.82f, 0.62f, 1});
    p.ball = makeMaterial({0.72f, 0.06f, 0.05f, 1});
    p.ball->specular = 0.6f;
    p.ball->shininess = 60.0f;
    p.gatePost = makeMaterial({0.95f, 0.75f, 0.15f, 1});
    p.gatePanel = makeMaterial({0.3f, 0.85f, 1.0f, 0.22f}, false);
    p.gatePanel->blend = engine::BlendMode::Alpha;
    p.gatePanel->doubleSided = true;
    p.sight = makeMaterial({0.96f, 0.96f, 0.96f, 1});
    p.crowdBody = makeMaterial({1, 1, 1, 1});
    p.crowdBody->specular = 0.0f;
    p.crowdHead = makeMaterial({1, 1, 1, 1});
    p.crowdHead->specular = 0.0f;
    p.kit = makeMaterial({0.15f, 0.3f, 0.75f, 1});
    p.skin = makeMaterial({0.78f, 0.58f, 0.44f, 1});
    p.pole = makeMaterial({0.62f, 0.63f, 0.66f, 1});
    p.lampHead = makeMaterial({0.85f, 0.85f, 0.8f, 1});
    p.lampHead->emissive = glm::vec3(0.55f, 0.55f, 0.5f);
    p.roof = makeMaterial({0.88f, 0.89f, 0.9f, 1});
    p.roof->doubleSided = true;
    p.stand = makeMaterial({1, 1, 1, 1}); // the stand's vertex colours
    p.stand->specular = 0.05f;
    return p;
}

void buildGround(World& world, const Palette& p) {
    GameObject& ground = place(world, "Ground", {0, 0, 0});
    draw(ground, mesh(shapes::disc(kStandRadius, 128), "outfield"), p.grass).castShadows = false;
    // Beyond the stands, so the gaps between them show ground rather than sky.
    GameObject& outer = place(world, "Concourse", {0, -0.05f, 0});
    draw(outer, mesh(shapes::ring(kStandRadius - 1.0f, 900.0f, 96), "concourse"), p.outer)
        .castShadows = false;
    GameObject& pitch = place(world, "Pitch", {0, 0.02f, 0});
    draw(pitch, mesh(shapes::plane({2 * kPitchHalfWidth, 2 * kPitchHalfLength}), "pitch"), p.pitch)
        .castShadows = false;
    GameObject& rope = place(world, "Boundary Rope", {0, 0.06f, 0});
    draw(rope, mesh(shapes::ring(kBoundaryRadius - 0.4f, kBoundaryRadius + 0.4f, 256), "rope"),
         p.rope)
        .castShadows = false;
    GameObject& boards = place(world, "Boundary Boards", {0, 1.2f, 0});
    // Seen from inside the ground.
    draw(boards, mesh(shapes::flipped(shapes::cylinder(kBoardRadius, 2.4f, 192, false)), "boards"),
         p.boards);
}

void buildWicket(World& world, const Palette& p, const char* name, float z) {
    GameObject& wicket = place(world, name, {0, 0, z});
    auto stump = mesh(shapes::cylinder(0.06f, 2.1f, 10), "stump");
    auto bail = mesh(shapes::cylinder(0.035f, 0.32f, 8), "bail");
    const char* stumpNames[] = {"Off Stump", "Middle Stump", "Leg Stump"};
    for (int i = 0; i < 3; ++i) {
        GameObject& s = place(world, stumpNames[i], {(i - 1) * 0.3f, 1.05f, 0}, &wicket.transform());
        draw(s, stump, p.stump);
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& b = place(world, i == 0 ? "Off Bail" : "Leg Bail", {(i - 0.5f) * 0.3f, 2.13f, 0},
                              &wicket.transform());
        b.transform().setLocalEulerAngles({0, 0, 90});
        draw(b, bail, p.bail);
    }
}

void buildGate(World& world, const Palette& p) {
    // Where the trigger goes: a thin frame over the pitch and a faint panel across it.
    GameObject& gate = place(world, "Gate", {0, 0, 12.0f});
    auto post = mesh(shapes::box({0.18f, 5.0f, 0.18f}), "gate post");
    for (float x : {-3.6f, 3.6f})
        draw(place(world, "Gate Post", {x, 2.5f, 0}, &gate.transform()), post, p.gatePost);
    draw(place(world, "Gate Bar", {0, 5.0f, 0}, &gate.transform()),
         mesh(shapes::box({7.38f, 0.18f, 0.18f}), "gate bar"), p.gatePost);
    auto& panel = draw(place(world, "Gate Panel", {0, 2.5f, 0}, &gate.transform()),
                       mesh(shapes::quad({7.2f, 4.9f}), "gate panel"), p.gatePanel);
    panel.castShadows = false;
    panel.receiveShadows = false;
}

void buildPlayers(World& world, const Palette& p) {
    // The animated batsman is wired in by the animation code under this anchor.
    place(world, "Figure", {0.9f, 0, kStumpsZ - kPoppingCrease - 0.9f});

    GameObject& team = place(world, "Fielders", {0, 0, 0});
    auto body = mesh(shapes::capsule(0.55f, 4.6f, 10, 3), "fielder body");
    auto head = mesh(shapes::sphere(0.42f, 10, 6), "fielder head");
    const std::array<glm::vec2, 11> spots = {{{0.4f, 38.0f},    // keeper
                                             {4.5f, 41.0f},     // slip
                                             {-38.0f, 30.0f},   // point
                                             {-52.0f, 2.0f},    // cover
                                             {-22.0f, -22.0f},  // mid-off
                                             {20.0f, -24.0f},   // mid-on
                                             {54.0f, 8.0f},     // midwicket
                                             {44.0f, 34.0f},    // square leg
                                             {70.0f, 150.0f},   // fine leg
                                             {-90.0f, 140.0f},  // third man
                                             {1.6f, -40.0f}}};  // the bowler at his mark
    int n = 0;
    for (const glm::vec2& spot : spots) {
        GameObject& f = place(world, "Fielder", {spot.x, 0, spot.y}, &team.transform());
        f.name = "Fielder " + std::to_string(++n);
        draw(place(world, "Body", {0, 2.3f, 0}, &f.transform()), body, p.kit);
        draw(place(world, "Head", {0, 4.95f, 0}, &f.transform()), head, p.skin);
    }
    // The non-striker waits by the bowler's stumps.
    GameObject& nonStriker = place(world, "Non-striker", {-1.6f, 0, -kStumpsZ + kPoppingCrease + 0.6f});
    draw(place(world, "Body", {0, 2.3f, 0}, &nonStriker.transform()), body, p.stump);
    draw(place(world, "Head", {0, 4.95f, 0}, &nonStriker.transform()), head, p.skin);
}

void buildStands(World& world, const Palette& p) {
    static const std::array<glm::vec4, 4> seatColors = {{{0.2f, 0.36f, 0.7f, 1},
                                                        {0.75f, 0.22f, 0.2f, 1},
                                                        {0.2f, 0.55f, 0.5f, 1},
                                                        {0.85f, 0.6f, 0.18f, 1}}};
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
    auto body = mesh(spectatorBody(), "spectator body");
    auto head = mesh(spectatorHead(), "spectator head");
    constexpr float kSeatPitch = 1.75f; // along the row
    constexpr float kOccupancy = 0.62f;

    for (int s = 0; s < 4; ++s) {
        const float centre = 90.0f * static_cast<float>(s);
        shapes::StandShape shape;
        shape.innerRadius = kStandRadius;
        shape.rows = 24;
        shape.rowDepth = 2.5f;
        shape.rowHeight = 1.25f;
        shape.frontHeight = 3.5f;
        shape.startDegrees = centre - 34.0f;
        shape.endDegrees = centre + 34.0f;
        shape.segments = 40;
        shape.treadColor = seatColors[s];
        GameObject& stand = place(world, "Stand", {0, 0, 0});
        stand.name = "Stand " + std::to_string(s + 1);
        draw(stand, mesh(shapes::stand(shape), "stand"), p.stand);

        // Each half of a stand's crowd is culled on its own: from behind the bowler only
        // the far half of a side stand is in view.
        Hash hash(static_cast<std::uint32_t>(s + 1));
        for (int half = 0; half < 2; ++half) {
            GameObject& crowd = place(world, "Crowd", {0, 0, 0}, &stand.transform());
            crowd.layer = kCrowdLayer;
            auto& bodies = crowd.addComponent<engine::InstancedMeshRenderer>(body, p.crowdBody);
            auto& heads = crowd.addComponent<engine::InstancedMeshRenderer>(head, p.crowdHead);
            const float from = half == 0 ? shape.startDegrees : centre;
            const float to = half == 0 ? centre : shape.endDegrees;
            for (int row = 0; row < shape.rows; ++row) {
                const float radius = shape.innerRadius + (static_cast<float>(row) + 0.5f) * shape.rowDepth;
                const int seats = static_cast<int>(glm::radians(to - from) * radius / kSeatPitch);
                for (int seat = 0; seat < seats; ++seat) {
                    if (hash.next() > kOccupancy) continue;
                    const float degrees =
                        from + (static_cast<float>(seat) + 0.5f) / static_cast<float>(seats) * (to - from);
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
        // The side stands have a roof over their back rows.
        if (s % 2 == 1) {
            GameObject& roof = place(world, "Roof", {0, shape.rowTop(shape.rows - 1) + 12.0f, 0},
                                     &stand.transform());
            draw(roof,
                 mesh(shapes::ring(shape.innerRadius + 22.0f, shape.outerRadius() + 2.0f, 40,
                                   shape.startDegrees, shape.endDegrees),
                      "roof"),
                 p.roof);
        }
    }

    // Sightscreens behind both wickets, in front of the end stands.
    auto screen = mesh(shapes::box({36.0f, 16.0f, 1.0f}), "sightscreen");
    for (float end : {-1.0f, 1.0f})
        draw(place(world, "Sightscreen", {0, 8.0f, end * 206.0f}), screen, p.sight);

    // Floodlights in the gaps between the stands, their heads turned to the middle.
    auto pole = mesh(shapes::cylinder(1.0f, 120.0f, 12), "floodlight pole");
    auto lamps = mesh(shapes::box({18.0f, 11.0f, 1.6f}), "floodlight head");
    for (int i = 0; i < 4; ++i) {
        const float degrees = 45.0f + 90.0f * static_cast<float>(i);
        const float a = glm::radians(degrees);
        GameObject& tower = place(world, "Floodlight", {std::sin(a) * 250.0f, 0, std::cos(a) * 250.0f});
        tower.transform().setLocalEulerAngles({0, degrees + 180.0f, 0});
        draw(place(world, "Pole", {0, 60.0f, 0}, &tower.transform()), pole, p.pole);
        GameObject& head = place(world, "Lamps", {0, 124.0f, 0}, &tower.transform());
        head.transform().setLocalEulerAngles({30.0f, 0, 0});
        draw(head, lamps, p.lampHead);
    }
}

void buildCamerasAndLight(World& world) {
    GameObject& main = place(world, "Main Camera", {0, 42.5f, -126.2f});
    main.tag = "MainCamera";
    main.transform().setLocalEulerAngles({15.0f, 0, 0});
    auto& broadcast = main.addComponent<engine::Camera>();
    broadcast.fieldOfView = 34.0f;
    broadcast.nearClip = 1.0f;
    broadcast.farClip = 2000.0f;

    // The field from straight above, batsman's end at the top, over the corner.
    GameObject& top = place(world, "Field Camera", {0, 400.0f, 0});
    top.transform().setLocalEulerAngles({90.0f, 0, 0});
    auto& field = top.addComponent<engine::Camera>();
    field.orthographic = true;
    field.orthographicSize = 215.0f;
    field.nearClip = 10.0f;
    field.farClip = 600.0f;
    field.rect = {0.7f, 0.7f, 0.28f, 0.28f};
    field.depth = 1.0f;
    field.cullingMask = ~(1u << kCrowdLayer);
    field.clear = engine::CameraClear::SolidColor;
    field.background = {0.1f, 0.14f, 0.12f, 1.0f};

    GameObject& sun = place(world, "Sun", {0, 0, 0});
    sun.transform().setLocalEulerAngles({42.0f, 58.0f, 0});
    sun.addComponent<engine::Light>();
}

} // namespace

void buildDemo3dScene(World& world) {
    const Palette p = makePalette();
    buildGround(world, p);
    buildWicket(world, p, "Batting Stumps", kStumpsZ);
    buildWicket(world, p, "Bowling Stumps", -kStumpsZ);
    buildGate(world, p);
    buildPlayers(world, p);
    buildStands(world, p);
    buildCamerasAndLight(world);

    // A ball in flight toward the batsman; physics takes it from here.
    GameObject& ball = place(world, "Ball", {0.2f, 3.2f, -8.0f});
    draw(ball, mesh(shapes::sphere(0.2f, 16, 10), "ball"), p.ball);

    if (auto* renderer = world.engine().system<engine::Renderer>()) {
        engine::RenderSettings& s = renderer->settings();
        s = {};
        s.sky = engine::SkyKind::Day;
        s.ambient = {0.42f, 0.45f, 0.52f};
        s.fog.mode = engine::FogMode::Linear;
        s.fog.color = {0.7f, 0.8f, 0.9f};
        s.fog.start = 260.0f;
        s.fog.end = 1500.0f;
        s.shadowCenter = {0, 0, 0};
        s.shadowRadius = 280.0f;
    }
    world.engine().stateLog.publish("scene", "demo3d");
}

} // namespace app
