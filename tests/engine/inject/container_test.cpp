/*
 * Checks that the container builds objects with their dependencies and drives them through their
 * lifetime. An installer binds the types, after which the container constructs them and calls
 * Initialize, Tick and Dispose on those that have these roles. The services write each call into a
 * shared diary, so its text records the exact order. Components in scenes loaded later are
 * supplied through Construct before they awake.
 */
#include "engine/inject/container.h"

#include "engine/inject/installer.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

struct IDiary {
    virtual ~IDiary() = default;
    virtual void Note(std::string_view entry) = 0;
};

struct Diary : Object, IDiary {
    void Note(std::string_view entry) override { text += fmt::format("{} ", entry); }

    std::string text;
};

// The letter makes each instantiation a separate type to bind and also marks its entries in the
// diary.
template <char name>
struct Service : Object, IInitializable, ITickable, IDisposable {
    Service(IDiary& given, SignalBus&) : diary(given) { Note("new"); }

    void Note(std::string_view what) { diary.Note(fmt::format("{}.{}", name, what)); }
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }

    IDiary& diary;
};

class BaseReader : public Component {
public:
    CLASS_FIELDS(BaseReader, Component);
    void Construct(IDiary& diary) { diary.Note("base"); }
};

class Subscriber : public BaseReader {
public:
    CLASS_FIELDS(Subscriber, BaseReader);
    // Hides the base class's Construct in C++, yet the container calls both, the base first, as
    // the diary shows.
    void Construct(IDiary& diary, SignalBus&) {
        _diary = diary;
        _diary->Note("derived");
    }

private:
    void Awake() override { _diary->Note("awake"); }

    Ref<IDiary> _diary;
};

class TestInstaller : public Installer {
public:
    CLASS_FIELDS(TestInstaller, Installer);

private:
    void InstallBindings() override {
        // Dependencies may be bound after the types that need them: the services come before the
        // Diary, as nothing is built until all bindings are in.
        GetContainer().Bind<SignalBus>();
        GetContainer().Bind<Service<'a'>>();
        GetContainer().Bind<Service<'b'>>().NonLazy();
        GetContainer().Bind<Diary, IDiary>();
    }
};

class ContainerTest : public EngineTest {
protected:
    void Register() override { RegisterComponents<Subscriber, TestInstaller>(); }

    // Empties the diary as it reads it, so each check sees only what happened since the last one.
    static std::string TakeDiary() {
        return std::exchange(Installer::GetContainer().Resolve<Diary>().text, "");
    }
};

TEST_F(ContainerTest, RunsTheRolesInBindingOrderAndSuppliesLaterScenes) {
    const Ref<GameObject> root = GameObject::Create("Root");
    root->AddComponent<TestInstaller>();
    Step();
    // NonLazy has b built first, and a follows when its roles are needed. Initialize and Tick
    // still keep the binding order, a before b.
    EXPECT_EQ(TakeDiary(), "b.new a.new a.init b.init a.tick b.tick ");

    WriteAsset(
        "Scenes/Next.json",
        R"({"children": [{"components": {"Subscriber": {}}}, {"components": {"TestInstaller": {}}}]})");
    // The next scene brings an installer of its own, but no service is built again and one
    // installer remains.
    SceneManager::LoadSceneAsync("Next");
    Step(2);
    EXPECT_EQ(TakeDiary(), "a.tick b.tick base derived awake a.tick b.tick ");
    EXPECT_EQ(FindObjectsOfType<TestInstaller>().size(), 1u);

    Destroy(root);
    Step(2);
    // Both services tick once more before the installer's removal takes effect, then are disposed
    // of in binding order.
    EXPECT_EQ(TakeDiary(), "a.tick b.tick a.dispose b.dispose ");
}

// Declared ahead so that each of the two can require the other, which makes a cycle.
struct Egg;
struct Hen : Object {
    explicit Hen(Egg&) {}
};
struct Egg : Object {
    explicit Egg(Hen&) {}
};

TEST_F(ContainerTest, NamesWhatItCannotResolve) {
    using testing::HasSubstr, testing::ThrowsMessage;
    Container container;
    container.Bind<Hen>();
    // Hen is bound but its argument is not, so the message names the missing Egg. Binding Egg
    // closes the circle, and the error changes to the dependency on itself.
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("bound as Egg")));
    container.Bind<Egg>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Hen depends on itself")));
}

TEST_F(ContainerTest, SignalsMustBeDeclaredButNeedNoListener) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(1), std::logic_error);
    bus.DeclareSignal<int>();
    bus.Fire(1);

    int sum = 0;
    // Kept in a variable because Unsubscribe must be given the same Action; converting the lambda
    // again would make a different one. The sum stays at 2, as the 4 is fired after unsubscribing.
    const Action<const int&> add = [&](int signal) { sum += signal; };
    bus.Subscribe<int>(add);
    bus.Fire(2);
    bus.Unsubscribe<int>(add);
    bus.Fire(4);
    EXPECT_EQ(sum, 2);
}

} // namespace
} // namespace Engine
