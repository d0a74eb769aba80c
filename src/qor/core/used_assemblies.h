#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "qor/namespaces.h"

namespace Qor {

/// Finds a module's classes by name, for code that must not depend on that module. Only classes
/// that their module has declared can be found.
class UsedAssemblies {
public:
    static constexpr std::string_view custom = "Game";
    static constexpr std::string_view custom_editor = "Game-Editor";
    static constexpr std::string_view qor_ads_editor = "Qor.ADS-Editor";
    static constexpr std::string_view asset_bundles = "Qor.AssetBundles";
    static constexpr std::string_view asset_bundles_editor = "Qor.AssetBundles-Editor";
    static constexpr std::string_view video = "Qor.VideoModule";

    static void Declare(std::string_view assembly_name, const ObjectType& type);

    static std::vector<ObjectType> TryGetTypes(std::string_view assembly_name);
    /// `type_name` is the class's name, with or without its namespaces.
    static std::optional<ObjectType> TryGetType(std::string_view assembly_name,
                                                std::string_view type_name);
};

} // namespace Qor
