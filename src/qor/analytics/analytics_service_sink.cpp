/*
 * Turns the hub's events into calls of the analytics service. Log shortens the event name and
 * passes it to Send, which gives screen views the service's own screen parameters and converts the
 * fields of other events one by one. Whether screen views go out is a flag in static State, drawn
 * by lot on each refresh and kept until the next.
 */
#include "qor/analytics/analytics_service_sink.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "qor/analytics/cut_text.h"
#include "qor/core/json_text.h"
#include "qor/remote/remote_config.h"
#include "sdk/analytics.h"

namespace Qor {
namespace {

using Sink = AnalyticsServiceSink;

/// Its first letter is Cyrillic, as it is on the server.
constexpr const char* samplingKey = "СuttingScreenViewEvent";

struct State {
    int screenViewReduceFactor = 1;
    bool collectScreenView = true;
};

AnalyticsParameter GetParameter(const std::string& key, const Json& value) {
    // A null field is still sent, as the integer 0.
    if (value.IsNull()) return {key, std::int64_t{0}};
    if (value.IsInteger()) return {key, value.AsInteger()};
    if (value.IsNumber()) return {key, value.AsNumber()};
    return {key, std::string(CutText(Trim(Utils::TextOf(value)), Sink::param_value_length_limit))};
}

void SendScreenView(IAnalytics& service, const AnalyticsManager::Fields& fields) {
    if (!Static<State>().collectScreenView) return;
    const Json* name = fields.Find(Sink::default_field_name);
    // Reached when a screen event has fields but no "message". The error leaves Send and ends the
    // call inside the Guard in Log.
    if (!name) throw std::out_of_range("A screen view needs the field \"message\".");

    std::vector<AnalyticsParameter> parameters{
        {IAnalytics::screenClassParameter, "game.scene"},
        {IAnalytics::screenNameParameter, Utils::TextOf(*name)}};
    for (const auto& [key, value] : fields) {
        // The "message" has already gone out as the screen's name.
        if (key != Sink::default_field_name) parameters.push_back(GetParameter(key, value));
    }
    service.LogEvent(IAnalytics::screenViewEvent, parameters);
}

void Send(IAnalytics& service, const std::string& event, const AnalyticsManager::Fields& fields) {
    // A screen event without fields has no name to show and goes out as an ordinary event.
    if (!fields.empty() && event == EnumName(AnalyticsEvents::LogScreen))
        return SendScreenView(service, fields);

    std::vector<AnalyticsParameter> parameters;
    for (const auto& [key, value] : fields) parameters.push_back(GetParameter(key, value));
    service.LogEvent(event, parameters);
}

} // namespace

void AnalyticsServiceSink::Subscribe() {
    Log::Info("[AnalyticsServiceSink] Initialized");
    // Removing first keeps a second call from having each event sent twice.
    AnalyticsManager::OnLogEvent() -= &Log;
    AnalyticsManager::OnLogEvent() += &Log;
    RefreshCollectScreenViewEvent();
    RemoteConfig::Update(&RefreshCollectScreenViewEvent);
}

void AnalyticsServiceSink::Log(const std::string& event, const AnalyticsManager::Fields& fields) {
    const auto& service = IAnalytics::DefaultInstance();
    // Without a service the event is dropped, not kept for later.
    if (!service) return;
    Guard([&] { Send(*service, std::string(CutText(event, event_param_name_limit)), fields); });
}

void AnalyticsServiceSink::RefreshCollectScreenViewEvent() {
    State& state = Static<State>();
    const int factor = RemoteConfig::GetInt(samplingKey, state.screenViewReduceFactor, false);
    // A factor of 1 or less keeps screen views on. With a factor of 4, one draw in four gives 0,
    // and all views until the next refresh share that outcome.
    state.collectScreenView = factor <= 1 || Random::Range(0, factor) == 0;
}

void AnalyticsServiceSink::ReduceScreenViewEventsByFactor(int factor) {
    Static<State>().screenViewReduceFactor = factor;
    RefreshCollectScreenViewEvent();
}

} // namespace Qor
