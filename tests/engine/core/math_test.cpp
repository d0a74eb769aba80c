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
    EXPECT_TRUE(Near(Euler({90, 90, 90}) * WorldRight, WorldRight));

    for (const Vector3& angles :
         {Vector3(10, 200, 30), Vector3(300, 45, 190), Vector3(90, 70, 0)}) {
        EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles));
    }
}

TEST(Math, DegenerateDirectionsStillGiveRotations) {
    EXPECT_TRUE(Near(LookRotation(WorldUp) * WorldForward, WorldUp));
    EXPECT_TRUE(Near(LookRotation(Vector3(0)) * WorldForward, WorldForward));
    EXPECT_TRUE(Near(FromToRotation(WorldUp, -WorldUp) * WorldUp, -WorldUp));
}

} // namespace
} // namespace Engine
