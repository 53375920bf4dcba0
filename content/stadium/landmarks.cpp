/*
 * Composes a pavilion, a gasholder and a river bank from simple shapes and adds them to the
 * caller's batches; nothing enters the world until those batches are built. The pavilion and the
 * gasholder are laid out in a local frame whose +z leads away from the pitch, so negative z stands
 * out toward the field. The river bank is laid out by angle round the middle of the ground
 * instead. Sizes are fixed, while distances follow the look's stand radius, so the pieces move
 * outward with a larger ground.
 */
#include "content/stadium/landmarks.h"

#include "content/stadium/stadium_shapes.h"
#include "platform/render/mesh_shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace content {

using namespace stadium;
namespace shapes = engine::shapes;

namespace {

glm::mat4 offset(const glm::mat4& frame, const glm::vec3& at) {
    // Moves along the frame's own axes, not the world's. A rotation applied to the result
    // therefore turns the part about its own centre.
    return glm::translate(frame, at);
}

} // namespace

shapes::StandShape addPavilion(StaticBatch& seating, StaticBatch& batch, const LandmarkMaterials& m,
                               const StadiumLook& look, float degrees) {
    const glm::vec4 brick{0.62f, 0.3f, 0.22f, 1}, cream{0.9f, 0.86f, 0.74f, 1},
        slate{0.24f, 0.33f, 0.3f, 1}, glass{0.12f, 0.14f, 0.2f, 1}, white{0.95f, 0.95f, 0.93f, 1};

    // Members' terraces in front of the building: a short, shallow stand.
    shapes::StandShape terraces;
    // Seven rows of 2.5 make the terraces 17.5 deep, over 32 degrees in 8 segments of 4. They
    // start at the same radius as the stands, so a stand on the same bearing would run through
    // them.
    terraces.innerRadius = look.standRadius();
    terraces.rows = 7;
    terraces.rowDepth = 2.5f;
    terraces.rowHeight = 0.9f;
    terraces.frontHeight = kStandFrontHeight;
    terraces.startDegrees = degrees - 16.0f;
    terraces.endDegrees = degrees + 16.0f;
    terraces.segments = 8;
    terraces.treadColor = {0.16f, 0.36f, 0.24f, 1};
    seating.add(m.seats, shapes::stand(terraces));

    // The building, its face square to the pitch behind the terraces.
    const float front = terraces.outerRadius() + 1.0f;
    // The walls' front face lies at z = 0 here and the building reaches back to z = 40.
    const glm::mat4 frame = facingMiddle(front, degrees);
    constexpr float width = 120.0f, depth = 40.0f, height = 40.0f, tower = 18.0f;
    batch.add(m.solid, shapes::box({width, height, depth}),
              offset(frame, {0, height / 2, depth / 2}), brick);
    // Two corner towers with slate caps, and a gable with a clock over the middle.
    for (float side : {-1.0f, 1.0f}) {
        // 60 - 9 = 51, so each tower's outer side is flush with the end wall. In depth it runs
        // from -1 to 17, one unit proud of the face, which keeps the two brick surfaces from
        // coinciding.
        const float x = side * (width / 2 - tower / 2);
        batch.add(m.solid, shapes::box({tower, height + 18.0f, tower}),
                  offset(frame, {x, (height + 18.0f) / 2, tower / 2 - 1.0f}), brick);
        // The parts stack without gaps: the tower ends at 58, this cap fills 58 to 61 and the
        // slate block 61 to 69.
        batch.add(m.solid, shapes::box({tower + 2.0f, 3.0f, tower + 2.0f}),
                  offset(frame, {x, height + 19.5f, tower / 2 - 1.0f}), cream);
        batch.add(m.solid, shapes::box({tower - 4.0f, 8.0f, tower - 4.0f}),
                  offset(frame, {x, height + 25.0f, tower / 2 - 1.0f}), slate);
    }
    // A long slate ridge: a box turned 45 degrees shows a pitched roof above the walls.
    batch.add(
        m.solid, shapes::box({width - 2 * tower, 24.0f, 24.0f}),
        glm::rotate(offset(frame, {0, height, depth / 2}), glm::radians(45.0f), glm::vec3(1, 0, 0)),
        slate);
    // Spans heights 38 to 58, sunk 2 into the walls, with its front at z = -1.
    batch.add(m.solid, shapes::box({22.0f, 20.0f, 4.0f}), offset(frame, {0, height + 8.0f, 1.0f}),
              brick);
    // A cylinder's axis is upright, so a quarter turn about x makes the disc face the pitch. It
    // fills z from -1.5 to -0.9: the back is buried in the gable and the dial stands half a unit
    // clear.
    batch.add(m.solid, shapes::cylinder(4.0f, 0.6f, 16),
              glm::rotate(offset(frame, {0, height + 10.0f, -1.2f}), glm::radians(90.0f),
                          glm::vec3(1, 0, 0)),
              white);
    // Balconies and rows of tall windows across the face.
    for (float y : {13.0f, 27.0f})
        batch.add(m.solid, shapes::box({width - 2 * tower, 1.6f, 5.0f}),
                  offset(frame, {0, y, -2.0f}), cream);
    // Columns run from x = -37.5 to 37.5, so the outer panes end at 39.5, short of the towers'
    // inner sides at 42. Rows are 13 apart and cover heights 3 to 10, 16 to 23 and 29 to 36, which
    // leaves the balconies at 13 and 27 between them.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 11; ++i) {
            const float x = (static_cast<float>(i) - 5.0f) * 7.5f;
            batch.add(m.solid, shapes::box({4.0f, 7.0f, 0.6f}),
                      offset(frame, {x, 6.5f + 13.0f * static_cast<float>(row), -0.2f}), glass);
        }
    // The flagpole on the clock gable.
    batch.add(m.solid, shapes::cylinder(0.35f, 20.0f, 6), offset(frame, {0, height + 28.0f, 2.0f}),
              white);
    // The building is left out of the shape, so a crowd filled from it sits on the terraces alone.
    return terraces;
}

void addGasholder(StaticBatch& batch, const LandmarkMaterials& m, const StadiumLook& look,
                  float degrees) {
    const glm::vec4 iron{0.24f, 0.28f, 0.3f, 1}, bell{0.36f, 0.4f, 0.38f, 1};
    // Measured to the centre: with a radius of 55 the near side is still 135 beyond the front of
    // the stands.
    const float distance = look.standRadius() + 190.0f;
    const glm::mat4 frame = facingMiddle(distance, degrees);
    constexpr float radius = 55.0f, height = 110.0f;
    // The bell, half risen inside its guide frame.
    batch.add(m.solid, shapes::cylinder(radius - 2.0f, 46.0f, 28), offset(frame, {0, 23.0f, 0}),
              bell);
    // The columns, and the lattice of rings that tie them together.
    for (int i = 0; i < 16; ++i) {
        const float a = glm::radians(22.5f * static_cast<float>(i));
        batch.add(m.solid, shapes::box({2.4f, height, 2.4f}),
                  offset(frame, {std::sin(a) * radius, height / 2, std::cos(a) * radius}), iron);
    }
    // Subtracting half the band's thickness puts its upper edge on the quarter height: the last is
    // centred at 108.8 and ends at 110, level with the columns. The two-sided material shows the
    // inner face of the far half through the frame.
    for (int band = 1; band <= 4; ++band)
        batch.add(m.twoSided, shapes::cylinder(radius, 2.4f, 32, false),
                  offset(frame, {0, height * static_cast<float>(band) / 4.0f - 1.2f, 0}), iron);
}

void addRiverEnd(StaticBatch& batch, const LandmarkMaterials& m, const StadiumLook& look) {
    // Both may fall outside 0 to 360; only their difference and their sine and cosine matter here.
    const float from = look.riverDegrees - look.riverHalfArc;
    const float to = look.riverDegrees + look.riverHalfArc;
    const float bank = look.standRadius() + 50.0f;
    const glm::vec4 turf{0.22f, 0.4f, 0.16f, 1}, bark{0.3f, 0.22f, 0.15f, 1};
    // Grass running down to the water, the river, and a low wall at the top of the bank.
    batch.add(m.solid, shapes::ring(look.standRadius() - 1.0f, bank, 24, from, to),
              glm::translate(glm::mat4(1.0f), {0, 0.02f, 0}), turf);
    // The water starts where the turf ends and runs 10 degrees further at both ends, so its ends
    // lie beyond those of the bank. White leaves the river material's own colour as it is.
    batch.add(m.water, shapes::ring(bank, bank + 90.0f, 24, from - 10.0f, to + 10.0f),
              glm::translate(glm::mat4(1.0f), {0, 0.05f, 0}), glm::vec4(1.0f));
    batch.add(m.solid, arcWall(look.standRadius(), 0.0f, 1.6f, from, to, 24), glm::mat4(1.0f),
              {0.5f, 0.48f, 0.44f, 1});
    // Three loose rows of trees along the bank.
    Hash hash(look.crowdSeed * 31u + 7u);
    // Unit-sized shapes, made once and scaled for each tree.
    const auto canopy = shapes::sphere(1.0f, 8, 6);
    const auto trunk = shapes::cylinder(0.9f, 1.0f, 6, false);
    for (int row = 0; row < 3; ++row) {
        // Rows lie 10, 23 and 36 behind the stand line. With 3 of scatter either way the trunks
        // stay between 7 and 39, clear of the water at 50.
        const float radius = look.standRadius() + 10.0f + 13.0f * static_cast<float>(row);
        const float spacing = 15.0f + 2.0f * static_cast<float>(row);
        // Arc length over spacing, rounded down: 60 degrees at radius 210 is about 220, which
        // gives 14 trees at 15 apart. An arc too short for one tree gives 0, and the loop below
        // never divides by it.
        const int count = static_cast<int>(glm::radians(to - from) * radius / spacing);
        for (int i = 0; i < count; ++i) {
            // Each tree keeps to the middle 60 percent of its own slot, so neighbours stay at
            // least 0.4 of a slot apart. The draws from here on come in a fixed order; adding or
            // moving one changes the trees that follow.
            const float degrees = from + (static_cast<float>(i) + hash.range(0.2f, 0.8f)) /
                                             static_cast<float>(count) * (to - from);
            const glm::vec3 at = around(radius + hash.range(-3.0f, 3.0f), degrees);
            const float size = hash.range(7.0f, 12.0f);
            const float stem = hash.range(8.0f, 13.0f);
            batch.add(m.solid, trunk,
                      glm::scale(glm::translate(glm::mat4(1.0f), at + glm::vec3(0, stem / 2, 0)),
                                 {1.0f, stem, 1.0f}),
                      bark);
            const glm::vec4 leaf{hash.range(0.1f, 0.16f), hash.range(0.22f, 0.32f),
                                 hash.range(0.08f, 0.13f), 1};
            // The canopy's half height is 1.25 times its size but its centre is only 0.9 above the
            // stem, so it swallows the trunk's top: with stem and size both 10 it starts at 6.5.
            batch.add(m.solid, canopy,
                      glm::scale(
                          glm::translate(glm::mat4(1.0f), at + glm::vec3(0, stem + size * 0.9f, 0)),
                          {size, size * 1.25f, size}),
                      leaf);
        }
    }
}

} // namespace content
