/*
 * Turns two store notations for a period into a unit and a number, and converts the result to
 * months. Both parsing constructors find the unit through `UnitOf`; input they can't read leaves
 * it at `NotAvailable`, which `totalMonth` answers with -1.
 */
#include "qor/purchases/subscription_period.h"

#include <algorithm>
#include <climits>

#include "engine/core/strings.h"

namespace Qor::IAP {
namespace {

using Unit = SubscriptionPeriod::Unit;

/// `codes` has one character for each unit, the shortest first.
Unit UnitOf(char code, std::string_view codes) {
    // The order must match the strings passed as `codes`, not the enum, where Month comes before
    // Week. For example, '2' in "0123" has index 2 and gives Month.
    constexpr Unit units[] = {Unit::Day, Unit::Week, Unit::Month, Unit::Year};
    const size_t index = codes.find(code);
    return index == std::string_view::npos ? Unit::NotAvailable : units[index];
}

} // namespace

SubscriptionPeriod::SubscriptionPeriod(std::string_view period) {
    size_t digitsStart = 0;
    for (size_t i = 0; i < period.size(); ++i) {
        if (period[i] >= '0' && period[i] <= '9') continue;
        const Unit found = UnitOf(period[i], "DWMY");
        // In "P3M", `P` is no unit, so the digits start after it; at `M` the slice is "3", which
        // gives 3 months.
        const auto count = ParseNumber<int>(period.substr(digitsStart, i - digitsStart));
        if (found != Unit::NotAvailable && count) {
            *this = {found, *count};
            return;
        }
        digitsStart = i + 1;
    }
}

SubscriptionPeriod::SubscriptionPeriod(std::string_view unitCode, int number) : number(number) {
    // With a negative number or a code that is not one character long, the unit stays
    // `NotAvailable`.
    if (number >= 0 && unitCode.size() == 1) unit = UnitOf(unitCode[0], "0123");
}

int SubscriptionPeriod::totalMonth() const {
    switch (unit) {
        case Unit::Month: return number;
        // The clamp keeps the product within an int: the largest number let through is 178956970,
        // which gives 2147483640.
        case Unit::Year: return 12 * std::clamp(number, INT_MIN / 12, INT_MAX / 12);
        case Unit::NotAvailable: return -1;
        default: return 0;
    }
}

} // namespace Qor::IAP
