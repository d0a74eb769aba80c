#pragma once

namespace Qor {

/// Adds the purchase widgets, the please-wait indicator and purchase attribution.
void RegisterPurchases();

} // namespace Qor
