/*
 * Shows the coins earned offline and claims them from the service when the window is hidden, while
 * the button asks the service for the advert's claim instead.
 */
#include "game/windows/offline_earnings_window.h"

#include "game/facades/billing_manager.h"

namespace Game::Scripts::UI::Window {

void OfflineEarningsWindow::Hide() {
    BaseWindow::Hide();
    _offlineEarningService->ClaimEarnings();
}

void OfflineEarningsWindow::Awake() {
    BaseWindow::Awake();
    button->onClick += {this, &OfflineEarningsWindow::Click};
}

void OfflineEarningsWindow::Start() {
    const bool paysInFull = BillingManager::IsProductPurchased(Products::SKU_AUTO_COLLECT);
    if (paysInFull) button->GetGameObject().SetActive(false);

    const int coins = _offlineEarningService->GetCountCoins();
    // The division drops the remainder: 57 coins are shown as 5, and fewer than 10 as 0.
    coinText->SetText(std::to_string(paysInFull ? coins : coins / 10));
}

} // namespace Game::Scripts::UI::Window
