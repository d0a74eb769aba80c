/*
 * Tests an event whose subscriber list may change while it is being raised. Subscribers add,
 * remove, throw and raise the event again from inside their own calls, and calls records who ran
 * and in what order. The rule running through the tests is that one failure or change must not
 * make another subscriber be skipped or called twice.
 */
#include "qor/core/safe_event.h"

#include "qor/core/core_fixture.h"

namespace Qor {
namespace {

using SafeEventTest = CoreTest;

TEST_F(SafeEventTest, HoldsASubscriberOnceAndDropsOneThatFails) {
    SafeEvent<Action<>> event;
    const Action<> first = Note("first");
    event += first;
    event += first;
    event += nullptr;
    event += &Fail;
    // An int is no std::exception, so a handler catching just that type would let this one escape
    // from Invoke. It is dropped like the other failure.
    event += [] { throw 1; };
    event += Note("last");
    event -= Note("never subscribed");

    event.Invoke();
    event.Invoke();

    EXPECT_EQ(calls, (Calls{"first", "last", "first", "last"}));
    EXPECT_EQ(event.Count(), 2);
    EXPECT_EQ(Logged("SafeEvent runtime_error - broken"), 1);
    ExpectError("broken");
}

TEST_F(SafeEventTest, ASubscriberMayRemoveAnyOther) {
    for (const int removed : {0, 1, 2, 3}) {
        SafeEvent<Action<>> event;
        std::vector<Action<>> subscribers{Note("0"), nullptr, Note("2"), Note("3")};
        // Set before the subscription loop, so that the event and the vector hold the same Action
        // and -= can find it, even when the subscriber removes itself.
        subscribers[1] = [&] { event -= subscribers[removed]; };
        for (const Action<>& subscriber : subscribers) event += subscriber;

        calls.clear();
        event.Invoke();

        Calls expected{"0", "2", "3"};
        // Subscriber 0 has already run when it is removed, and subscriber 1 notes nothing, so just
        // 2 and 3 can be missing from calls.
        if (removed > 1) std::erase(expected, std::to_string(removed));
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(event.Count(), 3);
    }
}

TEST_F(SafeEventTest, OneAddedMeanwhileIsCalledAtOnceUnlessTheLastAddedIt) {
    SafeEvent<Action<>> event;
    const Action<> third = Note("third");
    const Action<> second = [&] {
        calls.push_back("second");
        event += third;
    };
    event += [&] {
        calls.push_back("first");
        event += second;
    };
    event += Note("last");

    // "second" joins while "last" is still to come and so runs in this pass. It is then itself the
    // last, so the "third" it adds waits.
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "last", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "last", "second", "third"}));
}

TEST_F(SafeEventTest, OneAddedByWhatIsNowTheLastWaitsForTheNextTime) {
    SafeEvent<Action<>> event;
    const Action<> removed = Note("C"), added = Note("D");
    event += [&] {
        calls.push_back("A");
        event -= removed;
    };
    event += [&] {
        calls.push_back("B");
        event += added;
    };
    event += removed;

    // C was last when the pass began, but A removes it. That makes B the last, and D has to wait.
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B", "D"}));
}

TEST_F(SafeEventTest, ASubscriberMayRaiseTheEventAgainAndChangeItAround) {
    SafeEvent<Action<int>> event;
    const auto note = [&](std::string name) {
        return [&, name](int depth) { calls.push_back(name + std::to_string(depth)); };
    };
    const Action<int> removed = note("C");
    event += [&, noteA = note("A")](int depth) {
        noteA(depth);
        if (depth > 0) return;
        event -= removed;
        event.Invoke(1);
        event += note("D");
    };
    event += [&, noteB = note("B")](int depth) {
        noteB(depth);
        if (depth > 0) Fail();
    };
    event += removed;
    ExpectError("broken");

    // A0 removes C and raises the event again, giving A1 and B1; B then fails and is dropped. Back
    // in A0, D is added and still runs in the outer pass, as A was not the last when its call
    // began.
    event.Invoke(0);
    EXPECT_EQ(calls, (Calls{"A0", "A1", "B1", "D0"}));
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(SafeEventTest, InvokeAndClearKeepsOnlyThoseAddedMeanwhile) {
    SafeEvent<Action<>> event;
    event += [&] { event += Note("added"); };
    event += Note("old");

    event.InvokeAndClear();
    EXPECT_EQ(calls, Calls{"old"});
    // The first subscriber was cleared along with "old", so nothing is added this time and the
    // event ends up empty.
    event.InvokeAndClear();
    EXPECT_EQ(calls, (Calls{"old", "added"}));
    EXPECT_FALSE(event);
}

} // namespace
} // namespace Qor
