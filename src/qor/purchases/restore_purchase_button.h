#pragma once

#include "engine/ui/text/text.h"
#include "qor/gui/click_handlers.h"
#include "qor/localization/languages.h"

namespace Qor::IAP {

/// Asks the store for the player's earlier purchases. Only iOS needs it, so it hides elsewhere.
class RestorePurchaseButton : public PointerClickBase {
public:
    Ref<Text> label;
    CLASS_FIELDS(RestorePurchaseButton, PointerClickBase, label);

    static std::string_view GetLocalizedLabel(Language language);
    void Click(const PointerEventData&) override;

protected:
    void Awake() override;
    void OnEnable() override { ShowLabel(Languages::GetLanguage()); }

private:
    void ShowLabel(Language language);
};

} // namespace Qor::IAP
