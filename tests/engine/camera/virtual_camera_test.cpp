#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_driver.h"
#include "engine/camera/free_look_camera.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Engine {
namespace {

class VirtualCameraTest : public EngineTest {
protected:
    static FreeLookCamera& Rig() {
        return *Spawn(R"({"children": [{"name": "Hero"}, {"components": {"FreeLookCamera": {
                    "target": "@Hero", "obstacles": "Ground", "verticalAxis": {"value": 0.5}}}}]})")
                    .GetComponentInChildren<FreeLookCamera>();
    }
};

TEST_F(VirtualCameraTest, TheDriverCutsToTheFirstAndBlendsToAHigherPriority) {
    CameraDriver& driver =
        *Spawn(R"({"components": {"CameraDriver": {}}})").GetComponent<CameraDriver>();
    std::string activated;
    driver.onCameraActivated +=
        [&](Ref<VirtualCamera> live, Ref<VirtualCamera>) { activated += live->Name(); };
    Spawn(R"({"name": "A", "position": [0, 5, 0], "components": {"VirtualCamera": {}}})");
    GameObject& second = Spawn(
        R"({"name": "B", "position": [10, 5, 0], "components": {"VirtualCamera": {"priority": 5}}})");
    Step();
    EXPECT_TRUE(IsNear(driver.GetTransform().Position(), {0, 5, 0}));
    EXPECT_FALSE(driver.IsBlending());

    second.GetComponent<VirtualCamera>()->priority = 20;
    Step(31);
    EXPECT_TRUE(IsNear(driver.GetTransform().Position(), {5, 5, 0}));
    EXPECT_TRUE(driver.IsBlending());
    Step(31);
    EXPECT_TRUE(IsNear(driver.GetTransform().Position(), {10, 5, 0}));
    EXPECT_FALSE(driver.IsBlending());

    Destroy(second);
    Step(2);
    EXPECT_EQ(activated, "ABA");
}

TEST_F(VirtualCameraTest, TheRigCirclesItsTargetOnItsOrbits) {
    FreeLookCamera& rig = Rig();
    rig.target->SetPosition({10, 0, 0});
    const struct {
        float heading, vertical;
        Vector3 expected;
    } cases[] = {{0, 0.5f, {10, 3, -6}}, {90, 0, {7, 0.5f, 0}}, {180, 7, {10, 8, 3}}};
    for (const auto& [heading, vertical, expected] : cases) {
        rig.headingAxis.value = heading;
        rig.verticalAxis.value = vertical;
        Step();
        EXPECT_TRUE(IsNear(rig.GetTransform().Position(), expected));
        EXPECT_TRUE(IsNear(rig.GetTransform().Forward(), Normalized(Vector3(10, 1, 0) - expected)));
    }

    rig.target->SetEulerAngles({0, 40, 0});
    rig.recentering = {.enabled = true, .time = 0.1f};
    RunFor(2);
    EXPECT_NEAR(rig.headingAxis.value, 40, 0.01f);
}

TEST_F(VirtualCameraTest, ADragTurnsAsFarAtAnyFrameRate) {
    for (const int frames : {30, 144}) {
        FreeLookCamera& rig = Rig();
        const float seconds = 1.0f / frames;
        rig.headingAxis.inputValue = 90.0f / frames * seconds;
        for (int i = 0; i < frames; ++i) rig.Advance(seconds);
        EXPECT_NEAR(rig.headingAxis.value, 90, 0.01f);
    }
}

TEST_F(VirtualCameraTest, TheRigLooksOverAWallNoSteeperThanItsTopOrbitAndComesInFrontOfIt) {
    const Vector3 aim{0, 1, 0}, open{0, 3, -6};
    const float steepest = glm::degrees(std::atan2(7.0f, 3.0f)); // The top orbit's.
    const struct {
        float height, face;
        bool over; ///< Whether it sees over the wall from beyond it, or stands in front of it.
    } cases[] = {{2.5f, -3, true}, {20, -3, false}, {20, -1, false}};
    for (const auto& [height, face, over] : cases) {
        FreeLookCamera& rig = Rig();
        rig.nearest = 3;
        GameObject& wall = Spawn(fmt::format(R"({{"layer": "Ground", "position": [0, {}, {}],
            "components": {{"BoxCollider": {{"size": [30, {}, 1]}}}}}})",
                                             height / 2, face - 0.5f, height));
        RunFor(2);
        const Vector3 seen = rig.GetTransform().Position();
        const float down = glm::degrees(std::asin(-rig.GetTransform().Forward().y));
        EXPECT_LE(down, steepest + 0.5f) << height << " " << face;
        EXPECT_FALSE(wall.GetComponent<Collider>()->GetVolume().Contains(seen));
        EXPECT_FALSE(Physics::Raycast(seen, aim - seen, glm::distance(aim, seen)));
        if (over) {
            EXPECT_GT(seen.y, open.y);
            EXPECT_LT(seen.z, face - 1);
        } else {
            EXPECT_GT(seen.z, face);
        }
        // No nearer than 3 m, unless the wall itself leaves no more room.
        EXPECT_GE(glm::distance(seen, aim), face < -2 ? 3 - 0.01f : 0.5f);

        wall.SetActive(false);
        Step();
        EXPECT_TRUE(IsNear(rig.GetTransform().Position(), seen, 0.3f));
        RunFor(4);
        EXPECT_TRUE(IsNear(rig.GetTransform().Position(), open));
        Destroy(rig.GetGameObject());
        Destroy(wall);
    }
}

TEST_F(VirtualCameraTest, ARowOfThinPostsNeverMakesTheRigClimb) {
    FreeLookCamera& rig = Rig();
    rig.thinObstacles = LayerMask::Of({"Obstacle"});
    for (const float x : {-2.4f, -0.8f, 0.8f, 2.4f}) {
        Spawn(fmt::format(R"({{"layer": "Obstacle", "position": [{}, 0, -3],
            "components": {{"CapsuleCollider": {{"center": [0, 3, 0], "radius": 0.3, "height": 6}}}}}})",
                          x));
    }
    rig.target->SetPosition({-6, 0, 0});
    RunFor(1);
    float last = rig.GetTransform().Position().y, way = 0;
    int turns = 0;
    for (float x = -6; x < 6; x += 3.0f / 60) {
        rig.target->SetPosition({x, 0, 0});
        Step();
        const float height = rig.GetTransform().Position().y, step = height - last;
        if (std::abs(step) < 1e-3f) continue;
        if (step * way < 0) ++turns;
        way = step;
        last = height;
    }
    EXPECT_EQ(turns, 0) << "it goes up and down " << turns << " times";
    EXPECT_NEAR(last, 3, 1e-3f);
}

TEST_F(VirtualCameraTest, WalkingAwayFromAWallItComesDownWithoutASwoop) {
    FreeLookCamera& rig = Rig();
    Spawn(R"({"layer": "Ground", "position": [0, 1.25, -1.5],
        "components": {"BoxCollider": {"size": [30, 2.5, 1]}}})");
    RunFor(1);
    const float lifted = rig.GetTransform().Position().y;
    float largestStep = 0;
    for (float z = 0; z < 8; z += 2.0f / 60) {
        const Vector3 before = rig.GetTransform().Position();
        rig.target->SetPosition({0, 0, z});
        Step();
        const Vector3 step = rig.GetTransform().Position() - before;
        largestStep = std::max(largestStep, glm::length(step - Vector3(0, 0, 2.0f / 60)));
    }
    // It looked over the wall, then came down behind him, and it got there gently.
    RunFor(2);
    EXPECT_LT(rig.GetTransform().Position().y, lifted - 0.5f);
    EXPECT_TRUE(IsNear(rig.GetTransform().Position(), rig.target->Position() + Vector3(0, 3, -6)));
    EXPECT_LT(largestStep, 0.25f);
}

} // namespace
} // namespace Engine
