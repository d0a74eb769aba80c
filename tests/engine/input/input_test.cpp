/*
 * Feeds key, pointer and wheel events to the test host, steps frames, and checks what Input
 * reports in them. Events queued between two steps are taken in by the next one, and a second edge
 * of the same key or pointer waits for a later frame. Watch and NextTouches both step before they
 * read, so a test queues its events first and then compares the returned string.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using enum PointerAction;

/// 'v' going down, '_' held, '^' going up, '.' at rest.
char Symbol(const ButtonState& button) {
    // An edge that disagrees with the held flag gives '?', which no expected string contains, so a
    // contradictory state fails the comparison.
    if (button.wentDown) return button.isHeld ? 'v' : '?';
    if (button.wentUp) return button.isHeld ? '?' : '^';
    return button.isHeld ? '_' : '.';
}

class InputTest : public EngineTest {
protected:
    std::string Watch(Key key, int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            seen += Symbol({Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)});
        }
        return seen;
    }

    /// Runs a frame and describes its touches, each as id, state, position and movement.
    std::string NextTouches() {
        Step();
        std::string seen;
        for (const Touch& touch : Input::Touches()) {
            seen += fmt::format("[{}{} {},{} by {},{}]", touch.id, Symbol(touch), touch.position.x,
                                touch.position.y, touch.delta.x, touch.delta.y);
        }
        return seen;
    }

    void Queue(int id, PointerAction action, Vector2 point) {
        GetHost().SetPointer(id, action, point);
    }
};

TEST_F(InputTest, AKeyHasOneEdgeEachWay) {
    GetHost().SetKey(Key::W, true);
    // Nothing changes until a frame runs; the press is only queued here.
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_EQ(Watch(Key::W, 2), "v_");
    // Pressing a key that is already held must not make a second 'v'.
    GetHost().SetKey(Key::W, true);
    EXPECT_EQ(Watch(Key::W, 1), "_");
    GetHost().SetKey(Key::W, false);
    EXPECT_EQ(Watch(Key::W, 2), "^.");
}

TEST_F(InputTest, PressesBetweenTwoFramesAreAllSeenAndHoldUpNoOtherKey) {
    // Four changes need four frames, "v^v^", and then rest. D is queued after them but still goes
    // down in the first frame, because the wait is kept per key.
    for (const bool isDown : {true, false, true, false}) GetHost().SetKey(Key::Space, isDown);
    GetHost().SetKey(Key::D, true);

    EXPECT_EQ(Watch(Key::Space, 1), "v");
    EXPECT_TRUE(Input::GetKeyDown(Key::D));
    EXPECT_EQ(Watch(Key::Space, 4), "^v^.");
}

TEST_F(InputTest, AFlickBetweenTwoFramesIsSeenWhereItBeganAndWhereItEnded) {
    Queue(0, Down, {10, 10});
    Queue(0, Move, {20, 10});
    Queue(0, Up, {30, 15});
    // Frame one takes the first Down. Frame two joins the Move and the Up, so the movement is
    // (30,15) - (10,10) = (20,5). This second Down has to wait for frame three.
    Queue(0, Down, {99, 99});

    EXPECT_EQ(NextTouches(), "[0v 10,10 by 0,0]");
    EXPECT_EQ(NextTouches(), "[0^ 30,15 by 20,5]");
    EXPECT_EQ(NextTouches(), "[0v 99,99 by 0,0]");
}

TEST_F(InputTest, FingersKeepTheirOrderAndStraysAreIgnored) {
    Queue(5, Down, {1, 1});
    Queue(2, Down, {8, 8});
    Queue(7, Move, {3, 3});
    Queue(7, Up, {3, 3});
    EXPECT_EQ(NextTouches(), "[5v 1,1 by 0,0][2v 8,8 by 0,0]");

    Queue(2, Move, {9, 6});
    // A lifted finger stays listed for one frame as '^' and is gone in the next. Finger 2 went
    // from (8,8) to (9,6), hence (1,-2).
    Queue(5, Up, {1, 1});
    EXPECT_EQ(NextTouches(), "[5^ 1,1 by 0,0][2_ 9,6 by 1,-2]");
    EXPECT_EQ(NextTouches(), "[2_ 9,6 by 0,0]");
}

TEST_F(InputTest, UnderAPhoneProfileTheMouseIsAFinger) {
    Queue(Touch::MouseId, Move, {5, 5});
    EXPECT_EQ(NextTouches(), "");
    Queue(Touch::MouseId, Down, {5, 5});
    EXPECT_EQ(NextTouches(), "[-1v 5,5 by 0,0]");
    EXPECT_EQ(Input::CurrentMouse(), nullptr);
}

TEST_F(InputTest, UnderADesktopProfileTheMouseIsAMouseAndStillAPointer) {
    // The changed platform counts only once the engine restarts.
    options.platform = Platform::Linux;
    Restart();
    Queue(Touch::MouseId, Move, {300, 200});
    Queue(Touch::MouseId, Down, {300, 200});
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Symbol(Input::CurrentMouse()->left), 'v');
    // The first known position gives no movement, although the pointer arrived at (300,200).
    EXPECT_EQ(Input::CurrentMouse()->delta, Vector2(0, 0));

    Queue(Touch::MouseId, Move, {304, 199});
    Step();
    EXPECT_EQ(Symbol(Input::CurrentMouse()->left), '_');
    EXPECT_EQ(Input::CurrentMouse()->delta, Vector2(4, -1));
}

TEST_F(InputTest, TextAndTheWheelLastOneFrame) {
    // Up types nothing, while Backspace types '\b'; the two wheel turns add up to 1 + 2 = 3.
    for (const Key key : {Key::Z, Key::Backspace, Key::Up, Key::Digit4})
        GetHost().SetKey(key, true);
    Static<InputState>().QueueWheel({0, 1});
    Static<InputState>().QueueWheel({0, 2});
    Step();
    EXPECT_EQ(Input::TypedText(), "z\b4");
    EXPECT_EQ(Input::Wheel(), Vector2(0, 3));

    Step();
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::Wheel(), Vector2(0, 0));
}

} // namespace
} // namespace Engine
