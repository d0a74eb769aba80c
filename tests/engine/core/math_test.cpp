/*
 * Fixes the conventions that rotation code relies on and the edge cases of the line tests.
 * Rotations are checked by turning the world axes and comparing within a small tolerance, since
 * the trigonometry is inexact. The box and triangle tests run tables of segments, where touching a
 * face or a corner counts as a hit.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

bool Near(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-3f;
}

TEST(Math, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_TRUE(Near(Euler({0, 90, 0}) * WorldForward, WorldRight));
    EXPECT_TRUE(Near(Euler({90, 0, 0}) * WorldForward, -WorldUp));
    // The order shows here: Z takes right to up, X takes up to forward, and Y takes forward back
    // to right.
    EXPECT_TRUE(Near(Euler({90, 90, 90}) * WorldRight, WorldRight));

    // Angles come back within 0 to 360. At a pitch of 90 yaw and roll turn about the same axis, so
    // that case has no roll, which is the form expected back.
    for (const Vector3& angles :
         {Vector3(10, 200, 30), Vector3(300, 45, 190), Vector3(90, 70, 0)}) {
        EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles));
    }
}

// A direction along the up axis, one of zero length and an exact reversal each leave the turning
// axis undefined, where a plain cross product would yield NaN.
TEST(Math, DegenerateDirectionsStillGiveRotations) {
    EXPECT_TRUE(Near(LookRotation(WorldUp) * WorldForward, WorldUp));
    EXPECT_TRUE(Near(LookRotation(Vector3(0)) * WorldForward, WorldForward));
    EXPECT_TRUE(Near(FromToRotation(WorldUp, -WorldUp) * WorldUp, -WorldUp));
}

TEST(Math, ALineCrossesABoxOnlyBetweenItsEnds) {
    // Given as centre and half-size, so the box spans -1 to 1 in x and z and 0 to 2 in y.
    const Bounds box{{0, 1, 0}, {1, 1, 1}};
    const struct {
        Vector3 from, to;
        bool crosses;
    } cases[] = {
        {{-3, 1, 0}, {3, 1, 0}, true},      // straight through
        {{-3, 1, 0}, {-1.5f, 1, 0}, false}, // stops short
        {{0.5f, 1, 0}, {0.5f, 5, 0}, true}, // starts inside
        {{-3, 3, 0}, {3, 3, 0}, false},     // passes over, along an axis
        {{-3, 0, -3}, {3, 2, 3}, true},     // on the slant
        {{-3, 2.5f, 0}, {3, 2.5f, 3}, false}, {{-1, 2, 0}, {1, 2, 0}, true}, // along a face
    };
    for (const auto& [from, to, crosses] : cases) {
        EXPECT_EQ(box.Crosses(from, to), crosses) << from.x << " " << from.y << " " << from.z;
        // Swapping the ends must not change the answer.
        EXPECT_EQ(box.Crosses(to, from), crosses);
    }
    EXPECT_TRUE(box.Contains({1, 2, -1}));
    EXPECT_FALSE(box.Contains({0, -0.01f, 0}));
}

TEST(Math, ALineMeetsATriangleOnlyBetweenItsEndsAndInsideItsEdges) {
    // The triangle lies in the plane z = 0 and its long edge is x + y = 2, so the point (1.5, 1.5)
    // falls outside.
    const Vector3 a{0, 0, 0}, b{2, 0, 0}, c{0, 2, 0};
    const struct {
        Vector3 from, to;
        std::optional<float> meets;
    } cases[] = {
        {{0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, 0.25f},  // through, a quarter of the way
        {{0.5f, 0.5f, 3}, {0.5f, 0.5f, -1}, 0.75f},  // from the other side
        {{0.5f, 0.5f, -1}, {0.5f, 0.5f, -0.1f}, {}}, // stops short
        {{1.5f, 1.5f, -1}, {1.5f, 1.5f, 1}, {}},     // past the long edge
        {{-0.1f, 0.5f, -1}, {-0.1f, 0.5f, 1}, {}},   // past a short edge
        {{-1, 0.5f, 0}, {3, 0.5f, 0}, {}},           // along its plane
        {{0, 0, -1}, {0, 0, 1}, 0.5f},               // through a corner
    };
    for (const auto& [from, to, meets] : cases) {
        const std::optional<float> t = LineMeetsTriangle(from, to, a, b, c);
        // Stops the test on a mismatch, so that the dereference below has a value.
        ASSERT_EQ(t.has_value(), meets.has_value()) << from.x << " " << from.y << " " << from.z;
        if (meets) {
            EXPECT_NEAR(*t, *meets, 1e-5f);
        }
    }
}

} // namespace
} // namespace Engine
