/*
 * Makes the purchase components known to scenes and ties the purchase start-ups to runtime phases.
 * The removal of ads after a purchase is hooked in before the first scene, while the indicator and
 * attribution wait until after it.
 */
#include "qor/purchases/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "qor/purchases/attribution_provider.h"
#include "qor/purchases/billing_manager_base.h"
#include "qor/purchases/purchase_buttons.h"
#include "qor/purchases/purchase_progress_indicator.h"
#include "qor/purchases/restore_purchase_button.h"

namespace Qor {

void RegisterPurchases() {
    RegisterComponents<IAPPriceText, InAppPurchaseButton, PurchaseAdsButton,
                       RestorePurchaseButton>();
    Runtime::On(Phase::BeforeFirstScene) += &BillingManagerBase::RemoveAdsIfPurchased;
    Runtime::On(Phase::AfterFirstScene) += &PurchaseProgressIndicator::StaticAwake;
    Runtime::On(Phase::AfterFirstScene) += &AttributionProvider::Init;
}

} // namespace Qor
