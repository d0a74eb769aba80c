#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "engine/device/device.h"
#include "qor/localization/languages.h"

namespace Qor {

/// Where language tables or content bundles are found: among the resources or on a server.
struct PathInfo {
    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
    static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
    static constexpr std::string_view android_unified = "Android";
    static constexpr std::string_view ios_unified = "iOS";
    static constexpr std::string_view separator = "/";
    /// As a prefix, it stands for the settings' `global_bundle_storage_path`.
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

    std::string prefix; ///< The root, with its own trailing separator.
    std::string postfix;
    RECORD_FIELDS(prefix, postfix);

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix);
    /// The flag is a true `bool`, so that a second text is never taken for it.
    template <std::same_as<bool> Flag = bool>
    explicit PathInfo(std::string postfix, Flag unique = true) : postfix(std::move(postfix)) {
        SetUnique(unique);
    }

    bool operator==(const PathInfo&) const = default;

    /// The full path for the running platform and the settings' version folder.
    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, std::string_view platform, std::string_view version,
                     bool allow_editor_redirect) const;
    std::string Path(Language lang, std::string_view local_root, std::string_view platform,
                     std::string_view version, bool allow_editor_redirect,
                     bool allow_local_lang) const;
    /// The path with no platform or version folder.
    std::string PathResource(Language lang, bool allow_local_lang = true,
                             bool force_local = false) const;

    /// None for a language that is always stored locally.
    std::optional<std::string> GetRoot(Language lang = Language::None,
                                       bool allow_local_lang = true) const;
    /// For what is stored locally, only the root's last two segments.
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang = true,
                                                  bool force_local = false) const;

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
    bool IsSecureWeb(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const;
    std::string ToString() const;

    static std::string GetPlatformFolderName(Platform platform);
    static std::string GetPlatformFolderName();
    /// Deletes every downloaded version of a bundle but this one. Versions are kept in the
    /// temporary cache, as Bundles/<file name>/<version>.
    static void ClearOtherCachedVersions(const std::string& bundle, const std::string& version);
};

} // namespace Qor

template <>
struct std::hash<Qor::PathInfo> {
    size_t operator()(const Qor::PathInfo& path) const {
        return hash<string>()(path.prefix) * 31 + hash<string>()(path.postfix);
    }
};
