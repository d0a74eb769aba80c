#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/device/device.h"
#include "engine/device/system_language.h"

namespace Engine {

/// How the full-screen movie player shows a movie.
struct MovieStyle {
    enum class Scaling { AspectFit, AspectFill };

    Color background = Colors::Black;
    bool showControls = true;
    Scaling scaling = Scaling::AspectFit;
};

/// The running application and the device under it. Main thread only.
class Application {
public:
    static std::string ProductName();
    static std::string PackageId();
    /// Such as "1.0.0".
    static std::string Version();
    static std::string EngineName();
    static std::string EngineVersion();

    static Engine::Platform Platform();
    /// True on Android and iOS.
    static bool IsMobilePlatform();
    static bool IsEditor();
    /// The editor profile is always playing, as every other is.
    static bool IsPlaying() { return true; }
    /// True in the editor, and on a device that says so.
    static bool IsDevelopmentBuild();

    /// `Unknown` for a language outside the engine's list, such as Hindi.
    static Engine::SystemLanguage SystemLanguage();
    /// The English name of the default locale's language. Only Android can tell: throws elsewhere.
    static std::string AndroidLocaleLanguage();

    static NetworkReachability InternetReachability();

    /// Where files that must last are kept. The three folders exist, and end without a slash.
    static std::string PersistentDataPath();
    /// Where files that can be fetched again are kept.
    static std::string TemporaryCachePath();
    /// Where the files shipped with the application are.
    static std::string StreamingAssetsPath();

    /// Hands a link to the browser or the store.
    static void OpenURL(const std::string& url);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// No host has a video decoder: the request is logged and skipped.
    static void PlayFullScreenMovie(const std::string& path, const MovieStyle& style);

    /// Asks the host to quit normally once this frame is over.
    static void Quit();
};

} // namespace Engine
