/*
 * Checks the manager that decides which of several ordered views is visible. Views are added with
 * or without an explicit order, the highest order is shown, and the others are told to hide. The
 * test views write "+name" or "-name" to the shared list calls, so both the messages and their
 * sequence are compared.
 */
#include "qor/gui/ordered_views.h"

#include "engine/scene/scene_manager.h"
#include "qor/core/ads_interop.h"
#include "qor/core/core_fixture.h"
#include "qor/gui/ordered_game_object.h"
#include "support/spawn.h"

namespace Qor {
namespace {

struct View : Object, IOrderedView {
    View(std::string name, std::vector<std::string>& told) : name(std::move(name)), told(told) {}

    // Records the message before running then, so a view that throws or removes itself still
    // leaves its entry.
    void OnVisibilityChanged(bool visible) override {
        told.push_back((visible ? "+" : "-") + name);
        then();
    }

    std::string name;
    std::vector<std::string>& told;
    Action<> then;
};

class OrderedViewsTest : public CoreTest {
protected:
    using Views = OrderedViewsManager;

    // Empties the list while returning it, so an expectation sees just what happened since the
    // previous one.
    Calls Told() { return std::exchange(calls, {}); }

    View a{"a", calls}, b{"b", calls}, c{"c", calls};
};

TEST_F(OrderedViewsTest, OnlyTheTopOrderIsVisible) {
    Views::AddView(a);
    Views::AddView(b);
    Views::AddView(b);
    EXPECT_EQ(Told(), (Calls{"+a", "+b", "-a"}));
    // a and b hold orders 1 and 2; adding b again told nobody anything and used up no order.
    EXPECT_EQ(Views::GetNextOrder(), 3);

    Views::AddView(c, -5);
    EXPECT_EQ(Told(), Calls{"-c"});
    EXPECT_TRUE(Views::lowestNode()->Equals(c));
    // Adding c again moves it from -5 to 2, the order b has. Equal top orders are visible
    // together, so b is not hidden.
    Views::AddView(c, 2);
    EXPECT_EQ(Told(), Calls{"+c"});

    Views::RemoveView(b);
    Views::RemoveView(c);
    EXPECT_EQ(Told(), Calls{"+a"});
}

TEST_F(OrderedViewsTest, AnAdvertHidesThemAllEvenOneAddedMeanwhile) {
    Views::AddView(a);
    AdsInterop::SetFullscreenAdVisible(true);
    Views::AddView(b);
    EXPECT_FALSE(Views::IsVisibilityAny());
    AdsInterop::SetFullscreenAdVisible(false);
    // b, added during the advert, is told to hide at once. Afterwards it alone is shown, since a
    // lies beneath it.
    EXPECT_EQ(Told(), (Calls{"+a", "-a", "-b", "+b"}));
}

TEST_F(OrderedViewsTest, ViewsThatVanishFailOrLeaveWhenToldMakeWay) {
    Views::AddView(a);
    Views::AddView(b);
    Views::AddView(c);
    // The temporary is destroyed at the end of this statement, which leaves the manager with an
    // entry for a view that is gone.
    Views::AddView(*std::make_unique<View>("lost", calls));
    c.then = &Fail;
    b.then = [this] { Views::RemoveView(b); };
    Told();

    Views::SetVisibility(false);
    Views::SetVisibility(true);
    // The lost view is dropped, c is dropped after throwing, and b removes itself from inside the
    // call, so the turn passes down to a.
    EXPECT_EQ(Told(), (Calls{"+c", "+b", "+a"}));
    EXPECT_EQ(Logged("The view with order 4 was removed from memory"), 1);
    ExpectError("Ordered View runtime_error");
}

TEST_F(OrderedViewsTest, AnObjectStaysRegisteredOnlyWhenItIsTheManagerThatHidesIt) {
    const Ref<GameObject> object = GameObject::Create("Popup");
    object->AddComponent<OrderedGameObject>();
    Views::AddView(a);
    EXPECT_FALSE(object->IsActiveSelf());
    Views::RemoveView(a);
    EXPECT_TRUE(object->IsActiveSelf());

    // Switched off from outside, the object must leave the manager; hidden by the manager above,
    // it stayed registered and came back.
    object->SetActive(false);
    EXPECT_FALSE(Views::topNode());
}

TEST_F(OrderedViewsTest, ATemplateAnswersTheObjectsShowingAndHiding) {
    Spawn(R"({"children": [
        {"name": "Popup", "components": {"OrderedGameObject": {
            "OnShown": {"activate": ["@Badge"]}, "OnHide": {"deactivate": ["@Badge"]}}}},
        {"name": "Badge", "active": false}]})");
    EXPECT_TRUE(FindObject("Badge"));
    Views::AddView(a);
    EXPECT_FALSE(FindObject("Popup") || FindObject("Badge"));
    Views::RemoveView(a);
    EXPECT_TRUE(FindObject("Popup") && FindObject("Badge"));
}

} // namespace
} // namespace Qor
