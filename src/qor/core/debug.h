#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/enums.h"
#include "engine/core/type_name.h"
#include "qor/namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Qor::Utility {

NAMED_ENUM(QorDebug, Game, ADS, Audio, Analytics, AssetBundles, IAB, SceneLoader, Localization);

/// Logging by channel. Information appears only while its channel is enabled; warnings and errors
/// always do. Any thread may log.
class QorDebugExtensions {
public:
    static bool IsEnabled(QorDebug channel);
    /// Overrides the channel's default for the rest of the run.
    static void SetEnabled(QorDebug channel, bool on);

    static void Log(QorDebug channel, std::string_view message);
    /// Puts the class name of `target` directly in front of the message.
    template <class Target>
    static void Log(QorDebug channel, const Target& target, std::string_view message) {
        if (IsEnabled(channel)) Log(channel, TypeName(typeid(target)).append(message));
    }
    static void Warning(QorDebug channel, std::string_view message);
    static void Error(QorDebug channel, std::string_view message);
    static void Exception(QorDebug channel, std::string_view message, const std::exception& e);

    static std::string GetTag(QorDebug channel);
    static std::string GetColoredTag(std::string_view tag, std::string_view colour);

    static void AddDebugToggleToHiddenMenu(RectTransform& parent);
};

/// One channel with formatting, for a module that logs a lot:
///
///     inline constexpr LogChannel AdsLog{QorDebug::ADS};
///     AdsLog.Log("Loaded {}", kind);
struct LogChannel {
    QorDebug channel;

    template <class... Args>
    void Log(fmt::format_string<const Args&...> format, const Args&... args) const {
        if (!QorDebugExtensions::IsEnabled(channel)) return;
        QorDebugExtensions::Log(channel, fmt::format(format, args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<const Args&...> format, const Args&... args) const {
        QorDebugExtensions::Warning(channel, fmt::format(format, args...));
    }

    template <class... Args>
    void Error(fmt::format_string<const Args&...> format, const Args&... args) const {
        QorDebugExtensions::Error(channel, fmt::format(format, args...));
    }

    /// Runs `call`, and logs what it throws with `message`. False when it threw.
    template <class Call>
    bool Try(std::string_view message, Call&& call) const {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            QorDebugExtensions::Exception(channel, message, e);
            return false;
        }
    }
};

} // namespace Qor::Utility
