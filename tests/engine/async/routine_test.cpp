#include "engine/async/routine.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class Actor : public Component {
public:
    explicit Actor(std::string& trace) : _trace(trace) {}

    Routine Say(std::string word, Wait wait) {
        co_yield wait;
        _trace += word;
    }

    Routine Nest() {
        _trace += "a";
        co_yield Say("b", NextFrame());
        _trace += "c";
        co_yield Fail();
        _trace += "never";
    }

    Routine Fail() {
        co_yield NextFrame();
        throw std::runtime_error("bad routine");
    }

    Routine DestroyItself() {
        co_yield NextFrame();
        Destroy(GetGameObject());
        _trace += "doomed";
        co_yield NextFrame();
        _trace += "never";
    }

    Routine StopItself(bool waitsFirst) {
        if (waitsFirst) co_yield NextFrame();
        StopAllCoroutines();
        co_yield Say("never", NextFrame());
    }

    Routine HideItself() {
        GetGameObject().SetActive(false);
        co_yield Say("never", NextFrame());
    }

private:
    std::string& _trace;
};

class RoutineTest : public EngineTest {
protected:
    Actor& NewActor() {
        return static_cast<Actor&>(
            GameObject::Create("Actor")->AddComponent(std::make_unique<Actor>(trace)));
    }

    std::string trace;
};

TEST_F(RoutineTest, WaitsEndInTheirPlacesInTheFrame) {
    Actor& actor = NewActor();
    const Coroutine second = actor.StartCoroutine(actor.Say("second ", WaitForSeconds(1)));
    actor.StartCoroutine(actor.Say("after ", second));
    actor.StartCoroutine(actor.Say("end ", WaitForEndOfFrame()));
    actor.StartCoroutine(actor.Say("frame ", NextFrame()));
    actor.StartCoroutine(actor.Say("fixed ", WaitForFixedUpdate()));
    Step(59);
    EXPECT_EQ(trace, "frame end fixed ");
    Step();
    EXPECT_EQ(trace, "frame end fixed second after ");
}

TEST_F(RoutineTest, OnlyRealTimeWaitsEndWhileTimeStands) {
    Actor& actor = NewActor();
    Time::SetTimeScale(0);
    actor.StartCoroutine(actor.Say("scaled", WaitForSeconds(0.1)));
    actor.StartCoroutine(actor.Say("real", WaitForSecondsRealtime(0.1)));
    RunFor(1);
    EXPECT_EQ(trace, "real");
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndThoseThatYieldedIt) {
    Actor& actor = NewActor();
    const Coroutine nest = actor.StartCoroutine(actor.Nest());
    EXPECT_EQ(trace, "a");
    Step(5);
    EXPECT_EQ(trace, "abc");
    EXPECT_FALSE(nest);
    ExpectError("bad routine");
}

TEST_F(RoutineTest, EndsWithItsHostOrItsOwnObject) {
    Actor &host = NewActor(), &doomed = NewActor(), &hidden = NewActor(), &shy = NewActor();
    host.StartCoroutine(doomed.DestroyItself());
    doomed.StartCoroutine(host.Say("never", WaitForSeconds(0.1)));
    hidden.StartCoroutine(hidden.Say("never", NextFrame()));
    hidden.GetGameObject().SetActive(false);
    hidden.GetGameObject().SetActive(true);
    hidden.StartCoroutine(hidden.StopItself(false));
    hidden.StartCoroutine(hidden.StopItself(true));
    shy.StartCoroutine(shy.HideItself());
    RunFor(1);
    EXPECT_EQ(trace, "doomed");
    EXPECT_EQ(Coroutine::Count(), 0);
}

TEST_F(RoutineTest, CanBeSteppedByHand) {
    Routine routine = NewActor().Nest();
    ASSERT_TRUE(routine.MoveNext());
    Routine nested = routine.TakeNested();
    ASSERT_TRUE(nested.MoveNext());
    EXPECT_EQ(nested.CurrentWait().kind, Wait::Kind::Frame);
    EXPECT_FALSE(nested.MoveNext());

    Routine failing = NewActor().Fail();
    failing.MoveNext();
    EXPECT_THROW(failing.MoveNext(), std::runtime_error);
    EXPECT_FALSE(failing.MoveNext());
}

} // namespace
} // namespace Engine
