/*
 * Runs rigid bodies, triggers and physics queries in small scenes spawned from JSON. Time passes
 * through Step in frames or RunFor in seconds, and the results are read back from transforms,
 * bodies and query hits. TouchLog gathers trigger events in a string, which Take hands over and
 * clears, so a check sees only what happened since the last one. Register makes TouchLog known to
 * the engine, so that the JSON can name it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/register_component.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Engine {
namespace {

class TouchLog : public Component, public ITriggerListener {
public:
    CLASS_FIELDS(TouchLog, Component);

    // Names are added in order of arrival, so one comparison shows a missing, repeated or
    // misordered event.
    void OnTriggerEnter(Collider& other) override { _text += "+" + other.Name(); }
    void OnTriggerExit(Collider& other) override { _text += "-" + other.Name(); }
    std::string Take() { return std::exchange(_text, ""); }

private:
    std::string _text;
};

class PhysicsTest : public EngineTest {
protected:
    void Register() override { RegisterComponent<TouchLog>(); }

    // The top is at y = 0 and reaches x = ±35 and z = ±30. Its own layer lets queries pick it out
    // or leave it out.
    static GameObject& Lawn() {
        return Spawn(R"({"name": "Lawn", "layer": "Ground", "position": [0, -0.5, 0],
                         "components": {"BoxCollider": {"size": [70, 1, 60]}}})");
    }

    /// A slippery capsule that stays upright, with its origin at its foot.
    static Rigidbody& Walker(Vector3 position) {
        // The default capsule is 2 units tall, so a centre at height 1 puts its foot at the
        // origin. Without friction a body keeps the sideways speed a test gives it.
        return *Spawn(R"({"name": "Walker", "components": {
                    "CapsuleCollider": {"center": [0, 1, 0]}, "TouchLog": {},
                    "Rigidbody": {"friction": 0, "constraints": "FreezeRotation"}}})",
                      {.position = position})
                    .GetComponent<Rigidbody>();
    }
};

TEST_F(PhysicsTest, BodiesOfEveryShapeComeToRestOnTheGround) {
    Lawn();
    float x = 0;
    for (const char* shape : {R"("BoxCollider": {})", R"("SphereCollider": {})",
                              R"("CapsuleCollider": {"height": 1})"}) {
        SCOPED_TRACE(shape);
        // The position argument also advances x, so the shapes land 5 units apart and the check
        // below uses the new value. Each shape is one unit tall and rests with its centre at 0.5.
        const GameObject& object =
            Spawn(fmt::format(R"({{"components": {{{}, "Rigidbody": {{}}}}}})", shape),
                  {.position = Vector3(x += 5, 3, 0)});
        RunFor(2);
        EXPECT_TRUE(IsNear(object.GetTransform().Position(), {x, 0.5f, 0}, 0.02f));
        EXPECT_TRUE(IsNear(object.GetComponent<Rigidbody>()->Velocity(), {0, 0, 0}, 0.06f));
    }
}

TEST_F(PhysicsTest, ABodyGlidesEvenlyOverSeamsAndSlidesAlongAWall) {
    // Fifteen slabs, 2 units deep, join into level ground with a seam every 2 units, where a body
    // could catch.
    for (float z = 0; z < 30; z += 2) {
        Spawn(R"({"components": {"BoxCollider": {"size": [20, 1, 2]}}})",
              {.position = Vector3(0, -0.5f, z)});
    }
    // The wall's near face is at x = 3.5. The walker's radius of 0.5 stops it at x = 3, which it
    // reaches after about one second, so it slides along the wall for the other two.
    Spawn(R"({"position": [4, 1, 20], "components": {"BoxCollider": {"size": [1, 2, 40]}}})");
    Rigidbody& body = Walker({0, 0, 0});
    // The body settles on the ground before it gets its speed.
    RunFor(0.2);
    body.SetVelocity({3, 0, 6});
    Step(3);

    // Sixty frames a second over fifty steps: only interpolation makes each frame's move the same.
    for (int frame = 0; frame < 180; ++frame) {
        // At 6 units a second and 60 frames a second, each frame must move 0.1. The wall may take
        // the sideways speed but none of this.
        const float before = body.GetTransform().Position().z;
        Step();
        ASSERT_NEAR(body.GetTransform().Position().z - before, 0.1f, 0.002f) << frame;
        ASSERT_NEAR(body.GetTransform().Position().y, 0, 0.005f) << frame;
    }
    EXPECT_NEAR(body.Position().x, 3, 0.01f);
}

TEST_F(PhysicsTest, ABodyObeysItsTransformItsConstraintsAndBeingMadeKinematic) {
    Rigidbody& body = Walker({0, 0, 0});
    RunFor(0.5);
    // There is no ground here, so the body has been falling; its speed must go, or it would carry
    // on from the new place.
    body.SetVelocity({0, 0, 0});
    body.GetTransform().SetPosition({7, 10, 0});
    Step();
    EXPECT_TRUE(IsNear(body.GetTransform().Position(), {7, 10, 0}));

    // This replaces the constraint the walker was spawned with. Gravity then pulls for a second
    // without moving the body.
    body.SetConstraints(RigidbodyConstraints::FreezePosition);
    RunFor(1);
    EXPECT_TRUE(IsNear(body.Position(), {7, 10, 0}));

    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    body.SetIsKinematic(true);
    // A kinematic body does not fall but still carries others: the rider drops from 13 to 12, the
    // top of the 2-unit capsule standing at 10.
    Rigidbody& rider = Walker({7, 13, 0});
    RunFor(1);
    EXPECT_TRUE(IsNear(rider.Position(), {7, 12, 0}));

    body.SetIsKinematic(false);
    RunFor(1);
    EXPECT_LT(body.Position().y, 7);
}

TEST_F(PhysicsTest, TriggersReportEachEnterAndExitOnceToBothSides) {
    Lawn();
    GameObject& zone = Spawn(R"({"name": "Zone", "position": [0, 1, 3], "components": {
        "SphereCollider": {"radius": 1.5, "isTrigger": true}, "TouchLog": {}}})");
    // The walker is 1.7 from the zone's centre along both x and z, about 2.4 in all. The two radii
    // add up to 1.5 + 0.5 = 2, so a gap of 0.4 remains.
    Rigidbody& body = Walker({1.7f, 0, 1.3f}); // Within the sphere's box, but clear of the sphere.
    // The hat reaches down to 1.85, into the walker's own capsule, whose top is at 2. A body must
    // not be told about its own triggers, so both logs stay empty.
    Spawn(
        R"({"name": "Hat", "position": [0, 2.1, 0], "components": {"BoxCollider": {"size": 0.5, "isTrigger": true}}})",
        {.parent = body.GetTransform()});
    TouchLog& zoneLog = *zone.GetComponent<TouchLog>();
    TouchLog& bodyLog = *body.GetComponent<TouchLog>();
    RunFor(0.2);
    EXPECT_EQ(zoneLog.Take() + bodyLog.Take(), "");

    // Passing the centre at a distance of 1.7 is closer than 2, so the walker goes in, and after 4
    // units it is out again.
    body.SetVelocity({0, 0, 4});
    RunFor(1);
    EXPECT_EQ(zoneLog.Take(), "+Walker-Walker");
    EXPECT_EQ(bodyLog.Take(), "+Zone-Zone");

    body.SetVelocity({0, 0, 0});
    // The centre goes one unit below the walker's foot, and the radius of 1.5 still reaches the
    // capsule.
    zone.GetTransform().SetPosition(body.Position() - WorldUp);
    RunFor(0.1);
    zone.SetActive(false);
    RunFor(0.1);
    zone.SetActive(true);
    RunFor(0.1);
    // Switching the zone off reports an exit, but destroying it does not. A listener cannot rely
    // on a matching exit for each enter.
    Destroy(zone);
    RunFor(0.1);
    EXPECT_EQ(bodyLog.Take(), "+Zone-Zone+Zone");
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOfTheGivenLayers) {
    const GameObject& lawn = Lawn();
    Spawn(R"({"position": [20, 3, 20], "components": {"BoxCollider": {"isTrigger": true}}})");
    // The collider's centre is half its thickness below the origin, so the upper face passes
    // through the origin at whatever tilt. That makes the expected hit exactly (20, 1, 20).
    GameObject& ramp =
        Spawn(R"({"position": [20, 1, 20], "rotation": [0, 0, 30], "scale": [8, 1, 8],
                                 "components": {"BoxCollider": {"center": [0, -0.5, 0]}}})");
    // The direction is deliberately not of length one: distances must come out in world units, 5 -
    // 1 = 4, and not in multiples of it. The trigger at height 3 lies in the way and must be
    // passed over.
    const Vector3 above{20, 5, 20}, down{0, -2, 0};

    auto hit = Physics::Raycast(above, down, 10);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->point, {20, 1, 20}));
    EXPECT_TRUE(IsNear(hit->normal, ramp.GetTransform().Up()));
    EXPECT_NEAR(hit->distance, 4, 0.01f);

    EXPECT_FALSE(Physics::Raycast(above, down, 3.9f));
    // A zero direction or a NaN origin finds nothing.
    EXPECT_FALSE(Physics::Raycast(above, {0, 0, 0}, 10));
    EXPECT_FALSE(Physics::Raycast({NAN, 5, 0}, down, 10));
    EXPECT_EQ(Physics::Raycast(above, down, INFINITY, LayerMask::Of({"Ground"}))->collider->Name(),
              lawn.Name());
    // This ray starts inside the ramp, just under its upper face. A solid that holds the start is
    // not hit, so the lawn is found.
    EXPECT_EQ(Physics::Raycast({20, 0.8f, 20}, down, 10)->collider->Name(), lawn.Name());

    ramp.GetTransform().SetPosition({0, 50, 0});
    // The ball stops when its centre is one radius above the lawn: 5 - 0.5 = 4.5.
    EXPECT_NEAR(Physics::SphereCast(above, 0.5f, down, 10)->distance, 4.5f, 0.01f);

    // A ray that passes a third of a metre over the edge of a box misses it.
    Spawn(R"({"position": [-5.5, 1, -6.2], "components": {"BoxCollider": {"size": [2, 2, 1.2]}}})");
    EXPECT_FALSE(Physics::Raycast({-5.5f, 1.6f, -7.4f}, {0, 5.3f, 4.35f}, 3));
}

TEST_F(PhysicsTest, ABallTouchesOnlyTheSolidsOfTheGivenLayers) {
    Lawn();
    Spawn(R"({"position": [0, 3, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    Spawn(R"({"position": [5, 1, 0], "rotation": [0, 45, 0],
              "components": {"BoxCollider": {"size": [2, 2, 2]}}})");
    // The turned box has its corner at 5 + √2, about 6.41. A ball at 6.6 with radius 0.3 reaches
    // 6.3 and touches it, though it would miss the same box unturned, which ends at 6. Moved 1.2
    // along z, it overlaps only the bounds of the box, not the box itself.
    const struct {
        Vector3 center;
        float radius;
        LayerMask layers;
        bool touches;
    } cases[] = {
        {{0, 0.4f, 0}, 0.5f, LayerMask::Everything(), true},
        {{0, 0.6f, 0}, 0.5f, LayerMask::Everything(), false},
        {{0, 0.4f, 0}, 0.5f, LayerMask::Of({"Default"}), false},
        {{0, 3, 0}, 0.2f, LayerMask::Everything(), false},      // In a trigger.
        {{5, 1, 0}, 0.1f, LayerMask::Everything(), true},       // Inside a solid.
        {{6.6f, 1, 0}, 0.3f, LayerMask::Of({"Default"}), true}, // By its turned corner.
        {{6.6f, 1, 1.2f}, 0.3f, LayerMask::Of({"Default"}), false},
        {{NAN, 1, 0}, 0.5f, LayerMask::Everything(), false},
        {{0, 0.4f, 0}, 0, LayerMask::Everything(), false},
    };
    for (const auto& [center, radius, layers, touches] : cases) {
        EXPECT_EQ(Physics::CheckSphere(center, radius, layers), touches)
            << center.x << " " << center.y << " " << center.z << " " << radius;
    }
}

TEST_F(PhysicsTest, RaysAreTrueAllOverAWideFlatBox) {
    Lawn();
    // The uneven steps spread the samples over the whole face without leaving it, so an error that
    // grows away from the middle would show.
    for (float x = -34; x < 34; x += 1.37f) {
        for (float z = -29; z < 29; z += 1.91f) {
            const auto hit = Physics::Raycast({x, 0.5f, z}, -WorldUp, 0.8f);
            ASSERT_TRUE(hit) << x << " " << z;
            ASSERT_TRUE(IsNear(hit->point, {x, 0, z}, 0.003f));
            ASSERT_TRUE(IsNear(hit->normal, WorldUp, 0.003f));
        }
    }
}

TEST_F(PhysicsTest, TheSameStartGivesTheSameEnd) {
    const auto tumble = [this] {
        Lawn();
        std::vector<Ref<Rigidbody>> crates;
        // Tilted crates, each a tenth of a unit further along x, topple in a tangle, where a small
        // difference would grow quickly.
        for (float i = 0; i < 6; ++i) {
            crates.push_back(
                Spawn(
                    R"({"rotation": [20, 30, 40], "components": {"BoxCollider": {}, "Rigidbody": {}}})",
                    {.position = Vector3(i / 10, 1 + 2 * i, 0)})
                    .GetComponent<Rigidbody>());
        }
        RunFor(3);
        std::vector<Vector3> places;
        for (const Ref<Rigidbody>& crate : crates) places.push_back(crate->Position());
        return places;
    };
    const std::vector<Vector3> first = tumble();
    Restart();
    // The comparison is exact, with no tolerance: a repeated run in a restarted engine has to give
    // identical floats.
    EXPECT_TRUE(tumble() == first);
}

} // namespace
} // namespace Engine
