/*
 * Checks analytics events and raises them on one shared event that other code subscribes to. The
 * shorter forms of Log and LogEvent build a field map and end in the Log that takes one, which
 * tests the name's length, prints and checks names in the editor, and raises the event on a phone.
 * Screen views first pass through an event of their own, whose handlers may alter the name. Both
 * events and the game mode live in one static State.
 */
#include "qor/analytics/analytics_manager.h"

#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "qor/analytics/cut_text.h"
#include "qor/core/debug.h"
#include "qor/core/json_text.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {
namespace {

constexpr LogChannel AnalyticsLog{QorDebug::Analytics};

struct State {
    AnalyticsManager::EventHandler logEvent;
    AnalyticsManager::ScreenViewHandler screenViewLog;
    int gameMode = 0;
};

// Rejects a name that holds a space, a colon or a point: "level.1" fails, "level_1" passes.
bool CheckName(const std::string& name) {
    if (name.find_first_of(" :.") == std::string::npos) return true;
    AnalyticsLog.Error(
        "Invalid parameter name: Param names may only contain alphanumeric "
        "characters and underscores '_', and must start with an alphabetic "
        "character.\nName: {}",
        name);
    return false;
}

// Empty pieces are dropped, so "a;;b;" gives just "a" and "b".
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

/// Only digits with at most one point make a number: a sign or an exponent keeps it a text.
Json Typed(std::string_view text) {
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return text;
    // A whole number too big for 32 bits, such as 3000000000, has no point and so stays a text
    // instead of losing digits as a float.
    if (const auto whole = ParseNumber<std::int32_t>(text)) return *whole;
    const auto fraction = ParseNumber<float>(text);
    return fraction && text.find('.') != std::string_view::npos ? Json(*fraction) : Json(text);
}

} // namespace

void AnalyticsManager::Log(const std::string& event_name, const Fields& fields) {
    // The limit counts characters, not bytes: 40 two-byte letters pass, 41 are refused. A long
    // name is not shortened here.
    if (event_name.empty() || CutText(event_name, event_name_limit) != event_name) {
        return AnalyticsLog.Error(
            "Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit);
    }
    if (Application::IsEditor()) {
        AnalyticsLog.Log("{} {}", event_name, ConvertFieldsToString(fields));
        if (!CheckName(event_name) ||
            !std::ranges::all_of(fields, CheckName, &Fields::Entry::first))
            return;
    }
    if (!Application::IsMobilePlatform()) return;
    // A handler's error comes out of the event and keeps the handlers after it from running, so
    // the call is wrapped.
    AnalyticsLog.Try("Log Event", [&] { OnLogEvent()(event_name, fields); });
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
    Fields fields;
    if (!value.empty()) fields[default_field_name] = value;
    Log(event_name, fields);
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& field_name,
                           Json value) {
    Fields fields;
    fields[field_name] = std::move(value);
    Log(event_name, fields);
}

void AnalyticsManager::LogEvent(const std::string& _event, std::string_view _message) {
    Log(_event, ConvertStringToFieldss(_message));
}

void AnalyticsManager::LogStartApplication() {
    Log(AnalyticsEvents::StartApplication, Fields());
}

AnalyticsManager::EventHandler& AnalyticsManager::OnLogEvent() {
    return Static<State>().logEvent;
}

AnalyticsManager::ScreenViewHandler& AnalyticsManager::OnScreenViewLog() {
    return Static<State>().screenViewLog;
}

int& AnalyticsManager::game_mode() {
    return Static<State>().gameMode;
}

void AnalyticsManager::LogScreenView(Scene& scene) {
    std::string name = scene.Name();
    if (name == SceneLoaderBase::none_scene) return;
    // The suffix goes on before the handlers see the name: "Arena" in mode 2 reaches them as
    // "Arena_2".
    if (game_mode() > 0) name += fmt::format("_{}", game_mode());
    AnalyticsLog.Try("OnScreenViewLog", [&] { OnScreenViewLog()(name, scene); });
    if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        if (!text.empty()) text += field_separator;
        text += key + value_separator + Utils::TextOf(value);
    }
    return text;
}

AnalyticsManager::Fields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
    Fields fields;
    for (const std::string_view piece : Pieces(message, field_separator)) {
        const std::vector<std::string_view> parts = Pieces(piece, value_separator);
        // A piece without a colon becomes the "message" and stays a text, even if it is a number:
        // "5;level:7" gives the text "5" and the integer 7. A later lone piece replaces an earlier
        // one.
        if (parts.size() == 1) fields[default_field_name] = parts[0];
        // Parts after the second are ignored, so "time:12:30" stores 12.
        if (parts.size() > 1) fields[parts[0]] = Typed(Trim(parts[1]));
    }
    return fields;
}

} // namespace Qor
