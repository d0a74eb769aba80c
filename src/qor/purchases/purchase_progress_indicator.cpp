/*
 * Drives a please-wait panel from the billing events: the start of a purchase or restore raises
 * it, and a success, a failure or a restore's result takes it down. The handlers share one panel
 * reference in the static `State`, so repeated or unmatched calls of `Show` and `Hide` do no harm.
 * A failure without a network puts a panel about the connection in its place, which the player can
 * dismiss.
 */
#include "qor/purchases/purchase_progress_indicator.h"

#include "engine/device/application.h"
#include "qor/core/awake_static.h"
#include "qor/gui/wait_allow_internet.h"
#include "qor/gui/warning_panel.h"
#include "qor/purchases/billing_manager_base.h"

namespace Qor::IAP {
namespace {

constexpr float patienceSeconds = 20;

struct State {
    Ref<WarningPanel> panel;
};

void OnPreparation(const ProductProperties& row) {
    // Buying an owned product again is answered by a success that is not announced, which would
    // leave the panel up until it gives up.
    if (row.type == ProductType::Consumable || !BillingManagerBase::IsProductPurchased(row.product))
        PurchaseProgressIndicator::Show();
}

void OnFailure() {
    // This must come first: it closes the waiting panel while `panel` still refers to it, before
    // the assignment below overwrites the reference.
    PurchaseProgressIndicator::Hide();
    if (Application::InternetReachability() != NetworkReachability::NotReachable) return;

    Static<State>().panel =
        WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true)
            .SetEndlessProgress(true)
            .OnAccept(&PurchaseProgressIndicator::Hide, false)
            .OnFadeClick(&PurchaseProgressIndicator::Hide, false);
}

} // namespace

void PurchaseProgressIndicator::StaticAwake() {
    AwakeStatic::Done(typeid(PurchaseProgressIndicator));
    if (!Application::IsEditor() && !Application::IsMobilePlatform()) return;

    BillingManagerBase::OnPreparationProductsRestore() += &Show;
    BillingManagerBase::OnPreparationPurchase() += &OnPreparation;
    BillingManagerBase::OnPurchaseSucceded() += [](const ProductProperties&) { Hide(); };
    BillingManagerBase::OnPurchaseFailure() += &OnFailure;
    BillingManagerBase::OnResultProductsRestore() += [](bool) { Hide(); };
}

void PurchaseProgressIndicator::Show() {
    Ref<WarningPanel>& panel = Static<State>().panel;
    // A panel that is already up is kept, so a repeated call neither stacks a second one nor
    // renews the 20 seconds.
    if (!panel) panel = WarningPanel::ShowPleaseWait(true, true).HideMessage(patienceSeconds);
}

void PurchaseProgressIndicator::Hide() {
    // The reference is emptied before the panel is told to hide, so a call that comes back here
    // meanwhile finds null and does nothing.
    if (const auto panel = std::exchange(Static<State>().panel, nullptr)) panel->HideMessage();
}

} // namespace Qor::IAP
