/*
 * Follows components, transforms and scenes through their lives, one step at a time. Tracer
 * components append each callback to a text in static storage, and tests compare that text with
 * the expected order. Handlers hooked to a named callback let a test change the scene or throw in
 * the middle of a step. Scene tests write small JSON scenes, start a load or unload, and step
 * until it takes effect.
 */
#include "engine/scene/component.h"

#include "engine/core/statics.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// Lives in static storage, so Tracers created from JSON write to the same text as those a test
// adds itself.
struct Trace {
    std::string text;
    Event<Component&, std::string_view> onStep;
};

// Empties the text while returning it, so the next check sees only the steps since this one.
std::string TakeTrace() {
    return std::exchange(Static<Trace>().text, "");
}

class Tracer : public Component {
public:
    CLASS_FIELDS(Tracer, Component);

private:
    // Records the step before running the handlers, so a step whose handler throws still appears
    // in the trace.
    void Note(std::string_view step) {
        Static<Trace>().text += fmt::format("{}.{} ", Name(), step);
        Static<Trace>().onStep.ForEach([&](const auto& handler) { handler(*this, step); });
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class ComponentTest : public EngineTest {
protected:
    void Register() override { RegisterComponent<Tracer>(); }

    static Ref<GameObject> Traced(std::string name, Ref<GameObject> parent = {}) {
        const Ref<GameObject> object =
            GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        object->AddComponent<Tracer>();
        return object;
    }

    // Runs the action whenever the trace gains exactly this "name.step", such as "a.update". The
    // step and action are captured by value because the handler outlives this call.
    static void At(std::string step, Action<Component&> act) {
        Static<Trace>().onStep += [step, act](Component& component, std::string_view now) {
            if (fmt::format("{}.{}", component.Name(), now) == step) act(component);
        };
    }
};

TEST_F(ComponentTest, GoesThroughItsLifeInOrder) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    parent->SetActive(false);
    const Ref<GameObject> a = Traced("a", parent);
    Step();
    // Under an inactive parent even awake has to wait.
    EXPECT_EQ(TakeTrace(), "");

    parent->SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "a.awake a.enable a.start a.update a.late ");

    a->GetComponent<Tracer>()->SetEnabled(false);
    Step();
    a->GetComponent<Tracer>()->SetEnabled(true);
    // Destroy takes effect at the end of the step: the object still exists right after the call
    // and gets one more update and late update before disable and destroy. Enabling it again
    // brings no second start.
    Destroy(parent);
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(TakeTrace(), "a.disable a.enable a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(ComponentTest, MayChangeTheSceneOrThrowFromAnyStep) {
    // Turning itself off in awake means that neither enable nor start follows, so "shy" leaves one
    // entry.
    At("shy.awake", [](Component& self) { self.GetGameObject().SetActive(false); });
    Traced("shy");
    const Ref<GameObject> a = Traced("a"), b = Traced("b");
    // Switching b off calls its disable at once, inside a's update. Destroying a twice still gives
    // one destroy, and the exception is logged without costing a its late update.
    At("a.update", [&](Component&) {
        b->SetActive(false);
        Destroy(a);
        Destroy(a);
        throw std::runtime_error("bad update");
    });
    // The heir is born under an object already being destroyed, so it wakes and then goes down in
    // the same step. Destroying b from here also finishes in that step, without a second disable,
    // since b was already inactive.
    At("a.destroy", [&](Component&) {
        Traced("heir", a);
        Destroy(b);
    });
    Step();
    EXPECT_EQ(
        TakeTrace(),
        "shy.awake a.awake a.enable b.awake b.enable a.start b.start a.update b.disable a.late "
        "a.disable a.destroy heir.awake heir.enable heir.disable heir.destroy b.destroy ");
    ExpectError("bad update");
}

TEST_F(ComponentTest, IsDestroyedAloneOrAfterADelay) {
    const Ref<GameObject> object = Traced("a");
    Destroy(object->GetComponent<Tracer>());
    Destroy(object, 1);
    // At 0.9 seconds only the component is gone; the object must still be alive for the next line
    // to ask it. Its own delay of 1 second has passed by 1.1.
    RunFor(0.9);
    EXPECT_FALSE(object->GetComponent<Tracer>());
    RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(ComponentTest, TransformsFollowTheirParents) {
    Transform& parent = GameObject::Create("parent")->GetTransform();
    Transform& child = GameObject::Create("child", parent)->GetTransform();
    child.SetLocalPosition({0, 0, 1});
    const auto version = child.Version();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    // The child's local (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees to (2, 0, 0) and moves
    // by 5 to (7, 0, 0).
    EXPECT_TRUE(Approximately(child.Position(), {7, 0, 0}));
    EXPECT_NE(child.Version(), version);
    // The child is already below this parent, so the call would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

    // Detaching keeps the pose in the world, so the local values take over the position, turn and
    // scale that came from the parent.
    child.SetParent(nullptr);
    EXPECT_TRUE(Approximately(child.LocalPosition(), {7, 0, 0}));
    EXPECT_TRUE(Approximately(child.Forward(), WorldRight));
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

TEST_F(ComponentTest, ALoadWaitsForPermissionAndSparesKeptObjects) {
    WriteAsset("Scenes/Next.json",
               R"({"children": [{"name": "new", "components": {"Tracer": {}}}]})");
    const Ref<GameObject> old = GameObject::Create("old"), kept = GameObject::Create("kept");
    DontDestroyOnLoad(*kept);

    const AsyncOperation load = SceneManager::LoadSceneAsync("Next");
    // Without permission the load stops at 0.9 however many steps pass, and the old scene stays
    // whole.
    load.AllowSceneActivation(false);
    Step(10);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_TRUE(old);

    load.AllowSceneActivation(true);
    Step();
    EXPECT_TRUE(load.IsDone() && kept && !old);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Next");
    EXPECT_EQ(TakeTrace(), "new.awake new.enable new.start new.update new.late ");
}

TEST_F(ComponentTest, AnAddedSceneComesAndGoesAlone) {
    WriteAsset("Scenes/Extra.json", R"({"children": [{"name": "extra"}]})");
    const Ref<GameObject> old = GameObject::Create("old");
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Step(2);
    // Makes the added scene the active one, so that unloading it forces a fallback to the scene
    // that holds "old".
    SceneManager::SetActiveScene(FindObject("extra")->GetScene());

    SceneManager::UnloadSceneAsync("Extra");
    Step(2);
    EXPECT_FALSE(FindObject("extra"));
    EXPECT_EQ(&SceneManager::GetActiveScene(), &old->GetScene());

    // A name that leads out of the scene folder yields an empty operation and a logged error.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("../Layers"));
    ExpectError("There is no scene");
}

} // namespace
} // namespace Engine
