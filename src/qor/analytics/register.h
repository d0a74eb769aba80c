#pragma once

namespace Qor {

/// Has scene changes logged, and events forwarded to the analytics service.
void RegisterAnalytics();

} // namespace Qor
