// The twenty field settings: every fielder on the field, off the strip, apart from the
// others, and each kind set the way its name says.
#include "content/ingame/fielding_layouts.h"

#include "content/ingame/ingame_values.h"
#include "content/stadium/stadium_values.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>

namespace {

namespace ground = content::stadium;
using content::fieldingLayouts;

// Distance of a place from the striker's stumps, and whether it is behind him.
glm::vec3 fromStriker(const glm::vec3& p) {
    return p - glm::vec3(0, 0, ground::kStumpsZ);
}

TEST(FieldingLayouts, EveryFielderIsInsideTheRopeOffThePitchAndApartFromTheRest) {
    const glm::vec3 keeper = content::ingame::kKeeperRightHand;
    for (int i = 0; i < content::kFieldingLayoutCount; ++i) {
        const auto& layout = fieldingLayouts()[i];
        SCOPED_TRACE("layout " + std::to_string(i + 1) + " " + std::string(layout.kind));
        for (int k = 0; k < content::kFieldersPerLayout; ++k) {
            const glm::vec3 p = layout.positions[k];
            EXPECT_EQ(p.y, 0.0f);
            // A fielder on the rope would be a fielder over it after his first step.
            EXPECT_LT(glm::length(glm::vec2(p.x, p.z)), ground::kBoundaryRadius - 8.0f) << k;
            const bool onStrip = std::abs(p.x) <= ground::kPitchHalfWidth &&
                                 std::abs(p.z) <= ground::kPitchHalfLength;
            EXPECT_FALSE(onStrip) << "fielder " << k << " stands on the pitch";
            // Not in the keeper's gloves either (he stands on either side of the stumps).
            EXPECT_GT(glm::distance(glm::vec2(std::abs(p.x), p.z),
                                    glm::vec2(std::abs(keeper.x), keeper.z)),
                      3.0f)
                << k;
            for (int j = 0; j < k; ++j)
                EXPECT_GT(glm::distance(p, layout.positions[j]), 3.5f)
                    << "fielders " << j << " and " << k << " on top of each other";
        }
    }
}

TEST(FieldingLayouts, LeftHandedHalfMirrorsTheRightHandedHalfAcrossThePitch) {
    for (int kind = 0; kind < 10; ++kind) {
        const auto& left = fieldingLayouts()[kind];
        const auto& right = fieldingLayouts()[kind + 10];
        EXPECT_EQ(left.kind, content::kFieldingTypeNames[kind]);
        EXPECT_EQ(right.kind, left.kind);
        EXPECT_FALSE(left.rightHanded);
        EXPECT_TRUE(right.rightHanded);
        for (int k = 0; k < content::kFieldersPerLayout; ++k) {
            EXPECT_FLOAT_EQ(left.positions[k].x, -right.positions[k].x) << kind << "/" << k;
            EXPECT_FLOAT_EQ(left.positions[k].z, right.positions[k].z) << kind << "/" << k;
        }
    }
}

// Attacking fields crowd the edge behind the bat on the off side; defensive ones push the
// field back to the rope; normal ones are a T20 field, four or five of the nine out.
TEST(FieldingLayouts, KindsAreSetAsTheirNamesSay) {
    for (int i = 0; i < content::kFieldingLayoutCount; ++i) {
        const auto& layout = fieldingLayouts()[i];
        SCOPED_TRACE(std::to_string(i + 1) + " " + std::string(layout.kind));
        const float offSign = layout.rightHanded ? -1.0f : 1.0f;
        int catchersBehindOff = 0, onRope = 0;
        for (const glm::vec3& p : layout.positions) {
            const glm::vec3 d = fromStriker(p);
            if (d.z > 5.0f && d.x * offSign > 2.0f && glm::length(d) < 30.0f) ++catchersBehindOff;
            if (glm::length(glm::vec2(p.x, p.z)) > 120.0f) ++onRope;
        }
        const std::string_view kind = layout.kind;
        if (kind.starts_with("Open")) {
            EXPECT_GE(catchersBehindOff, 3) << "slips and gully";
            EXPECT_LE(onRope, 1);
        } else if (kind.starts_with("Defend")) {
            EXPECT_EQ(catchersBehindOff, 0);
            EXPECT_GE(onRope, 5) << "sweepers";
        } else {
            EXPECT_LE(catchersBehindOff, 1);
            EXPECT_GE(onRope, 4);
            EXPECT_LE(onRope, 5);
        }
    }
}

} // namespace

// On a bigger ground the men in the deep go back with the rope and the ring stays put.
TEST(FieldingLayouts, TheDeepFollowsTheGroundsRope) {
    for (const float rope : {192.0f, 202.0f, 214.0f}) {
        for (const glm::vec3& p : fieldingLayouts()[17].positions) { // "Defend 1", right-hander
            const glm::vec3 q = content::placeForRope(p, rope);
            const float before = glm::length(glm::vec2(p.x, p.z));
            const float after = glm::length(glm::vec2(q.x, q.z));
            if (before < content::kOutfieldFrom) {
                EXPECT_EQ(q, p) << rope;
            } else {
                EXPECT_NEAR(rope - after, ground::kBoundaryRadius - before, 0.01f) << rope;
                EXPECT_NEAR(q.x * p.z, q.z * p.x, 0.05f) << "along the same line from the middle";
            }
        }
    }
}
