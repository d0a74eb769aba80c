#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "qor/namespaces.h"

namespace Qor::Utils {

/// This installation's random id, made and saved when it is first asked for.
std::string GetUID();

void SetCurrentTimeToPref(std::string_view prefKey);
/// Whether more than the delay has gone by since `SetCurrentTimeToPref`; `defVal` when no time
/// is stored under the key.
bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal = true);
bool HasTimePassed(std::string_view prefKey, int days, bool defVal = true);

} // namespace Qor::Utils
