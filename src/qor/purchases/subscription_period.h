#pragma once

#include <string_view>

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor::IAP {

/// The length of a subscription, or of its trial or introductory price, as a store gives it.
struct SubscriptionPeriod {
    NESTED_ENUM(Unit, Day, Month, Week, Year, NotAvailable);

    Unit unit = Unit::NotAvailable;
    int number = 0;

    SubscriptionPeriod(Unit unit, int number) : unit(unit), number(number) {}
    /// From an ISO 8601 period such as "P3M". Only its first unit counts.
    explicit SubscriptionPeriod(std::string_view period);
    /// From the iOS store's code: "0" to "3" are days, weeks, months and years.
    SubscriptionPeriod(std::string_view unitCode, int number);

    /// 0 for days and weeks, and -1 when there is no period.
    int totalMonth() const;
};

} // namespace Qor::IAP
