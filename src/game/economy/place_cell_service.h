#pragma once

#include "game/economy/inventory_service.h"
#include "game/offers/send_analytics_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The territory plots, each of which holds a group of garden cells.
class IPlaceCellService {
public:
    virtual ~IPlaceCellService() = default;

    /// True for a plot that was bought or costs nothing.
    virtual bool IsCellOpen(int id) const = 0;
    /// The plot's price, or null for an unknown plot. Do not keep it: remote values replace it.
    virtual const CellConfig* GetCellConfig(int id) const = 0;
    /// Buys a plot. False when it is unknown, open already or too dear.
    virtual bool TryOpenCell(int id) = 0;
    /// The plots bought so far; free ones do not count.
    virtual int CountOpenCell() const = 0;
    virtual Event<>& OnOpenCell() = 0;
};

class PlaceCellService final : public Object, public IPlaceCellService {
public:
    PlaceCellService(IPlayerProgressService& playerProgressService,
                     ISendAnalyticsService& sendAnalyticsService,
                     IStaticDataService& staticDataService, IInventoryService& inventoryService,
                     ISaveLoadService& saveLoadService);

    bool IsCellOpen(int id) const override;
    const CellConfig* GetCellConfig(int id) const override;
    bool TryOpenCell(int id) override;
    int CountOpenCell() const override { return static_cast<int>(Records().size()); }
    Event<>& OnOpenCell() override { return _onOpenCell; }

private:
    std::vector<PlaceCellData>& Records() const;

    IPlayerProgressService& _playerProgressService;
    ISendAnalyticsService& _sendAnalyticsService;
    IStaticDataService& _staticDataService;
    IInventoryService& _inventoryService;
    ISaveLoadService& _saveLoadService;
    Event<> _onOpenCell;
};

} // namespace Game::Scripts::Infrastructure::Service
