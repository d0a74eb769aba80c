#pragma once

#include <stdexcept>
#include <string>

#include "engine/async/task.h"
#include "engine/core/type_name.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::AssetManagement {

/// The one way in which the game makes things from assets. `T` is the component to answer with, or
/// `GameObject`. A task fails when the asset is missing or the copy has no `T`.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// A plain copy, without injection. The task is done at once.
    template <class T>
    Task<Ref<T>> Instantiate(Ref<Template> source, Ref<Transform> parent = {}) {
        co_return Take<T>(*Engine::Instantiate(*source, parent));
    }
    /// The same by resource path. `T` may also be a configuration asset.
    template <class T>
    Task<Ref<T>> Instantiate(std::string path, Ref<Transform> parent = {}) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            const Ref<T> source = Resources::Load<T>(path);
            if (!source) throw std::runtime_error("Не удалось загрузить ресурс по пути: " + path);
            co_return Resources::Create<T>(*source);
        } else {
            co_return Take<T>(*Engine::Instantiate(LoadTemplate(path), parent), path);
        }
    }

    /// A root object of the active scene whose components have their dependencies. Loading by
    /// path takes a frame.
    template <class T>
    Task<Ref<T>> InstantiateContainer(std::string path, Vector3 position, Quaternion rotation) {
        co_await NextFrame();
        co_return Take<T>(Inject(LoadTemplate(path), {{}, position, rotation}), path);
    }
    template <class T>
    Task<Ref<T>> InstantiateContainer(Ref<Template> source, Vector3 position, Quaternion rotation) {
        co_return Take<T>(Inject(*source, {{}, position, rotation}));
    }
    /// The same under `parent`, placed as in the template. It is cancelled when the parent is
    /// destroyed meanwhile.
    template <class T>
    Task<Ref<T>> InstantiateContainer(std::string path, Ref<Transform> parent = {}) {
        co_await NextFrame();
        if (parent.GetHandle().IsStale()) throw OperationCanceled();
        co_return Take<T>(Inject(LoadTemplate(path), {parent}), path);
    }

protected:
    virtual GameObject& Inject(const Template& source, InstantiateOptions options) = 0;

private:
    static const Template& LoadTemplate(const std::string& path);
    [[noreturn]] static void ThrowMissing(const std::type_info& component, const std::string& path);

    template <class T>
    static Ref<T> Take(GameObject& object, const std::string& path = {}) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            const Ref<T> component = object.GetComponent<T>();
            if (!component) ThrowMissing(typeid(T), path);
            return component;
        }
    }
};

class AssetProvider final : public Object, public IAssetProvider {
public:
    explicit AssetProvider(Container& container) : _container(container) {}

private:
    GameObject& Inject(const Template& source, InstantiateOptions options) override;

    Container& _container;
};

} // namespace Game::Scripts::Infrastructure::AssetManagement
