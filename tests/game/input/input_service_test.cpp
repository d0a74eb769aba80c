/*
 * Feeds keys and touches to the game and reads them back from the input service as an axis, as
 * button states and as press events. The fixture shows the touch controls and collects each press
 * event in a list, so tests can check order and number. Press leaves a key down, which lets keys
 * combine within a test.
 */
#include "game/input/input_service.h"

#include "engine/ui/inspection.h"
#include "game/character/gardener_test.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;

class InputServiceTest : public GardenerTest {
protected:
    void SetUp() override {
        GardenerTest::SetUp();
        controls = ShowTouchControls();
        Inputs().OnButtonPressed() += [this](UIId id) { pressed.push_back(id); };
        Step();
    }

    static IInputService& Inputs() { return Get<IInputService>(); }
    // Widened to three components, with z at 0, to suit IsNear.
    static Vector3 MoveAxis() { return {Inputs().GetAxis(UIId::Input_MoveAxis), 0}; }

    Vector2 MiddleOf(std::string_view name) const {
        return ScreenArea(controls->GetTransform().FindByName(name)->GetGameObject())
            .value()
            .Center();
    }

    Ref<GameObject> controls;
    std::vector<UIId> pressed;
};

TEST_F(InputServiceTest, KeysGiveAnAxisOfAtMostOneAndOnePressEach) {
    Press(Key::W);
    Press(Key::Right);
    // Two keys at right angles would give a length of 1.41, so the axis is scaled to 0.7071 on
    // both sides. S then cancels W and leaves a full step to the right.
    EXPECT_TRUE(IsNear(MoveAxis(), {0.7071f, 0.7071f, 0}, 0.001f));
    Press(Key::S);
    EXPECT_TRUE(IsNear(MoveAxis(), {1, 0, 0}));

    Press(Key::E);
    // The button state is there at once, but the event is raised only when frames run in the loop
    // below. That is why Attack still comes first in the list.
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(Inputs().GetButtonDown(UIId::Input_Attack));
    for (const Key key : {Key::Space, Key::LeftShift, Key::F, Key::Q, Key::P}) Hold(key, 0.1);
    EXPECT_THAT(pressed, ElementsAre(UIId::Input_Attack, UIId::Input_Jump, UIId::Input_Sprint,
                                     UIId::Input_Interact, UIId::Input_Drop, UIId::Input_Custom));
}

TEST_F(InputServiceTest, ScreenButtonsPressOnceAndTogglesHold) {
    Tap(MiddleOf("Jump"));
    EXPECT_FALSE(Inputs().GetButton(UIId::Input_Jump));
    Tap(MiddleOf("Sprint"));
    Step(10);
    EXPECT_TRUE(Inputs().GetButton(UIId::Input_Sprint));
    // The second tap switches the toggle off and raises no event, so Sprint is listed once.
    Tap(MiddleOf("Sprint"));
    EXPECT_FALSE(Inputs().GetButton(UIId::Input_Sprint));
    EXPECT_THAT(pressed, ElementsAre(UIId::Input_Jump, UIId::Input_Sprint));
}

TEST_F(InputServiceTest, TheStickBeatsTheKeysAndLetsGoWhenHidden) {
    Press(Key::W);
    const Vector2 stick = MiddleOf("Joystick");
    TouchDown(stick);
    TouchMove(stick + Vector2(300, 0));
    EXPECT_TRUE(IsNear(MoveAxis(), {1, 0, 0}));

    // The finger is still down when the controls vanish. The stick must let go by itself, and W,
    // held all along, takes over again.
    controls->SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(MoveAxis(), {0, 1, 0}));
}

} // namespace
} // namespace Game::Scripts
