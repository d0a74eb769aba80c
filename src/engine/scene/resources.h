#pragma once

#include "engine/async/task.h"
#include "engine/scene/asset_store.h"

namespace Engine {

/// Assets by resource path: the path below assets/ without the extension, such as "Prefabs/Egg".
/// Each is loaded once and shared.
namespace Resources {

/// None when the file is missing; also none, with an error logged, when it is broken.
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(AssetStore::Get().Load(path, ObjectType::Of<T>()));
}

/// The same, in the next frame.
template <class T>
Task<Ref<T>> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load<T>(path);
}

template <class T>
bool Exists(std::string_view path) {
    return AssetStore::Get().Find(path, ObjectType::Of<T>()).has_value();
}

/// Every `T` in a folder and the folders below it, in the order of their paths.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : AssetStore::Get().List(folder, ObjectType::Of<T>())) {
        if (const Ref<T> asset = Load<T>(path)) assets.push_back(asset);
    }
    return assets;
}

/// An asset made by code; `Create<T>(*original)` makes a copy. It lives for the rest of the run.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    return static_cast<T&>(
        AssetStore::Get().Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

} // namespace Resources

/// Lets JSON choose `T` with a member "class". Needed only where a field or a load asks for a base
/// class of `T`.
template <class T>
void RegisterAsset() {
    static_assert(std::is_default_constructible_v<T>);
    AssetStore::Get().AddClass(ObjectType::Of<T>());
}

} // namespace Engine
