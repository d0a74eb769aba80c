/*
 * Builds small scenes out of colliders and checks the paths and standing places that NavMesh finds
 * in them. A test places its boxes first, asks for a path into the fixture's shared path, and then
 * looks at the corners or lets IsWalkable follow them with physics rays.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Engine {
namespace {

class NavMeshTest : public EngineTest {
protected:
    static GameObject& Box(Vector3 center, Vector3 size, Vector3 degrees = {}) {
        GameObject& box = Spawn(R"({"components": {"BoxCollider": {}}})",
                                {.position = center, .rotation = Euler(degrees)});
        // The collider keeps its default size of one unit, so the scale is the size of the box.
        box.GetTransform().SetLocalScale(size);
        return box;
    }

    // The top lies at y = 0 and reaches 20 units from the origin along x and z.
    static void Lawn() { Box({0, -0.5f, 0}, {40, 1, 40}); }

    /// Whether someone following the path stays on the ground and walks into nothing.
    testing::AssertionResult IsWalkable() const {
        for (size_t i = 1; i < path.corners.size(); ++i) {
            // Raised by 0.3 so that the ray along the stretch clears the ground. The ray down from
            // its middle is 0.8 long, so it accepts ground up to 0.5 below the path.
            const Vector3 from = path.corners[i - 1] + WorldUp * 0.3f;
            const Vector3 stretch = path.corners[i] - path.corners[i - 1];
            if (Physics::Raycast(from, stretch, glm::length(stretch)) ||
                !Physics::Raycast(from + stretch / 2.0f, -WorldUp, 0.8f)) {
                return testing::AssertionFailure() << "not between corner " << i << " and the last";
            }
        }
        return testing::AssertionSuccess();
    }

    NavMeshPath path;
};

TEST_F(NavMeshTest, PathsGoRoundSceneryForAsLongAsItIsThere) {
    Lawn();
    // A trigger and a kinematic body stand right on the line from start to goal. Neither may block
    // it, so the path stays straight with two corners.
    Spawn(
        R"({"position": [0, 1, -5], "components": {"BoxCollider": {"size": 3, "isTrigger": true}}})");
    Spawn(
        R"({"position": [0, 1, 5], "components": {"BoxCollider": {"size": 3}, "Rigidbody": {"isKinematic": true}}})");
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}, path));
    EXPECT_EQ(path.corners.size(), 2u);

    // The fence spans x from -7 to 7, and the boulder extends that barrier to x = -9, so the way
    // from x = -2 has to bend.
    GameObject& fence = Box({0, 0.5f, 0}, {14, 1, 0.1f});
    GameObject& boulder =
        Spawn(R"({"position": [-6, 0, 0], "components": {"SphereCollider": {"radius": 3}}})");
    ASSERT_TRUE(NavMesh::CalculatePath({-2, 0, -10}, {-2, 0, 10}, path));
    EXPECT_TRUE(IsWalkable());
    EXPECT_TRUE(IsNear(path.corners.back(), {-2, 0, 10}, 0.15f));

    fence.SetActive(false);
    boulder.SetActive(false);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, APathClimbsARampAndKeepsToItsSurface) {
    Lawn();
    Box({0, 1, 12}, {10, 2, 10});
    // The ramp rises 8.3 * sin(14°), about 2, over a run of about 8. Its upper surface therefore
    // meets the lawn near z = -1 and the platform's edge at z = 7.
    Box({0, 0.52f, 3.12f}, {4, 1, 8.3f}, {-14, 0, 0});
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -15}, {0, 2, 15}, path));
    EXPECT_TRUE(IsNear(path.corners.back(), {0, 2, 15}, 0.15f));
    EXPECT_TRUE(IsWalkable());
}

TEST_F(NavMeshTest, NobodyStandsInsideAHouseOrOnATable) {
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5));
    Lawn();
    // The house covers the lawn out to 6 units from the origin, just beyond the search radius of
    // 5. The point at z = 26 is likewise 6 units past the lawn's edge.
    Box({0, 4, 0}, {12, 10, 12});
    Box({15, 0.4f, 0}, {2, 0.8f, 12});

    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 26}, 5));
    const std::optional<Vector3> beside = NavMesh::SamplePosition({15, 1, 0}, 5);
    ASSERT_TRUE(beside);
    // The answer is the lawn at height 0, not the table top at 0.8.
    EXPECT_NEAR(beside->y, 0, 0.15f);
    EXPECT_FALSE(NavMesh::CalculatePath(*beside, {0, 0, 0}, path));
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, APathToAnIslandStopsAtTheShore) {
    Lawn();
    // The island begins at z = 25, five units past the lawn. CalculatePath still returns true, so
    // callers must look at the last corner to learn whether the goal was reached.
    Box({0, -0.5f, 30}, {10, 1, 10});
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 30}, path));
    EXPECT_GT(path.corners.back().z, 17);
    EXPECT_LT(path.corners.back().z, 20);
}

} // namespace
} // namespace Engine
