/*
 * Turns a StadiumLook into a finished ground in the world. buildStadium makes one set of
 * materials, hangs the field, wickets and light below a root object, and has the stand, landmark
 * and floodlight builders add their geometry to static batches, which become objects only when
 * they are built at the end. The spectators go a different way: each tier's shape is handed to a
 * Crowd, which seats it row by row into instanced renderers. Sky, fog and shadow settings belong
 * to the renderer rather than the root, so applyStadiumLighting can run again on its own for
 * another ground.
 */
#include "content/stadium/stadium.h"

#include "content/stadium/landmarks.h"
#include "content/stadium/menu_orbit.h"
#include "content/stadium/stadium_shapes.h"
#include "content/stadium/stadium_textures.h"
#include "content/stadium/static_batch.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

#include <algorithm>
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

MeshPtr mesh(engine::MeshData data, const char* name) {
    return engine::Mesh::create(std::move(data), name);
}

// The position is local to `parent`, so everything made through here moves and hides with the
// ground's root.
GameObject& place(World& world, std::string name, const glm::vec3& position, Transform& parent) {
    GameObject& object = world.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    return object;
}

engine::MeshRenderer& draw(GameObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Changes the material it is given and hands the same one back, so creating and naming fit in one
// expression. Use it on freshly made materials only, since a shared one would be renamed for every
// user.
MaterialPtr named(MaterialPtr m, const char* name) {
    m->name = name;
    return m;
}

// One set of materials per ground, shared by all the builders. Crowd keeps a reference to it, so
// the palette has to outlive the Crowd.
struct Palette {
    MaterialPtr grass, pitch, outer, rope, boards, stump, bail, crowdBody, crowdHead, lampHead,
        flare, stand, solid, twoSided, water;
};

Palette makePalette(const StadiumLook& look) {
    using engine::makeMaterial;
    Palette p;
    p.grass = named(makeMaterial({1, 1, 1, 1}), "outfield");
    // The repeat count set below is the disc's diameter over the width of a tile. With a stand
    // radius of 240 and stripes 10 wide that is 480 / 20 = 24 repeats, so a wider stripe means
    // fewer of them.
    p.grass->texture = grassTexture(look.grass, look.mowing);
    // One texture tile holds two stripes.
    p.grass->textureScale = glm::vec2(2.0f * look.standRadius() / (2.0f * look.stripeWidth));
    p.grass->specular = 0.04f;
    p.pitch = named(makeMaterial({1, 1, 1, 1}), "pitch");
    p.pitch->texture = pitchTexture();
    p.pitch->specular = 0.05f;
    // Outside the lights' reach at night, so it stays dark between the stands.
    p.outer = named(makeMaterial(look.night ? glm::vec4(0.12f, 0.12f, 0.14f, 1)
                                            : glm::vec4(0.46f, 0.47f, 0.45f, 1)),
                    "concourse");
    p.rope = named(makeMaterial({0.95f, 0.95f, 0.92f, 1}), "rope");
    p.boards = named(makeMaterial({1, 1, 1, 1}), "boards");
    p.boards->texture = boardTexture(look);
    // Rounded to a whole number of repeats, so the pattern meets itself where the cylinder closes;
    // a fraction would cut a board at the seam. A board radius of 220 gives 52.8, hence 53
    // repeats.
    p.boards->textureScale = {std::round(look.boardRadius() * 0.24f), 1.0f};
    p.boards->emissive = glm::vec3(look.night ? 0.3f : 0.08f); // lit boards at night
    p.stump = makeMaterial({0.93f, 0.88f, 0.74f, 1});
    p.stump->specular = 0.35f;
    p.bail = makeMaterial({0.9f, 0.82f, 0.62f, 1});
    p.crowdBody = makeMaterial({1, 1, 1, 1});
    p.crowdBody->specular = 0.0f;
    p.crowdHead = makeMaterial({1, 1, 1, 1});
    p.crowdHead->specular = 0.0f;
    // Lamps that glow under lights draw as they are; by day the unlit glass takes the sun.
    // Either way the head shows its rows of lamps, not a blank white panel.
    p.lampHead = named(makeMaterial({1, 1, 1, 1}, !look.night), "lamps");
    p.lampHead->texture = lampBankTexture(look.night);
    p.flare = named(makeMaterial({1, 1, 1, 0.85f}, false), "flares");
    p.flare->texture = flareTexture();
    // The glare brightens what lies behind it. Fog is off because an additive quad mixed toward
    // the fog colour would add that colour over its whole rectangle.
    p.flare->blend = engine::BlendMode::Additive;
    p.flare->doubleSided = true;
    p.flare->fog = false;
    // The stands, buildings and frames carry their colours in their vertices.
    p.stand = makeMaterial({1, 1, 1, 1}); // unnamed: its merged object is plain "Stands"
    p.stand->specular = 0.05f;
    p.solid = named(makeMaterial({1, 1, 1, 1}), "buildings");
    p.solid->specular = 0.08f;
    p.twoSided = named(makeMaterial({1, 1, 1, 1}), "roofs");
    p.twoSided->doubleSided = true;
    p.twoSided->specular = 0.1f;
    p.water = named(makeMaterial(look.night ? glm::vec4(0.05f, 0.08f, 0.14f, 1)
                                            : glm::vec4(0.22f, 0.34f, 0.42f, 1)),
                    "river");
    p.water->specular = 0.9f;
    p.water->shininess = 80.0f;
    return p;
}

// The flat pieces are stacked by small height steps so that they don't flicker through one
// another: concourse at -0.05, grass at 0, pitch at 0.02, rope at 0.06. Keep that order when
// adding a layer. They lie flat on the ground, so casting shadows is switched off for them.
void buildField(World& world, Transform& root, const Palette& p, const StadiumLook& look) {
    const float stands = look.standRadius();
    GameObject& ground = place(world, "Ground", {0, 0, 0}, root);
    draw(ground, mesh(shapes::disc(stands, 128), "outfield"), p.grass).castShadows = false;
    GameObject& outer = place(world, "Concourse", {0, -0.05f, 0}, root);
    // Starts 1 unit inside the grass disc's edge and just below it, so no gap shows between two
    // circles cut into different numbers of segments (128 and 96).
    draw(outer, mesh(shapes::ring(stands - 1.0f, kConcourseRadius, 96), "concourse"), p.outer)
        .castShadows = false;
    GameObject& pitch = place(world, "Pitch", {0, 0.02f, 0}, root);
    draw(pitch, mesh(shapes::plane({2 * kPitchHalfWidth, 2 * kPitchHalfLength}), "pitch"), p.pitch)
        .castShadows = false;
    const float rope = look.boundaryRadius;
    GameObject& ropeObject = place(world, "Boundary Rope", {0, 0.06f, 0}, root);
    draw(ropeObject, mesh(shapes::ring(rope - 0.4f, rope + 0.4f, 256), "rope"), p.rope)
        .castShadows = false;
    GameObject& boards = place(world, "Boundary Boards", {0, kBoardHeight * 0.5f, 0}, root);
    // Seen from inside the ground.
    draw(boards,
         mesh(shapes::flipped(shapes::cylinder(look.boardRadius(), kBoardHeight, 192, false)),
              "boards"),
         p.boards);
}

void buildWicket(World& world, Transform& root, const Palette& p, const char* name, float z) {
    GameObject& wicket = place(world, name, {0, 0, z}, root);
    // One mesh serves all three stumps and another both bails; the objects differ only in name and
    // place, and each can be found and moved on its own below the wicket.
    auto stump = mesh(shapes::cylinder(kStumpRadius, kStumpHeight, 10), "stump");
    auto bail = mesh(shapes::cylinder(0.035f, 0.32f, 8), "bail");
    const char* stumpNames[] = {"Off Stump", "Middle Stump", "Leg Stump"};
    for (int i = 0; i < 3; ++i)
        draw(place(world, stumpNames[i], {(i - 1) * kStumpSpacing, kStumpHeight * 0.5f, 0},
                   wicket.transform()),
             stump, p.stump);
    // Stumps stand at -1, 0 and +1 spacings, so i - 0.5 puts the bails at -0.5 and +0.5, over the
    // middle of the two gaps.
    for (int i = 0; i < 2; ++i) {
        GameObject& b =
            place(world, i == 0 ? "Off Bail" : "Leg Bail",
                  {(i - 0.5f) * kStumpSpacing, kStumpHeight + 0.03f, 0}, wicket.transform());
        // The cylinder's axis is upright; a quarter turn about z lays it along x, across the stump
        // tops.
        b.transform().setLocalEulerAngles({0, 0, 90});
        draw(b, bail, p.bail);
    }
}

// The crowd of every stand, drawn in sectors round the ground so a match camera draws
// only the few it looks at.
class Crowd {
  public:
    // Eight sectors of 45 degrees each. More would let the camera skip more of the crowd, at the
    // price of two more instanced renderers per sector.
    static constexpr int kSectors = 8;

    // World, root and palette are kept by reference and must outlive the Crowd. The seed fixes the
    // whole sequence of draws, and the two meshes are made once here and shared by all sectors.
    Crowd(World& world, Transform& root, const Palette& p, std::uint32_t seed)
        : world_(world), root_(root), palette_(p), hash_(seed),
          body_(mesh(spectatorPart({1.05f, 1.9f}, {0, 0.95f, 0}), "spectator body")),
          head_(mesh(spectatorPart({0.56f, 0.62f}, {0, 2.25f, 0.05f}), "spectator head")) {}

    // Seats spectators in every row of `shape`, some seats left empty.
    void fill(const shapes::StandShape& shape) {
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
        const float from = shape.startDegrees, to = shape.endDegrees;
        for (int row = 0; row < shape.rows; ++row) {
            // Measured to the middle of the row's depth, hence the half: row 0 sits half a row
            // behind the inner radius.
            const float radius =
                shape.innerRadius + (static_cast<float>(row) + 0.5f) * shape.rowDepth;
            // Arc length over seat pitch, rounded down, so rows further back hold more people. A
            // 60 degree arc at radius 240 is about 251 units long, which at a pitch of 2 would
            // give 125 seats. An arc too short for one seat gives 0 and the inner loop is skipped,
            // so the division by `seats` is not reached.
            const int seats = static_cast<int>(glm::radians(to - from) * radius / kSeatPitch);
            for (int seat = 0; seat < seats; ++seat) {
                // Every draw comes from one sequence: occupancy first, then turn, size, shirt and
                // skin for a taken seat. Adding, removing or reordering a draw changes all the
                // spectators after it, even for the same seed.
                if (hash_.next() > kOccupancy) continue;
                // The half centres each spectator in an equal share of the arc: 4 seats over 40
                // degrees sit at 5, 15, 25 and 35 degrees from the start, clear of both ends.
                const float degrees = from + (static_cast<float>(seat) + 0.5f) /
                                                 static_cast<float>(seats) * (to - from);
                const float turn = degrees + 180.0f + hash_.range(-15.0f, 15.0f); // face the middle
                // Applied right to left: the figure is scaled about its own origin, turned, then
                // moved to its seat, so size and turn don't shift where it sits.
                const glm::mat4 m = glm::scale(
                    glm::rotate(glm::translate(glm::mat4(1.0f), shape.seat(row, degrees)),
                                glm::radians(turn), glm::vec3(0, 1, 0)),
                    glm::vec3(hash_.range(0.9f, 1.08f)));
                Sector& sector = sectorAt(degrees);
                // The index relies on next() staying below 1; a draw of exactly 1 would point one
                // past the last colour. Body and head are added with the same matrix, which keeps
                // them together.
                sector.bodies->add(m,
                                   shirts[static_cast<std::size_t>(hash_.next() * shirts.size())]);
                sector.heads->add(m, skins[static_cast<std::size_t>(hash_.next() * skins.size())]);
            }
        }
    }

  private:
    // Both pointers are null until the sector gets its first spectator and are then set together,
    // so testing `bodies` answers for `heads` too. They point at components on the sector's crowd
    // object.
    struct Sector {
        engine::InstancedMeshRenderer* bodies = nullptr;
        engine::InstancedMeshRenderer* heads = nullptr;
    };

    // A seated spectator as the field sees one: a torso and a head, flat and facing +z.
    // Thousands sit in the stands, so each is as few vertices as will pass from the middle.
    static engine::MeshData spectatorPart(const glm::vec2& size, const glm::vec3& at) {
        engine::MeshData out;
        // The half turn happens first and the move to `at` second, so the part ends up facing +z
        // at the offset given.
        out.append(shapes::quad(size), glm::rotate(glm::translate(glm::mat4(1.0f), at),
                                                   glm::radians(180.0f), glm::vec3(0, 1, 0)));
        return out;
    }

    // The sector's crowd object, made when its first spectator sits down.
    Sector& sectorAt(float degrees) {
        // Brings any angle into 0 to 360, negative ones included, since a stand centred on 0
        // starts below zero. For -30, the inner fmod leaves -30, adding 360 gives 330, and 330 /
        // 45 picks sector 7. The min below keeps the index inside the array should rounding bring
        // the division up to 8.
        const float turn = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
        const int index = std::min(kSectors - 1, static_cast<int>(turn / (360.0f / kSectors)));
        Sector& sector = sectors_[static_cast<std::size_t>(index)];
        if (!sector.bodies) {
            // Placed at the root's origin, because the instance matrices already hold positions
            // relative to the middle of the ground. The layer is one of those applyStadiumLighting
            // lists for still shadows.
            GameObject& crowd = place(world_, "Crowd", {0, 0, 0}, root_);
            crowd.layer = kCrowdLayer;
            sector.bodies =
                &crowd.addComponent<engine::InstancedMeshRenderer>(body_, palette_.crowdBody);
            sector.heads =
                &crowd.addComponent<engine::InstancedMeshRenderer>(head_, palette_.crowdHead);
        }
        return sector;
    }

    World& world_;
    Transform& root_;
    const Palette& palette_;
    Hash hash_;
    MeshPtr body_, head_;
    std::array<Sector, kSectors> sectors_{};
};

// Both tiers of a stand come through here, so they share the same arc and row depth and differ
// only in radius, heights, row count and colour.
shapes::StandShape tierShape(const StandLayout& stand, float innerRadius, float frontHeight,
                             int rows, float rowHeight, const glm::vec4& seats) {
    shapes::StandShape shape;
    shape.innerRadius = innerRadius;
    shape.rows = rows;
    shape.rowDepth = kStandRowDepth;
    shape.rowHeight = rowHeight;
    shape.frontHeight = frontHeight;
    shape.startDegrees = stand.centreDegrees - stand.halfArcDegrees;
    shape.endDegrees = stand.centreDegrees + stand.halfArcDegrees;
    // About one segment per 4.25 degrees, with at least 4 so a narrow stand still curves. A half
    // arc of 40 gives 80 / 4.25 = 18.8, cut to 18.
    shape.segments = std::max(4, static_cast<int>(2.0f * stand.halfArcDegrees / 4.25f));
    shape.treadColor = seats;
    return shape;
}

// Adds one stand's geometry to the batches and seats its crowd at once. The upper tier is derived
// from the finished lower one, starting at its outer radius and rising from its last row.
void buildStand(StaticBatch& seating, StaticBatch& structures, const Palette& p, Crowd& crowd,
                const StadiumLook& look, const StandLayout& stand) {
    const shapes::StandShape lower = tierShape(stand, look.standRadius(), kStandFrontHeight,
                                               stand.rows, stand.rowHeight, stand.seats);
    seating.add(p.stand, shapes::stand(lower));
    crowd.fill(lower);
    // `top` is whichever tier ends up highest, so the roof code below serves single and double
    // stands alike.
    shapes::StandShape top = lower;
    if (stand.upperRows > 0) {
        // Behind and above the lower tier, over a fascia the height of a concourse.
        const shapes::StandShape upper =
            tierShape(stand, lower.outerRadius(), lower.rowTop(lower.rows - 1) + stand.tierGap,
                      stand.upperRows, stand.upperRowHeight, stand.upperSeats);
        seating.add(p.stand, shapes::stand(upper));
        crowd.fill(upper);
        top = upper;
    }
    if (!stand.roof) return;
    const float roofY = top.rowTop(top.rows - 1) + stand.roofHeight;
    // The roof leaves the front rows open by a fixed inset, but by no more than 45% of the tier's
    // depth, so a shallow stand keeps most of its cover. For a tier 20 units deep the inset is at
    // most 9.
    const float roofInner = top.innerRadius + std::min(kRoofInset, 0.45f * top.rows * top.rowDepth);
    const float roofOuter = top.outerRadius() + 2.0f;
    const glm::vec4 roofColor{0.86f, 0.87f, 0.88f, 1}, fascia{0.3f, 0.32f, 0.36f, 1};
    structures.add(
        p.twoSided,
        shapes::ring(roofInner, roofOuter, lower.segments, lower.startDegrees, lower.endDegrees),
        glm::translate(glm::mat4(1.0f), {0, roofY, 0}), roofColor);
    // The roof's front edge, and a glazed back wall closing the stand in.
    structures.add(p.twoSided,
                   arcWall(roofInner, roofY - 3.0f, roofY, lower.startDegrees, lower.endDegrees,
                           lower.segments),
                   glm::mat4(1.0f), fascia);
    // Taking off the 2 units of overhang puts this wall at the top tier's outer radius, running
    // from the last row up to the roof. The columns stand 1 unit further in, so at 1.4 thick they
    // stay in front of it.
    structures.add(p.twoSided,
                   arcWall(roofOuter - 2.0f, top.rowTop(top.rows - 1), roofY, lower.startDegrees,
                           lower.endDegrees, lower.segments),
                   glm::mat4(1.0f), {0.42f, 0.5f, 0.58f, 1});
    // Columns from the top row to the roof at either end and the middle.
    for (float degrees : {lower.startDegrees + 1.0f, stand.centreDegrees, lower.endDegrees - 1.0f})
        structures.add(p.solid, shapes::box({1.4f, stand.roofHeight, 1.4f}),
                       glm::translate(glm::mat4(1.0f),
                                      around(roofOuter - 3.0f, degrees,
                                             top.rowTop(top.rows - 1) + stand.roofHeight * 0.5f)),
                       fascia);
}

void buildFloodlights(StaticBatch& structures, StaticBatch& lamps, StaticBatch& flares,
                      const Palette& p, const StadiumLook& look) {
    const float height = look.floodlightHeight;
    // The pole stops 4 units below the head's centre and is centred on half its length, so its
    // foot rests on the ground. At a height of 108 it is 104 long and centred at 52, and the head,
    // 11 tall, hides its top.
    const auto pole = shapes::cylinder(1.0f, height - 4.0f, 10, false);
    // A tower radius of 312 gets the larger head and glare; 258 or 255 gets the smaller.
    const bool tall = look.floodlightRadius > 300.0f; // masts behind the stands: bigger heads
    const auto head = shapes::box(tall ? glm::vec3(24.0f, 14.0f, 1.8f) : glm::vec3(18, 11, 1.6f));
    const auto glow = shapes::quad(tall ? glm::vec2(52.0f, 38.0f) : glm::vec2(40.0f, 30.0f));
    for (float degrees : look.floodlightDegrees) {
        // In this frame the origin is the tower's foot and -z points to the middle of the ground,
        // so the negative z offsets below move parts toward the pitch.
        const glm::mat4 base = facingMiddle(look.floodlightRadius, degrees);
        structures.add(p.solid, pole, glm::translate(base, {0, (height - 4.0f) * 0.5f, 0}),
                       {0.62f, 0.63f, 0.66f, 1});
        // The head hangs just in front of the pole's top and leans toward the pitch.
        const glm::mat4 lampFrame = glm::rotate(glm::translate(base, {0, height, -2.0f}),
                                                glm::radians(-kFloodlightTilt), glm::vec3(1, 0, 0));
        // The flare is placed in the same leaning frame, so it tilts with the head. Its 1.5 unit
        // offset clears the front face, which is at most 0.9 from the head's centre.
        lamps.add(p.lampHead, head, lampFrame);
        // The glare in front of the lamps, seen from anywhere inside the ground.
        if (look.night) flares.add(p.flare, glow, glm::translate(lampFrame, {0, 0, -1.5f}));
    }
}

// One screen behind each end, in line with the pitch along z. The box is 16 high and centred at 8,
// so it stands on the ground.
void buildSightscreens(StaticBatch& structures, const Palette& p, const StadiumLook& look) {
    const float z = look.boundaryRadius + kSightscreenBehindRope;
    for (float end : {-1.0f, 1.0f})
        structures.add(p.solid, shapes::box({36.0f, 16.0f, 1.0f}),
                       glm::translate(glm::mat4(1.0f), {0, 8.0f, end * z}),
                       {0.96f, 0.96f, 0.96f, 1});
}

void buildLight(World& world, Transform& root, const StadiumLook& look) {
    GameObject& sun = place(world, look.night ? "Floodlight Light" : "Sun", {0, 0, 0}, root);
    auto& light = sun.addComponent<engine::Light>();
    if (look.night) {
        // The towers together light the field almost from above, a little cool.
        sun.transform().setLocalEulerAngles({68.0f, 30.0f, 0});
        light.color = {0.92f, 0.95f, 1.0f};
        light.intensity = 0.95f;
        light.shadowStrength = 0.45f;
    } else {
        // By day only the angle is set; colour, intensity and shadow strength stay at the Light's
        // defaults.
        sun.transform().setLocalEulerAngles({42.0f, 58.0f, 0});
    }
}

// The largest radius reached by any entry in look.stands. Adding the rows of both tiers works
// because the upper tier starts where the lower ends and both use the same row depth: 18 and 14
// rows reach 32 row depths back. With no stands it returns the stand radius. The pavilion and the
// other landmarks are not counted.
float outermostStand(const StadiumLook& look) {
    float outer = look.standRadius();
    for (const StandLayout& s : look.stands)
        outer = std::max(outer, look.standRadius() +
                                    static_cast<float>(s.rows + s.upperRows) * kStandRowDepth);
    return outer;
}

} // namespace

void applyStadiumLighting(engine::Engine& engine, const StadiumLook& look) {
    auto* renderer = engine.system<engine::Renderer>();
    if (!renderer) return;
    engine::RenderSettings& s = renderer->settings();
    // Back to defaults first, so nothing set for an earlier ground lingers. Settings changed
    // elsewhere are lost too, so apply those after this call.
    s = {};
    renderer->setSky(look.skyName());
    s.fog.mode = engine::FogMode::Linear;
    s.fog.start = look.standRadius() + 50.0f; // the stands stay crisp; only the concourse fades
    s.fog.end = 1500.0f;
    if (look.night) {
        s.ambient = {0.24f, 0.26f, 0.34f};
        s.fog.color = {0.05f, 0.08f, 0.17f}; // the night sky's horizon
    } else {
        s.ambient = {0.42f, 0.45f, 0.52f};
        s.fog.color = {0.7f, 0.8f, 0.9f};
    }
    s.shadowCenter = {0, 0, 0};
    // A bit mask with one bit per layer number. The shadows of these layers are not redrawn every
    // frame, so objects that move should stay off them.
    s.stillShadowLayers = (1u << kStandsLayer) | (1u << kCrowdLayer);
    // Wide enough that the crowd sits in the stands' shade.
    s.shadowRadius = std::max(kShadowRadius, outermostStand(look) + 10.0f);
    // The players, the ball and the stumps stay inside the boards (a ball in the crowd
    // loses its shadow); their map, drawn each frame, covers that circle as finely as the
    // stands' map covers the ground.
    s.movingShadowRadius = look.boardRadius() + 5.0f;
    // Scales the map with its radius, so both maps have about the same texels per unit, rounded up
    // so this one is not the coarser. With a 4096 map and radii of 220 and 320 it comes to 2816.
    // Both radii must be set before this line.
    s.movingShadowMapSize = static_cast<int>(
        std::ceil(static_cast<float>(s.shadowMapSize) * s.movingShadowRadius / s.shadowRadius));
}

// The palette and the batches are local to this call; the shared material pointers handed to the
// renderers are what keep the materials in use afterwards. The returned root is the handle for the
// whole ground.
GameObject& buildStadium(World& world, const StadiumLook& look) {
    const Palette p = makePalette(look);
    GameObject& root = world.createObject(look.name);
    Transform& t = root.transform();
    buildField(world, t, p, look);
    if (look.stumps) {
        buildWicket(world, t, p, "Batting Stumps", kStumpsZ);
        buildWicket(world, t, p, "Bowling Stumps", -kStumpsZ);
    }

    StaticBatch seating, structures, lamps, flares;
    // One Crowd serves all the stands and the pavilion, so neighbours share sectors and a single
    // run of random draws. Changing the order in which stands are filled therefore changes who
    // sits where.
    Crowd crowd(world, t, p, look.crowdSeed);
    for (const StandLayout& stand : look.stands)
        buildStand(seating, structures, p, crowd, look, stand);
    // Filled by position with four pointers of the same type, so a swapped pair would still
    // compile. The order must match LandmarkMaterials: solid, twoSided, water, seats.
    const LandmarkMaterials landmarks{p.solid, p.twoSided, p.water, p.stand};
    // Zero is a real angle, used for a pavilion straight along +z, so only negative values leave a
    // landmark out.
    if (look.pavilionDegrees >= 0.0f)
        crowd.fill(addPavilion(seating, structures, landmarks, look, look.pavilionDegrees));
    if (look.gasholderDegrees >= 0.0f)
        addGasholder(structures, landmarks, look, look.gasholderDegrees);
    if (look.riverDegrees >= 0.0f) addRiverEnd(structures, landmarks, look);
    buildSightscreens(structures, p, look);
    buildFloodlights(structures, lamps, flares, p, look);

    // The batches never move: their shadow is drawn once (they carry no collider, so the
    // layer does not change what the ball hits).
    seating.build(world, t, "Stands", true, kStandsLayer);
    structures.build(world, t, "Structures", true, kStandsLayer);
    lamps.build(world, t, "Floodlight Lamps", true, kStandsLayer);
    // By day nothing is added to `flares`, so the glare is adjusted only if build returns an
    // object. It neither casts nor receives shadows, being light rather than a surface.
    if (GameObject* glare = flares.build(world, t, "Floodlight Flares", false))
        glare->getComponent<engine::MeshRenderer>()->receiveShadows = false;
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
    // Beyond the 1500 units where the fog becomes full, so distant geometry has faded out before
    // it is clipped.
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
