/*
 * Defines the interface through which events are logged, each as a name with a list of typed
 * parameters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "sdk/service.h"

namespace Sdk {

// A default-made parameter holds empty text, the variant's first alternative.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The analytics service. Main thread only.
class IAnalytics : public Service<IAnalytics> {
public:
    static constexpr const char* screenViewEvent = "screen_view";
    static constexpr const char* screenClassParameter = "screen_class";
    static constexpr const char* screenNameParameter = "screen_name";

    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Sdk
