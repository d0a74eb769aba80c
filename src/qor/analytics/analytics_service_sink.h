#pragma once

#include "qor/analytics/analytics_manager.h"

namespace Qor {

/// Forwards the hub's events to the analytics service, within that service's limits.
class AnalyticsServiceSink {
public:
    /// Both in characters.
    static constexpr size_t param_value_length_limit = 100;
    static constexpr size_t event_param_name_limit = 40;
    static constexpr std::string_view default_field_name = AnalyticsManager::default_field_name;

    static void Subscribe();
    static void Log(const std::string& event, const AnalyticsManager::Fields& fields);

    /// Draws lots on whether screen views are sent from now on: one refresh in so many keeps them.
    static void RefreshCollectScreenViewEvent();
    /// The factor to use unless remote configuration has one.
    static void ReduceScreenViewEventsByFactor(int factor);
};

} // namespace Qor
