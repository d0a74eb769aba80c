#pragma once

namespace Qor::IAP {

/// Covers the screen while a purchase or a restore runs, for twenty seconds at most.
class PurchaseProgressIndicator {
public:
    static void StaticAwake();
    static void Show();
    static void Hide();
};

} // namespace Qor::IAP
