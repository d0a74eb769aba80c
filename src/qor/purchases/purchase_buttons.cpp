/*
 * Connects buttons and price labels to BillingManagerBase: clicks start purchases, and its events
 * and those of AdsInterop bring the widgets up to date. Visibility is changed by switching the
 * whole game object on or off.
 */
#include "qor/purchases/purchase_buttons.h"

#include "engine/device/application.h"
#include "qor/core/ads_interop.h"
#include "qor/purchases/billing_manager_base.h"

namespace Qor::IAP {

void InAppPurchaseButton::SetProduct(std::string productName) {
    nameProduct = std::move(productName);
    RefreshPrice();
    RefreshProductState();
}

void InAppPurchaseButton::RefreshPrice() {
    if (priceText) priceText->SetText(BillingManagerBase::GetLocalizedPrice(nameProduct));
}

// The advert rule is tested first and hides the button whatever its product. Otherwise ownership
// decides, except for a consumable, which can be bought again and whose visibility is left alone.
void InAppPurchaseButton::RefreshProductState() {
    if (disableOnOffAds && !AdsInterop::AllowAdditionalAd()) {
        GetGameObject().SetActive(false);
    } else if (BillingManagerBase::GetPropertyByName(nameProduct).type != ProductType::Consumable) {
        GetGameObject().SetActive(!BillingManagerBase::IsProductPurchased(nameProduct));
    }
}

void InAppPurchaseButton::Click(const PointerEventData& event) {
    PointerClickHandler::Click(event);
    BillingManagerBase::Purchase(nameProduct);
}

void InAppPurchaseButton::Start() {
    AdsInterop::OnEnabledAdsChanged() += {this, &InAppPurchaseButton::OnEnabledAdsChanged};
    BillingManagerBase::OnStoreInitialized() += {this, &InAppPurchaseButton::RefreshPrice};
    BillingManagerBase::OnPurchaseSucceded() += Handler(&onPurchaseComplete);
    // A withdrawal has no event of its own on the button, so null is passed and only the state is
    // refreshed.
    BillingManagerBase::OnPurchaseCanceled() += Handler(nullptr);
    BillingManagerBase::OnPurchaseFailed() += Handler(&onPurchaseFailed);
    RefreshProductState();
}

Action<const ProductProperties&> InAppPurchaseButton::Handler(const Event<>* event) {
    const auto handle = [this, event](const ProductProperties& row) {
        // The facade's events are raised for all products, so each button filters out the others
        // by name.
        if (row.product != nameProduct) return;
        // The button is brought up to date before its event is raised, so listeners find it
        // already shown or hidden.
        RefreshProductState();
        if (event) (*event)();
    };
    return {this, handle};
}

void InAppPurchaseButton::OnEnabledAdsChanged(AdTypeFlags) {
    if (disableOnOffAds) RefreshProductState();
}

void IAPPriceText::Refresh() {
    // The field is filled in Awake, and without a Text on the object there is nothing to write to.
    if (!_field) return;
    const std::string price = BillingManagerBase::GetLocalizedPrice(product);
    _field->SetText(price.empty() ? defaultValue : price);
}

void IAPPriceText::Awake() {
    _field = GetComponent<Text>();
    if (_field && defaultValue.empty()) defaultValue = _field->GetText();
    BillingManagerBase::OnStoreInitialized() += {this, &IAPPriceText::Refresh};
}

void PurchaseAdsButton::Click(const PointerEventData&) {
    // On other platforms a click does nothing, not even raise a failure.
    if (Application::IsEditor() || Application::IsMobilePlatform())
        BillingManagerBase::Purchase(std::string(ProductProperties::admob_product_name));
}

void PurchaseAdsButton::Start() {
    AdsInterop::OnEnabledAdsChanged() += {this, &PurchaseAdsButton::Refresh};
    Refresh(AdsInterop::enabledAds());
}

// The flags passed in are ignored and AdsInterop is asked instead. The parameter is there to match
// the event's signature.
void PurchaseAdsButton::Refresh(AdTypeFlags) {
    GetGameObject().SetActive(AdsInterop::AllowAdditionalAd());
}

} // namespace Qor::IAP
