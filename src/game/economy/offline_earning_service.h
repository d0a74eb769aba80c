#pragma once

#include "engine/async/task.h"
#include "engine/inject/roles.h"
#include "game/economy/garden_cell_service.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The coins that the pets earned while the game was closed.
class IOfflineEarningService {
public:
    virtual ~IOfflineEarningService() = default;

    /// Shows a rewarded advert and hides the window, which claims the free share. Watching the
    /// advert to its end pays the rest.
    virtual void ClaimAdsEarnings() = 0;
    /// The coins waiting to be claimed.
    virtual int GetCountCoins() const = 0;
    /// Pays the free share, a tenth (everything with auto-collect), and drops the rest.
    virtual void ClaimEarnings() = 0;
};

/// Works out the earnings at each cold start, and offers them once a rewarded advert is ready.
class OfflineEarningService final : public Object,
                                    public IOfflineEarningService,
                                    public IInitializable,
                                    public ITickable {
public:
    OfflineEarningService(IPlayerProgressService& playerProgressService,
                          IGardenCellService& gardenCellService, ISaveLoadService& saveLoadService,
                          IWindowService& windowService, IInventoryService& inventoryService);

    void Initialize() override;
    void Tick() override;

    void ClaimAdsEarnings() override;
    int GetCountCoins() const override { return Saved().PendingCoins; }
    void ClaimEarnings() override;

private:
    static constexpr float SAVE_INTERVAL = 5;

    OfflineEarningData& Saved() const;
    void CalculateEarnings();
    Task<> ShowWindowWhenAdReady();

    IPlayerProgressService& _playerProgressService;
    IGardenCellService& _gardenCellService;
    ISaveLoadService& _saveLoadService;
    IWindowService& _windowService;
    IInventoryService& _inventoryService;
    float _timer = 0; ///< Seconds since the time stamp was refreshed.
};

} // namespace Game::Scripts::Infrastructure::Service
