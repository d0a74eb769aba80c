#pragma once

#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/device/application.h"
#include "qor/namespaces.h"

namespace Qor::Utility {

/// The seam to an editor's services. A running game has none, so every call gives the answer
/// that lets its caller go on as in play.
class EditorBridge {
public:
    /// True only under the editor's device profile.
    static bool isEditor() { return Application::IsEditor(); }
    static bool isPlaying() { return true; }

    static bool GetBoolEditorPrefs(std::string_view /*key*/, bool defValue) { return defValue; }
    static int GetIntEditorPrefs(std::string_view /*key*/, int defValue) { return defValue; }

    /// Both answer whether the editor has taken the work over.
    static bool DelayCallIfNotPlaying(const Action<>&) { return false; }
    static bool StartCoroutineIfNotPlaying(Routine&) { return false; }

    /// Whether the user agreed.
    static bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/,
                              std::string_view /*ok*/, std::string_view /*cancel*/) {
        return false;
    }

    static Platform GetTargetPlatform() { return Application::Platform(); }
    static std::string GetApplicationBundle(Platform) { return Application::PackageId(); }

    static void SaveAsset(const Object& /*asset*/, std::string_view /*path*/) {}
    template <class T>
    static Ref<T> LoadAssetAtPathOrFindType(std::string_view /*path*/) {
        return nullptr;
    }
    template <class T>
    static Ref<T> TryReplaceScriptLinkInAsset(std::string_view /*path*/,
                                              std::string_view /*scriptInfo*/) {
        return nullptr;
    }
};

} // namespace Qor::Utility

namespace Qor::Utils {

inline bool isEditor() {
    return EditorBridge::isEditor();
}
inline Platform GetTargetPlatform() {
    return EditorBridge::GetTargetPlatform();
}
inline std::string GetApplicationBundle(Platform platform) {
    return EditorBridge::GetApplicationBundle(platform);
}

} // namespace Qor::Utils
