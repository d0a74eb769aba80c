#pragma once

#include <string>

#include "engine/core/enums.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "qor/analytics/atomic_event.h"

namespace Engine {
class Scene;
}

namespace Qor {

NAMED_ENUM(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo,
           VersionApplication, Custom = 7, LevelComplete = 10, DownloadFromServer, Notification);

/// The hub that everything logs its analytics events to, on the main thread. It passes them on only
/// on a phone.
class AnalyticsManager {
public:
    /// Numbers, texts and flags by name, in the order given. An enumeration value goes as its name.
    using Fields = OrderedMap<Json>;
    using EventHandler = AtomicEvent<const std::string&, const Fields&>;
    using ScreenViewHandler = AtomicEvent<std::string&, Scene&>;

    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr size_t event_name_limit = 40; ///< In characters.
    static constexpr std::string_view default_field_name = "message";
    static constexpr std::string_view debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    static void Log(const std::string& event_name, const Fields& fields);
    /// The value, unless it is empty, is the field "message".
    static void Log(const std::string& event_name, const std::string& value);
    static void Log(const std::string& event_name, const std::string& field_name, Json value);
    /// Takes the fields from a text such as "level:5;mode:hard".
    static void LogEvent(const std::string& _event, std::string_view _message);
    static void LogStartApplication();

    template <NamedEnum Event, class... Args>
    static void Log(Event event_name, const Args&... args) {
        Log(EnumName(event_name), args...);
    }
    template <NamedEnum Event>
    static void LogEvent(Event _event, std::string_view _message) {
        LogEvent(EnumName(_event), _message);
    }

    static EventHandler& OnLogEvent();
    /// May rewrite the name of a screen before it is logged, or empty it to have nothing logged.
    static ScreenViewHandler& OnScreenViewLog();
    /// Appended to the names of screens while it is above 0.
    static int& game_mode();
    static void LogScreenView(Scene& scene);

    static std::string ConvertFieldsToString(const Fields& fields);
    /// A key that comes again keeps its last value.
    static Fields ConvertStringToFieldss(std::string_view message);
};

} // namespace Qor
