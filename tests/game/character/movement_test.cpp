/*
 * Tests how the gardener runs, jumps, falls, dies and comes back, driven by key presses on the
 * shipped scenery. The fixture collects jumps, air jumps and landings in one string, so an extra
 * or missing event shows up as well as a wrong order. Speeds and heights are compared with the
 * character's own settings, not with fixed numbers. The later tests follow the timing of death and
 * the handover to the next scene's character.
 */
#include "engine/audio/audio_output.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/character/character_service.h"
#include "game/character/gardener_test.h"

namespace Game::Scripts {
namespace {

using testing::Contains;
using testing::Not;

class MovementTest : public GardenerTest {
protected:
    void SetUp() override {
        GardenerTest::SetUp();
        // Subscribes once he has come to rest at the spawn point, so his first landing is not in
        // the record.
        Part<CharacterMovement>().OnSucceededJump += [this] { events += "jump "; };
        Part<CharacterMovement>().OnSucceededSecondJump += [this] { events += "again "; };
        Part<GroundChecker>().OnLandingToGround += [this] { events += "land "; };
    }

    bool IsGrounded() const { return Part<GroundChecker>().IsGrounded(); }
    std::string_view Motion() const { return Part<Animator>().CurrentStateName(); }
    static std::vector<std::string> Playing() { return Static<AudioOutput>().PlayingClipNames(); }

    /// The greatest height in that time.
    float RunWatchingHeight(double seconds) {
        float highest = Position().y;
        // Looks at each frame, at sixty a second: 0.33 seconds make 19.8 and so 20 frames. The top
        // of a jump would be missed by looking at the end alone.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            highest = std::max(highest, Position().y);
        }
        return highest;
    }

    std::string events;
};

TEST_F(MovementTest, ItRunsEvenlyTheWayTheCameraLooksAndStopsAtOnce) {
    StandAt({0, 0, 7});
    const float speed = Part<CharacterMovement>().MoveSpeed;
    Press(Key::D);
    RunFor(0.5);
    EXPECT_EQ(Motion(), "Run");
    // Exactly once: the loop must not start again with each step.
    EXPECT_THAT(Playing(), Contains("SFX_run_loop").Times(1));
    EXPECT_TRUE(IsNear(character->GetTransform().Forward(), WorldRight));

    // The ground is in pieces, and this crosses two of the seams.
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(Position());
    for (int frame = 0; frame < 150; ++frame) {
        const Vector3 before = Position();
        Step();
        // Each single frame has to bring its share of the speed, so a stumble at a seam fails even
        // if the average is right.
        ASSERT_TRUE(IsNear(Position() - before, WorldRight * speed / 60.0f, 0.003f)) << frame;
        // The camera has to keep pace too: he may stray by half a pixel on the screen, no more.
        ASSERT_TRUE(IsNear(Camera::Main()->WorldToScreenPoint(Position()), onScreen, 0.5f))
            << frame;
    }

    Release(Key::D);
    RunFor(0.1);
    const Vector3 stopped = Position();
    // Sprint without a direction shows the trail but moves him nowhere.
    Press(Key::LeftShift);
    RunFor(0.5);
    EXPECT_TRUE(IsNear(Position(), stopped, 0.001f));
    EXPECT_TRUE(Part<TrailRenderer>().IsEnabled());
    EXPECT_EQ(Motion(), "Idle");
    EXPECT_THAT(Playing(), Not(Contains("SFX_run_loop")));

    Hold(Key::W, 1);
    // The key is held for one second, so the distance equals the speed. The tolerance covers the
    // start and the stop.
    EXPECT_NEAR(Position().z - stopped.z, Part<CharacterMovement>().SprintMoveSpeed, 0.4f);
    // A seam taken for the edge of the ground would have left a landing here.
    EXPECT_EQ(events, "");
}

TEST_F(MovementTest, ItHasAGroundJumpAndOneInTheAirUntilItLands) {
    const float height = Part<CharacterMovement>().JumpForce;
    Hit(Key::Space);
    // Long enough to reach the top, where the height equals JumpForce.
    EXPECT_NEAR(RunWatchingHeight(0.33), height, 0.15f);
    EXPECT_EQ(Motion(), "Jump");
    EXPECT_THAT(Playing(), Not(Contains("SFX_run_loop")));
    EXPECT_GT(Part<ParticleSystem>().ParticleCount(), 0);
    // The shadow stays on the ground while he is in the air.
    EXPECT_NEAR(FindObjectOfType<CharacterShadow>()->GetTransform().Position().y, 0, 0.2f);

    Hit(Key::Space);
    RunFor(0.2);
    // The third press comes in the air with both jumps spent, so the record has no third jump.
    Hit(Key::Space);
    // The second jump begins near the top of the first, which makes about twice the height.
    EXPECT_NEAR(RunWatchingHeight(1), 2 * height, 0.3f);
    EXPECT_EQ(events, "jump again land ");
    EXPECT_EQ(Motion(), "Idle");
    EXPECT_NEAR(Position().y, 0, 0.08f);
}

TEST_F(MovementTest, ItKeepsItsFeetOnTheSlopeAndStandsStillThere) {
    StandAt({-7, 0, -8});
    // Up and down once at each speed, the second time with the sprint key held.
    for (const bool sprint : {false, true}) {
        if (sprint) Press(Key::LeftShift);
        Press(Key::A);
        ASSERT_TRUE(RunUntil([&] { return Position().x < -19; }, 4));
        Release(Key::A);
        // The slope has raised him by 1.5 here.
        EXPECT_NEAR(Position().y, 1.5f, 0.02f);
        Press(Key::D);
        ASSERT_TRUE(RunUntil([&] { return Position().x > -7; }, 4));
        Release(Key::D);
        // If he left the slope for a moment, on the way down above all, a landing would be
        // recorded.
        EXPECT_EQ(events, "") << sprint;
    }
    StandAt({-12, 1.5f, -8});
    const Vector3 standing = Position();
    RunFor(2);
    // He must not slide, however slowly, in two seconds without input.
    EXPECT_TRUE(IsNear(Position(), standing, 0.001f));
}

TEST_F(MovementTest, WallsNeitherHoldItUpNorGiveItJumps) {
    StandAt({23, 0, 20});
    events.clear();
    // Pushes him against the wall while the other key moves him along it.
    Press(Key::D);
    Press(Key::W);
    RunFor(0.5);
    const float from = Position().z;
    for (int i = 0; i < 4; ++i) {
        Hit(Key::Space);
        RunFor(0.1);
    }
    RunFor(1);
    // Of four presses two count. A wall taken for ground would have given him more jumps.
    EXPECT_EQ(events, "jump again land ");
    EXPECT_NEAR(Position().x, 23.6f, 0.02f);
    // Rubbing along the wall must not slow him down much, nor hold him in place.
    EXPECT_GT(Position().z - from, 5.5f);
}

TEST_F(MovementTest, ItFallsWhenItsFootingGoesAndHasOnlyTheAirJumpThen) {
    GameObject& platform =
        Spawn(R"({"position": [0, 10, 0], "components": {"BoxCollider": {"size": 2}}})");
    // The box is 2 high around y = 10, so its top is at 11 and he drops the last 0.2.
    StandAt({0, 11.2f, 0});
    EXPECT_TRUE(IsGrounded());
    events.clear();

    Destroy(platform);
    RunFor(0.2);
    EXPECT_FALSE(IsGrounded());
    Hit(Key::Space);
    RunFor(0.1);
    Hit(Key::Space);
    RunFor(2);
    // The jump from the ground went with the platform. Of two presses the first uses up the air
    // jump, which is reported as a plain jump here.
    EXPECT_EQ(events, "jump land ");
}

TEST_F(MovementTest, APoleUnderItsFeetIsNoGround) {
    Spawn(R"({"position": [0, 5, 0], "components": {"BoxCollider": {"size": [0.1, 10, 0.1]}}})");
    StandAt({0, 10.2f, 0});
    // The pole ends at y = 10 and does hold him up, but it is too thin to count as ground.
    EXPECT_NEAR(Position().y, 10, 0.01f);
    EXPECT_FALSE(IsGrounded());
}

TEST_F(MovementTest, AfterThreeSecondsOfGameTimeTheDeadAreBackAtTheSpawnPoint) {
    const Vector3 spawn = Position();
    // Turns him round, so that facing forward at the end shows that the return has set his
    // direction too.
    Hold(Key::S, 0.5);
    // Far beyond the ground, so he falls for as long as he is dead.
    StandAt({100, 0, 0});
    character->Death();
    RunFor(1);
    EXPECT_TRUE(IsShown(UIId::Overlay_Die));
    // Five seconds pass with the game's time stopped. They must not count: at the next check 1 +
    // 1.9 = 2.9 of the three seconds are over.
    Time::SetTimeScale(0);
    RunFor(5);
    Time::SetTimeScale(1);
    RunFor(1.9);
    EXPECT_LT(Position().y, -50);

    ASSERT_TRUE(RunUntil([&] { return Position().y > -50; }, 0.3));
    // Stays put for half a second after the return, so none of the speed of his fall is left.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(IsNear(Position(), spawn, 0.07f));
        Step();
    }
    EXPECT_TRUE(IsNear(character->GetTransform().Forward(), WorldForward));
    EXPECT_TRUE(IsNear(Camera::Main()->GetTransform().Position(), spawn, 8));
    EXPECT_FALSE(IsShown(UIId::Overlay_Die));
}

TEST_F(MovementTest, OfTwoDeathsCloseTogetherOnlyTheLaterBringsTheGardenerBack) {
    const Vector3 spawn = Position();
    character->Death();
    RunFor(2);
    StandAt({100, 0, 0});
    // Comes 2.5 seconds after the first death, as StandAt takes half a second.
    character->Death();
    RunFor(1);
    // 3.5 seconds after the first death its return would be overdue, but the second death has
    // replaced it.
    EXPECT_GT(Position().x, 50);
    EXPECT_TRUE(IsShown(UIId::Overlay_Die));

    // Brings the second death to 3.2 seconds, just past its return.
    RunFor(2.2);
    EXPECT_TRUE(IsNear(Position(), spawn, 0.1f));
    EXPECT_FALSE(IsShown(UIId::Overlay_Die));
}

TEST_F(MovementTest, WaitersGetTheNextCharacterAndTheOldOneLeavesNothingBehind) {
    auto& characters = Get<ICharacterService>();
    EXPECT_TRUE(characters.WaitForCharacter().IsDone());
    Hold(Key::W, 0.2);
    character->Death();
    Destroy(character->GetGameObject());
    // Longer than the three seconds until the return, which now has no character to bring back.
    RunFor(4);
    EXPECT_FALSE(FindObjectOfType<CharacterShadow>());

    // Asked for while there is no character, so it has to wait for the next one.
    const Task<Ref<Character>> waiting = characters.WaitForCharacter();
    Get<ISceneLoaderService>().RestartScene();
    // The restart alone does not answer it; the character of the new garden does.
    EXPECT_FALSE(waiting.IsDone());
    EnterGarden();
    EXPECT_TRUE(waiting.Result());
}

} // namespace
} // namespace Game::Scripts
