#include "qor/core/awake_static.h"

#include "qor/core/settings.h"

namespace Qor {

bool AwakeStatic::enabled() {
    return QorSettings::settings().static_awake_initialization;
}

void AwakeStatic::Done(const std::type_info&) {
    if (!enabled()) throw SkipAwakeStatic();
}

} // namespace Qor
