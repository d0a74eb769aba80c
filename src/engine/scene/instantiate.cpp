/*
 * Turns templates into live objects without letting component code see a half-built tree.
 * `AddRoot` builds a tree that is still inactive and notes which template entry each component
 * came from. `SetUp` then fills in the fields and calls the injectors, and `Wake` works out
 * activity, which sets off the handlers. References with "@" are sought among the roots added so
 * far, so all roots have to be added before `SetUp`.
 */
#include "engine/scene/instantiate.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Resolves the references of one component: "@…" among the new objects, the rest among assets.
class ObjectReferences final : public AssetReferences {
public:
    ObjectReferences(std::string_view file, Transform& holder, std::span<GameObject* const> roots)
        : AssetReferences(file), _holder(holder), _roots(roots) {}

    Object* Resolve(const Json& json, const ObjectType& type) const override {
        // A wanted asset type goes to the asset lookup even when its text begins with "@".
        if (type.IsAsset() || !json.IsString() || !json.AsString().starts_with('@')) {
            return AssetReferences::Resolve(json, type);
        }
        const std::string& text = json.AsString();
        Transform* target = Follow(std::string_view(text).substr(1));
        if (!target) throw JsonError(fmt::format("no object matches \"{}\"", text));

        GameObject& object = target->GetGameObject();
        // The object itself is tried before its components, and among those the first that fits is
        // taken.
        if (type.accepts(object)) return &object;
        for (const auto& component : object.Components()) {
            if (type.accepts(*component)) return component.get();
        }
        throw JsonError(fmt::format("\"{}\" has no {}", text, TypeName(type.info)));
    }

private:
    Transform* Follow(std::string_view path) const {
        // A bare "@" means the object that holds the component.
        if (path.empty()) return &_holder;
        Transform* found = nullptr;
        for (const std::string_view name : Split(path, '/')) {
            // Only the first name is searched for outwards; each later one is sought from the last
            // match. "@Door/Handle" finds the nearest `Door`, then `Handle` from there.
            found = found ? found->FindByName(name).Get() : FindNearest(name);
            if (!found) break;
        }
        return found;
    }

    /// Looks below the holder, then below each object above it, but never outside the new objects.
    Transform* FindNearest(std::string_view name) const {
        for (Transform* scope = &_holder;; scope = scope->Parent()) {
            if (const Ref<Transform> found = scope->FindByName(name)) return found.Get();
            // Each holder lies in the tree of a new root, so this ends the loop before `Parent`
            // runs out. It also keeps a copy placed under an existing parent from matching that
            // parent's other objects.
            if (std::ranges::count(_roots, &scope->GetGameObject()) > 0) break;
        }
        // The last resort, in the order the roots were added; it lets one root object of a scene
        // refer into the tree of another.
        for (GameObject* root : _roots) {
            if (const Ref<Transform> found = root->GetTransform().FindByName(name))
                return found.Get();
        }
        return nullptr;
    }

    Transform& _holder;
    std::span<GameObject* const> _roots;
};

} // namespace

/// Makes objects in three steps, so that no component wakes before all have what they need.
class Instantiation {
public:
    explicit Instantiation(Scene& scene) : _scene(scene) {}

    GameObject& AddRoot(const TemplateObject& source, Transform* parent) {
        return *_roots.emplace_back(&Build(source, parent));
    }

    void SetUp(Container* container) {
        for (const Made& made : _made) {
            // The sets are read in order, so a later one goes over what an earlier one has set.
            for (const auto& values : made.source->values) SetFields(made, *values);
        }
        // A pass of its own, so that a `Construct` method finds the fields of all new components
        // already read, not just its own.
        for (const Made& made : _made) {
            if (container)
                Guard([&] { made.source->componentClass->inject(*made.component, *container); });
        }
    }

    void Wake() {
        // All roots go in one call, so that every component due to wake does so before the first
        // `OnEnable`, even across roots.
        GameObject::RefreshActivity(_roots);
        for (GameObject* root : _roots) {
            // Activity was not changed through `SetActive`, which would have told the parent, so
            // that is done here.
            if (GameObject* parent = root->ParentObject()) parent->NotifyChildrenChanged();
        }
    }

private:
    struct Made {
        Component* component;
        const TemplateComponent* source;
    };

    GameObject& Build(const TemplateObject& source, Transform* parent) {
        GameObject& object = World::Get().NewObject(source.name, parent, _scene);
        // Written directly, since `SetActive` would refresh activity and could wake components
        // before their fields are set.
        object._activeSelf = source.active;
        object.SetLayer(source.layer);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(source.position);
        transform.SetLocalRotation(source.rotation);
        transform.SetLocalScale(source.scale);

        for (const TemplateComponent& component : source.components) {
            // The object is not yet active in the hierarchy, so adding does not wake the
            // component. The stored pointer leads into the template, which must therefore live
            // until `SetUp` is done.
            _made.push_back({&object.AddComponent(component.componentClass->make()), &component});
        }
        for (const TemplateObject& child : source.children) Build(child, &transform);
        return object;
    }

    void SetFields(const Made& made, const TemplateComponent::Values& values) const {
        const ObjectReferences references(values.file, made.component->GetTransform(), _roots);
        // Caught for each set of values, so a mistake in one does not keep the next set, or the
        // next component, from being read.
        try {
            Within(made.source->key,
                   [&] { FieldList(*made.component).Read(values.fields, references.GetReader()); });
        } catch (const std::exception& error) {
            Log::Error("{}: {}.{}", values.file, made.component->Name(), error.what());
        }
    }

    Scene& _scene;
    std::vector<GameObject*> _roots;
    std::vector<Made> _made;
};

Ref<GameObject> Instantiate(const Template& source, const InstantiateOptions& options) {
    Instantiation instantiation(World::Get().ActiveScene());
    GameObject& object = instantiation.AddRoot(source.Root(), options.parent.Get());
    // Placed before `SetUp` and `Wake`, so that `Construct` and `Awake` already see the requested
    // position and rotation.
    if (options.position) object.GetTransform().SetPosition(*options.position);
    if (options.rotation) object.GetTransform().SetRotation(*options.rotation);
    instantiation.SetUp(options.container);
    instantiation.Wake();
    return object;
}

Ref<GameObject> Instantiate(const Template& source, Ref<Transform> parent) {
    return Instantiate(source, InstantiateOptions{.parent = parent});
}

void InstantiateScene(const Template& source, Scene& scene, Container* container) {
    Instantiation instantiation(scene);
    // The template's root only groups the others here: no object is made for it, and its own
    // components are passed over.
    for (const TemplateObject& root : source.Root().children) instantiation.AddRoot(root, nullptr);
    instantiation.SetUp(container);
    instantiation.Wake();
}

} // namespace Engine
