#include "qor/core/path_info.h"

#include <filesystem>

#include "engine/core/strings.h"
#include "engine/device/application.h"
#include "qor/core/editor_settings.h"
#include "qor/core/settings.h"

namespace Qor {
namespace {

std::string Folder(std::string_view name) {
    return name.empty() ? "" : std::string(name).append(PathInfo::separator);
}

std::string FileName(Language lang, const std::string& postfix) {
    return lang == Language::None ? postfix : ToLower(EnumName(lang)) + postfix;
}

std::string LastTwoSegments(const std::string& path) {
    const size_t last = path.rfind('/');
    if (last == std::string::npos || last == 0) return path;
    return path.substr(path.rfind('/', last - 1) + 1);
}

} // namespace

PathInfo::PathInfo(std::string prefix, std::string postfix)
    : prefix(std::move(prefix)), postfix(std::move(postfix)) {}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(),
                QorSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version,
                           bool allow_editor_redirect) const {
    return Path(lang, Application::StreamingAssetsPath(), platform, version, allow_editor_redirect,
                true);
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_editor_redirect,
                           bool allow_local_lang) const {
    const std::string file = FileName(lang, postfix);
    const EditorQorSettingsData* editor = EditorQorSettings::settings();
    if (allow_editor_redirect && editor && editor->always_local_url_in_editor) {
        return Folder(editor->path_buffer_bundles) + Folder(platform) + file;
    }
    const std::string root = GetRoot(lang, allow_local_lang).value_or("");
    if (root.empty()) return Folder(local_root) + Folder(platform) + file;
    return root + Folder(platform) + Folder(version) + file;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") +
           FileName(lang, postfix);
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
    return IsUnique() ? prefix : QorSettings::settings().global_bundle_storage_path;
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang,
                                                        bool force_local) const {
    if (prefix.empty()) return std::nullopt;
    const std::string root = *GetRoot(lang, false);
    const bool local = force_local || (allow_local_lang && Languages::IsLocalStorage(lang));
    return local ? LastTwoSegments(root) : root;
}

bool PathInfo::IsSecureWeb(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

bool PathInfo::IsLocal(Language lang, bool allow_local_lang) const {
    return !IsSecureWeb(lang, allow_local_lang);
}

std::string PathInfo::ToString() const {
    return GetRoot().value_or("") + postfix;
}

std::string PathInfo::GetPlatformFolderName(Platform platform) {
    std::string folder;
    switch (platform) {
        case Platform::MacOS: folder = osx_standalone_unified; break;
        case Platform::Editor:
        case Platform::Windows: folder = windows_standalone_unified; break;
        case Platform::iOS: folder = ios_unified; break;
        case Platform::Android: folder = android_unified; break;
        default: folder = EnumName(platform);
    }
    return folder.append(postfix_bundles);
}

std::string PathInfo::GetPlatformFolderName() {
    return GetPlatformFolderName(Application::Platform());
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const std::string& version) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(bundle).filename();
    if (name.empty() || name == "." || name == "..") return;

    std::error_code ignored; // What cannot be dropped now is only a waste of room.
    const fs::path folder = fs::path(Application::TemporaryCachePath()) / postfix_bundles / name;
    for (const fs::directory_entry& cached : fs::directory_iterator(folder, ignored)) {
        if (cached.path().filename() != version) fs::remove_all(cached.path(), ignored);
    }
}

} // namespace Qor
