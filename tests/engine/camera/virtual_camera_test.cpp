#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_driver.h"
#include "engine/camera/free_look_camera.h"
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

TEST_F(VirtualCameraTest, TheRigStaysOutOfAHillAndBacksAwayGently) {
    FreeLookCamera& rig = Rig();
    GameObject& hill = Spawn(R"({"layer": "Ground", "rotation": [40, 0, 0],
        "components": {"BoxCollider": {"center": [0, -5, 0], "size": [50, 10, 50]}}})");
    Step();
    const Vector3 pulledIn = rig.GetTransform().Position();
    EXPECT_NEAR(hill.GetTransform().InverseTransformPoint(pulledIn).y, rig.clearance, 0.01f);

    hill.SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(rig.GetTransform().Position(), pulledIn, 0.5f));
    RunFor(2);
    EXPECT_TRUE(IsNear(rig.GetTransform().Position(), {0, 3, -6}));
}

} // namespace
} // namespace Engine
