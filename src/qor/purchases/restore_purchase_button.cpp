/*
 * Runs the button that asks billing to restore products, and keeps its label in the player's
 * language. On iOS `Awake` subscribes `ShowLabel` to language changes, and `OnEnable` fills the
 * label whenever the button is enabled. On other platforms `Awake` switches the object off.
 */
#include "qor/purchases/restore_purchase_button.h"

#include "engine/device/application.h"
#include "qor/purchases/billing_manager_base.h"

namespace Qor::IAP {

// The texts are literals, so the returned view stays valid for the whole run. A language without a
// case of its own, English included, gets the default text.
std::string_view RestorePurchaseButton::GetLocalizedLabel(Language language) {
    switch (language) {
        case Language::Belarusian: return "Аднавіць пакупкі";
        case Language::Catalan: return "Restaura les compres";
        case Language::Chinese: return "恢复购买";
        case Language::Danish: return "Genoprette indkøb";
        case Language::French: return "Restaurer les achats";
        case Language::German: return "Einkäufe wiederherstellen";
        case Language::Indonesian: return "Mengembalikan pembelian";
        case Language::Italian: return "Ripristinare gli acquisti";
        case Language::Japanese: return "購入を復元";
        case Language::Korean: return "구매를 복원";
        case Language::Norwegian: return "Gjenopprette kjøp";
        case Language::Polish: return "Przywróć zakupy";
        case Language::Portuguese: return "Restaurar compras";
        case Language::Romanian: return "Restaurați achizițiile";
        case Language::Russian: return "Восстановить покупки";
        case Language::Spanish: return "Restaurar las compras";
        case Language::Swedish: return "Återställa köp";
        case Language::Turkish: return "Satın alma işlemlerini geri yükle";
        case Language::Ukrainian: return "Відновити покупки";
        case Language::Vietnamese: return "Khôi phục mua hàng";
        default: return "Restore purchases";
    }
}

void RestorePurchaseButton::Click(const PointerEventData&) {
    BillingManagerBase::RestoreProducts();
}

void RestorePurchaseButton::Awake() {
    // The early return skips the base set-up and the subscription as well, so a button that is
    // switched off here does not listen for language changes.
    if (Application::Platform() != Platform::iOS) return GetGameObject().SetActive(false);
    PointerClickBase::Awake();
    Languages::OnLangChange() += {this, &RestorePurchaseButton::ShowLabel};
}

void RestorePurchaseButton::ShowLabel(Language language) {
    // `label` may be left unset, in which case there is no text to update and clicks work as
    // before.
    if (label) label->SetText(GetLocalizedLabel(language));
}

} // namespace Qor::IAP
