#pragma once

#include <string>

#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/statics.h"
#include "qor/namespaces.h"

namespace Qor {

NAMED_ENUM(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo,
           VersionApplication, Custom = 7, LevelComplete = 10, DownloadFromServer, Notification);

/// The hub that everything logs its analytics events to.
class AnalyticsManager {
public:
    /// Numbers, texts and flags by name, in the order given. An enumeration value goes as its name.
    using Fields = OrderedMap<Json>;

    static void Log(const std::string& event_name, const Fields& fields) {
        OnLogEvent()(event_name, fields);
    }

    static void Log(AnalyticsEvents event_name, const std::string& value) {
        Fields fields;
        if (!value.empty()) fields["message"] = value;
        Log(EnumName(event_name), fields);
    }

    static Event<const std::string&, const Fields&>& OnLogEvent() {
        return Static<Event<const std::string&, const Fields&>>();
    }
};

} // namespace Qor
