#pragma once

#include <string>
#include <string_view>

#include "engine/scene/resources.h"
#include "qor/core/editor_bridge.h"
#include "qor/core/used_assemblies.h"

namespace Qor::Utils {

/// A new asset with its built-in values, which an editor also saves at `path`. With
/// `askCreateAsset`, none when that would replace a file and the user does not agree.
template <class T>
Ref<T> CreateScriptableAsset(std::string_view path, bool askCreateAsset = false) {
    if (isEditor() && askCreateAsset && Resources::Exists<T>(path)) {
        const std::string question = fmt::format(
            "Failed to read current settings. You can create default settings or try again later. "
            "Path: {}",
            path);
        if (!EditorBridge::DisplayDialog("Confirm creation of the settings asset", question,
                                         "Create", "Cancel")) {
            return nullptr;
        }
    }
    const Ref<T> asset = Resources::Create<T>();
    EditorBridge::SaveAsset(*asset, path);
    return asset;
}

/// The same for the class named as "Class, Module"; a plain `T` when that is no kind of `T`.
template <class T>
Ref<T> CreateScriptableAssetWithType(std::string_view path, std::string_view fullTypeName) {
    const size_t comma = std::min(fullTypeName.find(", "), fullTypeName.size());
    const std::string_view module = fullTypeName.substr(std::min(comma + 2, fullTypeName.size()));
    const auto type = UsedAssemblies::TryGetType(module, fullTypeName.substr(0, comma));

    std::unique_ptr<Asset> made = type && type->make ? type->make() : nullptr;
    if (!dynamic_cast<T*>(made.get())) return CreateScriptableAsset<T>(path);
    T& asset = static_cast<T&>(AssetStore::Get().Adopt(std::move(made)));
    EditorBridge::SaveAsset(asset, path);
    return asset;
}

/// The same for a class of the game's own module.
template <class T>
Ref<T> CreateScriptableAsset(std::string_view path, const std::string& typeName) {
    return CreateScriptableAssetWithType<T>(
        path, fmt::format("{}, {}", typeName, UsedAssemblies::custom));
}

template <class T>
Ref<T> TryReplaceScriptLinkInAsset(std::string_view path, std::string_view scriptInfo) {
    return EditorBridge::TryReplaceScriptLinkInAsset<T>(path, scriptInfo);
}

} // namespace Qor::Utils
