/*
 * Checks that references, delegates and events cope with objects that die or change at awkward
 * moments. Refs go stale with their target, an Action compares by target and function, and an
 * Event drops handlers whose owner is gone. The event tests run on the engine fixture, which also
 * lets them announce an error they expect in the log.
 */
#include "engine/core/delegate.h"

#include "engine/core/event.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

struct ICounter {
    virtual ~ICounter() = default;
    virtual void Add(int amount) = 0;
};

struct Counter : Object, ICounter {
    void Add(int amount) override { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Ref, GoesStaleWithItsObjectEvenWhenTheSlotIsReused) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    const Ref<ICounter> asInterface = static_cast<ICounter*>(counter.get());
    EXPECT_TRUE(ref && asInterface);

    counter.reset();
    // Created right after the first object is freed, so it may land in the same slot; the old refs
    // must still read as empty.
    const Counter successor;
    EXPECT_FALSE(ref || asInterface);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Add(1), MissingReference);
    EXPECT_THROW(Ref<Counter>()->Add(1), MissingReference);
}

TEST(Delegate, IsIdentifiedByTargetAndFunction) {
    Counter one, other;
    const Action<int> add{one, &Counter::Add};
    EXPECT_EQ(add, (Action<int>{&one, &Counter::Add}));
    EXPECT_NE(add, (Action<int>{other, &Counter::Add}));
    EXPECT_NE(add, (Action<int>{one, &Counter::Subtract}));

    const auto lambda = [](int) {};
    const Action<int> wrapped = lambda;
    EXPECT_EQ(wrapped, Action<int>(wrapped));
    // Copies of an Action stay equal, but each conversion from a lambda makes a new identity, so
    // unsubscribing needs the stored Action.
    EXPECT_NE(wrapped, Action<int>(lambda));
}

TEST(Delegate, MayOverwriteItselfWhileItRuns) {
    std::string seen;
    Action<> action;
    // The text is too long for a small-string buffer, so reading it after the assignment proves
    // that the running closure is kept alive.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

using EventTest = EngineTest;

TEST_F(EventTest, DropsHandlersWhoseOwnerIsGone) {
    Event<int> event;
    int calls = 0;
    {
        Counter counter;
        event += {counter, &Counter::Add};
        event += {counter, [&](int) { ++calls; }};
        event(2);
        EXPECT_EQ(counter.total, 2);
    }
    event(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventTest, MayBeChangedOrDestroyedWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    std::string order;
    const Action<> removed = [&] { order += "removed "; };
    *event += [&] {
        order += "first ";
        *event -= removed;
        // Twenty additions are meant to make the handler list grow mid-raise; none of them may run
        // in this raise.
        for (int i = 0; i < 20; ++i) *event += [&] { order += "added "; };
    };
    *event += removed;
    *event += [&] { event.reset(); };
    *event += [&] { order += "last"; };

    (*event)();
    EXPECT_EQ(order, "first last");
}

TEST_F(EventTest, AThrowingHandlerStopsOnlyItself) {
    Event<> event;
    int calls = 0;
    event += [] { throw std::runtime_error("bad handler"); };
    event += [&] { ++calls; };
    event();
    EXPECT_EQ(calls, 1);
    ExpectError("runtime_error: bad handler");
}

} // namespace
} // namespace Engine
