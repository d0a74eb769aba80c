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

TEST_F(VirtualCameraTest, TheRigLooksOverAnObstacleOrComesInFrontOfItAndBacksAwayGently) {
    const Vector3 aim{0, 1, 0}, open{0, 3, -6};
    const struct {
        float height, face;
        bool over; ///< Whether it looks over the wall, keeping its distance, or comes in front.
    } cases[] = {{2.5f, -3, false}, {20, -3, false}, {2.5f, -1, true}};
    for (const auto& [height, face, over] : cases) {
        FreeLookCamera& rig = Rig();
        GameObject& wall = Spawn(fmt::format(R"({{"layer": "Ground", "position": [0, {}, {}],
            "components": {{"BoxCollider": {{"size": [30, {}, 1]}}}}}})",
                                             height / 2, face - 0.5f, height));
        RunFor(1);
        const Vector3 seen = rig.GetTransform().Position();
        EXPECT_FALSE(Physics::Raycast(seen, aim - seen, glm::distance(aim, seen)));
        EXPECT_TRUE(IsNear(rig.GetTransform().Forward(), Normalized(aim - seen)));
        if (over) {
            EXPECT_NEAR(glm::distance(seen, aim), glm::distance(open, aim), 0.01f);
            EXPECT_GT(seen.y, open.y);
        } else {
            EXPECT_NEAR(seen.z, face + rig.clearance, 0.02f);
        }

        wall.SetActive(false);
        Step();
        EXPECT_TRUE(IsNear(rig.GetTransform().Position(), seen, 0.5f));
        RunFor(3);
        EXPECT_TRUE(IsNear(rig.GetTransform().Position(), open));
        Destroy(rig.GetGameObject());
        Destroy(wall);
    }
}

TEST_F(VirtualCameraTest, TheRigDoesNotPumpAlongARowOfPosts) {
    FreeLookCamera& rig = Rig();
    for (const float x : {-2.4f, -0.8f, 0.8f, 2.4f}) {
        Spawn(fmt::format(R"({{"layer": "Ground", "position": [{}, 0, -3],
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
    EXPECT_LE(turns, 1) << "it goes up and down " << turns << " times";
}

TEST_F(VirtualCameraTest, WalkingAwayFromAWallItComesDownInFrontWithoutASwoop) {
    FreeLookCamera& rig = Rig();
    Spawn(R"({"layer": "Ground", "position": [0, 1.25, -1.5],
        "components": {"BoxCollider": {"size": [30, 2.5, 1]}}})");
    RunFor(1);
    const float lifted = rig.GetTransform().Position().y;
    float largestStep = 0;
    for (float z = 0; z < 5; z += 2.0f / 60) {
        const Vector3 before = rig.GetTransform().Position();
        rig.target->SetPosition({0, 0, z});
        Step();
        const Vector3 step = rig.GetTransform().Position() - before;
        largestStep = std::max(largestStep, glm::length(step - Vector3(0, 0, 2.0f / 60)));
    }
    // It looked over the wall, then came down in front of it, and it got there gently.
    EXPECT_LT(rig.GetTransform().Position().y, lifted - 1);
    EXPECT_GT(rig.GetTransform().Position().z, -1 + rig.clearance - 0.01f);
    EXPECT_LT(largestStep, 0.25f);
}

} // namespace
} // namespace Engine
