/*
 * Tests what a change of gravity does to the gardener: which way he stands, whether he can jump
 * there, and how he leaves the platform he was on. The fixture writes the start and the end of
 * each switch into one string, so a test can compare the whole order at once. Slow switches need
 * frames to finish, while immediate ones are checked before a frame has passed. The last test
 * covers the state machine alone, without a game.
 */
#include "game/character/gardener_test.h"

namespace Game::Scripts {
namespace {

using GravityType = CharacterGravity::GravityType;

class GravityTest : public GardenerTest {
protected:
    void SetUp() override {
        GardenerTest::SetUp();
        // Subscribes after the base's SetUp, since the character does not exist before. ">" marks
        // a start and "=" an end.
        Gravity().OnStartGravityChange +=
            [this](GravityType type, float) { events += fmt::format(">{} ", type); };
        Gravity().OnGravityChanged +=
            [this](GravityType type) { events += fmt::format("={} ", type); };
    }

    CharacterGravity& Gravity() const { return *character->Gravity(); }

    std::string events;
};

TEST_F(GravityTest, AfterASmoothSwitchTheGardenerStandsAndJumpsOnAWall) {
    StandAt({20, 0, 20});
    // Held through the switch to show that he does not walk meanwhile: z stays at 20.
    Press(Key::W);
    Gravity().SetGravityType(GravityType::Right, 1);
    RunFor(0.6);
    EXPECT_TRUE(Gravity().IsProcessSwitching());
    // Until the switch ends, the type is still the old one, although the vector already points the
    // new way.
    EXPECT_EQ(Gravity().CurrentGravityType(), GravityType::Down);
    EXPECT_TRUE(IsNear(Normalized(Gravity().GetGravityVector()), WorldRight));
    EXPECT_NEAR(Position().z, 20, 0.1f);
    Release(Key::W);

    RunFor(1);
    EXPECT_TRUE(IsNear(character->GetTransform().Up(), -WorldRight));
    EXPECT_TRUE(Part<GroundChecker>().IsGrounded());
    Hit(Key::Space);
    RunFor(0.33);
    // His feet stand on the wall at x = 24, and a jump leads away from it, towards smaller x.
    // JumpForce is the height of the jump.
    EXPECT_NEAR(Position().x, 24 - Part<CharacterMovement>().JumpForce, 0.2f);

    // Asking for the gravity he already has announces a start, but no switch runs and no end
    // follows.
    Gravity().SetGravityType(GravityType::Right, 1);
    EXPECT_FALSE(Gravity().IsProcessSwitching());
    EXPECT_EQ(events, ">Right =Right >Right ");
}

TEST_F(GravityTest, ImmediateSwitchesEndWithinTheCallAndOvertakeSlowOnes) {
    Gravity().SetGravityType(GravityType::Forward, 0);
    EXPECT_FALSE(Gravity().IsProcessSwitching());
    // No frame has run yet, so the body's rotation is read and not the transform's.
    EXPECT_TRUE(IsNear(Part<Rigidbody>().Rotation() * WorldUp, -WorldForward));

    Gravity().SetGravityType(GravityType::Up, 1);
    // Overtakes the slow switch, whose end is never announced: the record has ">Up" but no "=Up".
    // A forced switch announces only its end.
    Gravity().ForceSetGravityType(GravityType::Down);
    RunFor(2);
    EXPECT_TRUE(IsNear(character->GetTransform().Up(), WorldUp));

    Gravity().SwitchGravity();
    RunFor(2);
    EXPECT_TRUE(IsNear(Gravity().GetGravityVector(), {0, 0, 0}));
    EXPECT_EQ(events, ">Forward =Forward >Up =Down >None =None ");
}

TEST_F(GravityTest, APlatformSwitchPushesOffTheFloorUnlessItReverses) {
    Transform& platform = Spawn(R"({"position": [5, 9, 7]})").GetTransform();
    Gravity().SetGravityType(GravityType::Up, 0.2f, platform);
    // From down to up is a reversal, so there is no push.
    EXPECT_TRUE(IsNear(Part<Rigidbody>().Velocity(), {0, 0, 0}, 0.1f));
    RunFor(0.3);

    Gravity().SetGravityType(GravityType::Left, 0.2f, platform);
    // Gravity was up, so his floor was above him, and the push away from it points down at a speed
    // of 20.
    EXPECT_TRUE(IsNear(Part<Rigidbody>().Velocity(), {0, -20, 0}));
    RunFor(0.3);
    EXPECT_TRUE(IsNear(character->GetTransform().Up(), WorldRight));
    EXPECT_TRUE(IsNear(character->GetTransform().Forward(), platform.Up()));

    const float x = Position().x;
    character->StartCoroutine(Gravity().CentrizeToPlatform(platform));
    // He moves to the platform's y and z but keeps x, the axis of his gravity. No frame is
    // stepped, so this happens as the coroutine starts.
    EXPECT_TRUE(IsNear(Position(), {x, 9, 7}));
}

TEST(CharacterStateMachineTest, ItExitsBeforeItEntersAndRefusesUnknownStates) {
    using namespace StateMachines;
    enum class Mood { Calm, Cross, Absent };
    std::string trace;
    StateMachine<Mood>::States states;
    states.push_back(std::make_unique<ActionState<Mood>>(
        Mood::Calm, [&] { trace += "in "; }, [&] { trace += "out "; }));
    // A state may come without actions, and entering it must then simply do nothing.
    states.push_back(std::make_unique<ActionState<Mood>>(Mood::Cross, nullptr, nullptr));
    StateMachine<Mood> machine(std::move(states));

    machine.Enter(Mood::Calm);
    machine.Enter(Mood::Calm);
    EXPECT_THROW(machine.Enter(Mood::Absent), std::out_of_range);
    machine.Enter(Mood::Cross);
    // Calm is entered, left and entered again, as a state may follow itself, and left for Cross.
    // The refused Absent adds no exit of its own.
    EXPECT_EQ(trace, "in out in out ");
    EXPECT_EQ(machine.CurrentState(), Mood::Cross);
}

} // namespace
} // namespace Game::Scripts
