#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text/text.h"
#include "game/economy/offline_earning_service.h"

namespace Game::Scripts::UI::Window {

/// Shows the coins that closing it pays, and offers the whole sum for an advert.
class OfflineEarningsWindow final : public BaseWindow {
public:
    CLASS_FIELDS(OfflineEarningsWindow, BaseWindow, button, coinText);

    void Construct(IOfflineEarningService& service) { _offlineEarningService = service; }

    /// Claims the free share, whichever way the window is closed.
    void Hide() override;
    void Click() { _offlineEarningService->ClaimAdsEarnings(); }

private:
    void Awake() override;
    void Start() override;

    Ref<Button> button; ///< Asks for the advert.
    Ref<Text> coinText;

    Ref<IOfflineEarningService> _offlineEarningService;
};

} // namespace Game::Scripts::UI::Window
