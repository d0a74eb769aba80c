/*
 * Checks dialogs, the quit menu and the toast by tapping them and letting time run.
 * WarningPanel::Show and its chained setters build a dialog, handlers made by Note write to the
 * shared list calls, and the tests compare that list with the taps. A closed dialog stops counting
 * as shown at once, but its object lives on while it animates. Tests therefore hold a Ref, which
 * turns false once the object is gone.
 */
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "qor/core/core_fixture.h"
#include "qor/gui/quit_menu.h"
#include "qor/gui/service_message.h"
#include "qor/gui/warning_panel.h"
#include "qor/localization/languages.h"
#include "qor/scenes/service_fade.h"

namespace Qor {
namespace {

class DialogTest : public CoreTest {
protected:
    static size_t Dialogs() { return FindObjectsOfType<WarningPanel>().size(); }
    void TapBackground() { Tap({10, 10}); }
};

TEST_F(DialogTest, ItsControlsAnswerTapsAndItClosesAfterAnimating) {
    // The false after a handler keeps the dialog open when that handler runs. OnCancel is given
    // none, so Cancel closes it.
    const Ref<WarningPanel> dialog =
        WarningPanel::Show("Really?")
            .SetToggle(
                "Remember", [this](bool on) { calls.push_back(on ? "on" : "off"); }, true)
            .SetImage(nullptr)
            .OnAccept(Note("accept"), false)
            .OnCancel(Note("cancel"))
            .OnFadeClick(Note("outside"), false);
    RunFor(0.5);
    EXPECT_FALSE(FindObject("WarningPanel/Title"));

    TapOn("Option");
    TapOn("Picture");
    TapOn("Accept");
    // Six taps give five entries: the picture counts as an accept, and this tap on the message
    // text reaches no handler.
    Tap(Vector2(FindObject("Message")->GetTransform().Position()));
    TapBackground();
    TapOn("Cancel");
    EXPECT_EQ(calls, (Calls{"off", "accept", "accept", "outside", "cancel"}));

    EXPECT_FALSE(WarningPanel::IsShown());
    // The dialog must vanish even with game time stopped, so its closing has to run on unscaled
    // time.
    Time::SetTimeScale(0);
    RunFor(0.4);
    EXPECT_TRUE(dialog);
    RunFor(0.2);
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, OnlyTheLatestIsCurrentAndEachLiesOnItsSideOfTheFade) {
    ServiceFade::SetAlpha(0);
    const Ref<WarningPanel> above = WarningPanel::Show("Above", true);
    const Ref<WarningPanel> below = WarningPanel::Show("Below");
    EXPECT_EQ(below->GetTransform().SiblingIndex(), 0);
    // Indices 0 and 2 leave 1 for the fade, which lies between the two dialogs.
    EXPECT_EQ(above->GetTransform().SiblingIndex(), 2);
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), below.Get());

    WarningPanel::Hide();
    // The second Hide must not reach the older dialog. That one still closes on its own terms,
    // after a delay of 1 second plus the animation.
    WarningPanel::Hide();
    above->HideMessage(1);
    RunFor(1);
    EXPECT_TRUE(above && !below);
    RunFor(0.6);
    EXPECT_FALSE(above);
}

TEST_F(DialogTest, TheNewestDialogBelowTheFadeLiesOnTopAndTakesTheTaps) {
    ServiceFade::SetAlpha(0);
    const Ref<WarningPanel> older = &WarningPanel::Show("Older").OnAccept(Note("older"));
    const Ref<WarningPanel> newer = &WarningPanel::Show("Newer").OnAccept(Note("newer"));
    EXPECT_LT(older->GetTransform().SiblingIndex(), newer->GetTransform().SiblingIndex());
    EXPECT_LT(newer->GetTransform().SiblingIndex(),
              ServiceFade::Instance()->GetTransform().SiblingIndex());

    RunFor(0.5);
    // A tap by position goes to whatever lies on top there, so the older dialog's button must not
    // get it.
    Tap(CenterOf("Accept"));
    EXPECT_EQ(calls, Calls{"newer"});
}

TEST_F(DialogTest, AWaitingDialogGivesWayAndSpinsOnWhenItReturns) {
    Languages::SetLanguage(Language::Russian);
    const Ref<WarningPanel> waiting = WarningPanel::ShowPleaseWait(false, true);
    EXPECT_EQ(TextOf("Message"), "Пожалуйста, подождите");
    const Ref<Image> indicator = FindObject("Indicator")->GetComponent<Image>();

    WarningPanel::Show("Higher", false, true).HideMessage();
    EXPECT_FALSE(waiting->IsActiveAndEnabled());
    RunFor(0.6);
    EXPECT_EQ(WarningPanel::Instance(), waiting);
    const float fill = indicator->FillAmount();
    Step(5);
    EXPECT_NE(indicator->FillAmount(), fill);

    // A set progress ends the spinning: the fill still stands at 0.25 five frames later.
    waiting->SetProgress(0.25f);
    Step(5);
    EXPECT_EQ(indicator->FillAmount(), 0.25f);
    TapBackground();
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(DialogTest, TheUpdateDialogOpensTheStoreAndStays) {
    WarningPanel::ShowUpdateApplication();
    RunFor(0.5);
    TapOn("Accept");
    // %3D and %26 are an encoded = and &, which keep the whole referrer a single query value.
    EXPECT_THAT(GetHost().OpenedLinks(),
                testing::ElementsAre(testing::MatchesRegex(
                    R"(market://details\?id=.+&referrer=utm_source%3DOpenSelf%26.*qor_referral)")));
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(DialogTest, TheBackKeyOpensAndClosesTheQuitDialog) {
    GameObject::Create("Menu")->AddComponent<QuitMenu>();
    for (int i = 0; i < 3; ++i) Hit(Key::Escape);
    // The one dialog left after three quick presses is already closing. Had the last press opened
    // another, one would remain after the 0.6 seconds below.
    EXPECT_EQ(Dialogs(), 1);
    RunFor(0.6);
    EXPECT_EQ(Dialogs(), 0);

    Hit(Key::Escape);
    RunFor(0.5);
    EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
    TapOn("Accept");
    EXPECT_TRUE(GetHost().ShouldQuit());
}

TEST_F(DialogTest, TheToastHidesInGameTimeUnlessShownAgain) {
    ServiceMessage::Show("Brief", 1);
    Time::SetTimeScale(0);
    RunFor(2);
    EXPECT_EQ(TextOf("ServiceMessage"), "Brief");
    Time::SetTimeScale(1);
    RunFor(1.1);
    EXPECT_FALSE(FindObject("ServiceMessage"));

    ServiceMessage::Show("Brief", 1);
    // A duration of 0 sets no time limit, and this call must also cancel the 1 second still
    // pending from the first.
    ServiceMessage::Show("Lasting", 0);
    RunFor(2);
    EXPECT_EQ(TextOf("ServiceMessage"), "Lasting");
}

TEST_F(DialogTest, WithoutTemplatesEveryCallIsHarmless) {
    for (const std::string name : {"WarningPanel", "ServiceMessage"}) {
        WriteAsset(name + ".json", "broken");
        AllowError(name + ".json");
    }
    ServiceMessage::Show("Hello", 1).SetPosition(TextAnchor::UpperLeft).SetMessage("Again");
    // With broken templates the chain must still return an object that takes these calls, and that
    // object goes away after HideMessage.
    const Ref<WarningPanel> standBy =
        WarningPanel::ShowPleaseWait().SetTitle("T").OnAccept(&Fail).SetProgress(1).HideMessage(0);
    bool value = true;
    EXPECT_FALSE(standBy->TryGetToggleValue(value));
    ExpectError("Warning Panel progress");

    RunFor(1.5);
    EXPECT_FALSE(standBy);
    EXPECT_TRUE(FindObject("ServiceContainer"));
}

} // namespace
} // namespace Qor
