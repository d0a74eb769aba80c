#pragma once

#include "engine/inject/roles.h"
#include "game/economy/inventory_service.h"
#include "game/offers/base_offer.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// Told by each offer window when it is shown and hidden.
class IOfferService {
public:
    virtual ~IOfferService() = default;

    virtual void OpenOffer(BaseOffer& offer) = 0;
    virtual void CloseOffer(BaseOffer& offer) = 0;
};

/// Hands out what the player has paid for, whether or not its window is still open, and feeds the
/// shop's analytics while one is.
class OfferService final : public Object, public IOfferService, public IInitializable {
public:
    OfferService(IPlayerProgressService& progressService, ISaveLoadService& saveLoadService,
                 IInventoryService& inventoryService, IWindowService& windowService);

    void Initialize() override;

    void OpenOffer(BaseOffer& offer) override;
    void CloseOffer(BaseOffer& offer) override;

private:
    GameData& Saved() const { return *_progressService.Progress().GameData; }
    void OnPreparationPurchase(const ProductProperties& product);
    void OnPurchaseSucceded(const ProductProperties& product);
    /// False when nothing was owed.
    bool GrantOwed();
    void GrantItems(Products product, int purchases);
    void SaveToDisk();

    IPlayerProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    IInventoryService& _inventoryService;
    IWindowService& _windowService;
    Ref<BaseOffer> _currentOffer;
};

} // namespace Game::Scripts::Infrastructure::Service
