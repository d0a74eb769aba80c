#pragma once

#include "engine/ui/text/text.h"
#include "game/offers/ad_break_service.h"

namespace Game::Scripts::UI::Overlay {

/// Announces an advert, counts down from three and asks for it. A countdown that is cut short by
/// hiding the overlay asks for nothing.
class AdBreakOverlay final : public BaseWindow {
public:
    CLASS_FIELDS(AdBreakOverlay, BaseWindow, panel, adsText, counterText);

    void Construct(IAdBreakService& adBreakService) { _adBreakService = adBreakService; }

    void Show() override;
    void PlayIntro();
    void PlayCountdown();

private:
    void OnDisable() override { _sequence.Kill(); }
    void ShowDigit(int digit);

    Ref<RectTransform> panel;
    Ref<Text> adsText, counterText;

    Ref<IAdBreakService> _adBreakService;
    Sequence _sequence;
};

} // namespace Game::Scripts::UI::Overlay
