/*
 * Queues scene loads and unloads as jobs and finishes at most one in each call of AdvanceLoads,
 * which keeps them in the order asked for. The queue, the container and both events sit in one
 * shared State, while World keeps the scenes. LoadFirstScene passes the queue by and loads at
 * once. Object lookup by path works on whatever scenes World holds at that moment.
 */
#include "engine/scene/scene_manager.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/inject/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Where a load holds while it may not activate its scene.
constexpr float readyProgress = 0.9f;

/// A load when it has a `source`, and else an unload.
struct Job {
    AsyncOperation operation = AsyncOperation::Begin();
    Ref<Template> source;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> unloaded;
};

struct State {
    std::deque<Job> jobs;
    Ref<Container> container;
    Event<const std::string&, const std::string&> activeSceneChanged;
    Event<Scene&, LoadSceneMode> sceneLoaded;
};

std::string ScenePath(std::string_view name) {
    return fmt::format("Scenes/{}", name);
}

// Resources::Load is silent about a missing file and logs a broken one itself, so only the missing
// case is logged here.
Ref<Template> LoadSource(std::string_view name) {
    if (!SceneManager::CanLoadScene(name)) Log::Error("There is no scene \"{}\".", name);
    return Resources::Load<Template>(ScenePath(name));
}

void Load(const Template& source, LoadSceneMode mode) {
    World& world = World::Get();
    // Copied, because the scene that owns the name may be destroyed before the event is raised.
    const std::string former = world.ActiveScene().Name();
    // Taken before NewScene, so that the new scene is not among those to destroy.
    const std::vector<Ref<Scene>> replaced = world.LoadedScenes();
    Scene& scene = world.NewScene(source.Name());
    if (mode == LoadSceneMode::Single) {
        for (const Ref<Scene>& each : replaced) world.DestroyScene(*each);
        world.SetActiveScene(scene);
    }

    State& state = Static<State>();
    InstantiateScene(source, scene, state.container.Get());
    // Raised even when both names are equal: reloading "A" over itself gives "A" and "A", since
    // the scene object is a new one.
    if (mode == LoadSceneMode::Single) state.activeSceneChanged(former, scene.Name());
    state.sceneLoaded(scene, mode);
}

void Unload(Scene& scene) {
    World& world = World::Get();
    // Both facts are read before DestroyScene, after which `scene` may no longer be used.
    const bool wasActive = &scene == &world.ActiveScene();
    const std::string name = scene.Name();
    world.DestroyScene(scene);
    if (wasActive) Static<State>().activeSceneChanged(name, world.ActiveScene().Name());
}

/// True when the names, read from the last, are those of the object and of some above it.
bool Matches(const Transform& transform, std::span<const std::string_view> names) {
    if (transform.Name() != names.back()) return false;
    names = names.first(names.size() - 1);
    // Names that do not match are skipped, so a path may leave out levels. For "Window/Close", an
    // object Close below Panel below Window matches: Close is taken first, Panel is passed over,
    // and Window uses up the last name.
    for (const Transform* above = transform.Parent(); above && !names.empty();
         above = above->Parent()) {
        if (above->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

} // namespace

Scene& SceneManager::GetActiveScene() {
    return World::Get().ActiveScene();
}

void SceneManager::SetActiveScene(Scene& scene) {
    const Scene& former = GetActiveScene();
    World::Get().SetActiveScene(scene);
    // Compares the scenes and not their names, so a switch between two scenes of one name is still
    // reported.
    if (&former != &scene) OnActiveSceneChanged()(former.Name(), scene.Name());
}

Ref<Scene> SceneManager::GetSceneByName(std::string_view name) {
    for (const Ref<Scene>& scene : World::Get().LoadedScenes()) {
        if (scene->Name() == name) return scene;
    }
    return {};
}

Event<const std::string&, const std::string&>& SceneManager::OnActiveSceneChanged() {
    return Static<State>().activeSceneChanged;
}

Event<Scene&, LoadSceneMode>& SceneManager::OnSceneLoaded() {
    return Static<State>().sceneLoaded;
}

bool SceneManager::CanLoadScene(std::string_view name) {
    // A slash is refused, so only templates directly in "Scenes" count as scenes.
    return name.find('/') == std::string_view::npos && Resources::Exists<Template>(ScenePath(name));
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Ref<Template> source = LoadSource(name);
    // A name such as "A/B" can still find a template in a folder below "Scenes", so CanLoadScene
    // is asked again to turn it down.
    if (!source || !CanLoadScene(name)) return {};
    return Static<State>().jobs.emplace_back(Job{.source = source, .mode = mode}).operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    const Ref<Scene> scene = GetSceneByName(name);
    if (!scene) return {};
    return Static<State>().jobs.emplace_back(Job{.unloaded = scene}).operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    return World::Get().NewScene(std::move(name));
}

void SceneManager::SetContainer(Ref<Container> container) {
    Static<State>().container = container;
}

std::vector<Ref<GameObject>> SceneManager::RootObjects() {
    return World::Get().RootObjects();
}

void SceneManager::LoadFirstScene() {
    const std::string& name = Runtime::GetSettings().firstScene;
    if (name.empty()) return;
    if (const Ref<Template> source = LoadSource(name)) Load(*source, LoadSceneMode::Single);
}

void SceneManager::AdvanceLoads() {
    std::deque<Job>& jobs = Static<State>().jobs;
    if (jobs.empty()) return;

    // A copy, since the entry is popped before its work is done. Event handlers can then queue
    // further jobs without meeting this one at the front.
    const Job job = jobs.front();
    // The first call only raises the progress to 0.9; the work waits for a later call, which gives
    // the caller time to forbid activation.
    if (job.operation.Progress() < readyProgress) return job.operation.SetProgress(readyProgress);
    // A load that is held back also holds back every job behind it. Unloads do not ask for
    // permission.
    if (job.source && !job.operation.IsSceneActivationAllowed()) return;

    jobs.pop_front();
    if (job.source) Load(*job.source, job.mode);
    // When the reference no longer names a scene there is nothing to unload, and the job still
    // completes.
    if (job.unloaded) Unload(*job.unloaded);
    job.operation.Complete();
}

Ref<GameObject> FindObject(std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (Matches(*transform, names)) return transform->GetGameObject();
    }
    return {};
}

} // namespace Engine
