/*
 * Turns the time since the last stamp into coins, holds them as pending in the progress, and pays
 * them out. Initialize works out the sum, adds it to what is still unclaimed and starts the wait
 * for an advert. It has to run before Tick, which overwrites the stamp every few seconds and would
 * wipe out the time away. ClaimEarnings pays a share and clears the pending coins, while
 * ClaimAdsEarnings adds the remainder through the advert's callback.
 */
#include "game/economy/offline_earning_service.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/facades/billing_manager.h"
#include "game/toolbox/saturating.h"
#include "qor/ads/ads_manager.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

// Whole-number division rounds down: 57 coins give 5, and fewer than 10 give 0.
int FreeShare(int coins) {
    return BillingManager::IsProductPurchased(Products::SKU_AUTO_COLLECT) ? coins : coins / 10;
}

float SumEarnings(const std::vector<Ref<ItemConfig>>& pets, int seconds) {
    float sum = 0;
    for (const Ref<ItemConfig>& pet : pets) {
        if (!pet) continue;
        const int perSecond = pet->PetProperties.CoinPerSecond;
        // Multiplied in 64 bits: 86400 seconds at 50000 a second is 4,320,000,000, more than a
        // 32-bit int holds.
        const auto earned = static_cast<float>(std::int64_t{seconds} * perSecond);
        sum += earned;
        Log::Info("   > {0}: {1}/сек × {2}с = {3}", pet->Id, Format::Fixed(perSecond, 2), seconds,
                  Format::Fixed(earned, 2));
    }
    return sum;
}

} // namespace

OfflineEarningService::OfflineEarningService(IPlayerProgressService& playerProgressService,
                                             IGardenCellService& gardenCellService,
                                             ISaveLoadService& saveLoadService,
                                             IWindowService& windowService,
                                             IInventoryService& inventoryService)
    : _playerProgressService(playerProgressService),
      _gardenCellService(gardenCellService),
      _saveLoadService(saveLoadService),
      _windowService(windowService),
      _inventoryService(inventoryService) {}

void OfflineEarningService::Initialize() {
    // With no stamp yet the count starts now, so the time away comes out as about 0 instead of
    // reaching back to 1970.
    if (Saved().LastSaveTime == 0) Saved().LastSaveTime = Clock::UnixSeconds();
    CalculateEarnings();
    // Tests the pending total, not the latest gain, so coins left unclaimed by an earlier run are
    // offered again.
    if (GetCountCoins() > 0) ShowWindowWhenAdReady();
}

void OfflineEarningService::Tick() {
    _timer += Time::DeltaTime();
    if (_timer < SAVE_INTERVAL) return;

    _timer = 0;
    Saved().LastSaveTime = Clock::UnixSeconds();
    _saveLoadService.SaveProgress();
}

void OfflineEarningService::ClaimAdsEarnings() {
    const int coins = GetCountCoins();
    if (coins <= 0) return;

    // The rest is fixed now, because a claim sets the pending coins to 0. Of 57 coins, 5 are the
    // free share and 52 the rest, whichever of the callback and the window claims first.
    const auto payRest = [this, rest = coins - FreeShare(coins)] {
        ClaimEarnings(); // Does nothing when hiding the window has claimed the free share.
        if (rest > 0) _inventoryService.AddItem(coinId, rest);
    };
    AdsManager::ShowRewardedAd({this, payRest}, nullptr);
    _windowService.HideWindow(UIId::Window_OfflineEarnings);
}

void OfflineEarningService::ClaimEarnings() {
    if (GetCountCoins() <= 0) return;

    // Cleared first, so that no save ever holds the coins both as paid and as pending.
    const int coins = std::exchange(Saved().PendingCoins, 0);
    _inventoryService.AddItem(coinId, FreeShare(coins));
    // With a share of 0 AddItem refuses and does not save, so this save is what records the
    // cleared pending coins.
    _saveLoadService.SaveProgress();
}

OfflineEarningData& OfflineEarningService::Saved() const {
    return *_playerProgressService.Progress().OfflineEarningData;
}

void OfflineEarningService::CalculateEarnings() {
    const std::int64_t now = Clock::UnixSeconds();
    const std::int64_t away = SaturatingSubtract(now, Saved().LastSaveTime);
    if (away <= 0) {
        Log::Info(
            "[OfflineEarningService] Нет прошедшего времени — оффлайн заработок не рассчитан.");
        return;
    }
    const std::vector<Ref<ItemConfig>> pets = _gardenCellService.GetAllPets();
    if (pets.empty()) {
        Log::Info("[OfflineEarningService] Питомцы отсутствуют — доход не рассчитан.");
        return;
    }

    // With MaxMinutes at 120 the cap is 7200, so 10000 seconds away count as 7200. Two pets at 5
    // and 2 a second then earn 50400.
    const int cap = std::max(FloorToInt(Saved().MaxMinutes * 60), 0);
    const auto seconds = static_cast<int>(std::min<std::int64_t>(away, cap));
    Log::Info("[OfflineEarningService] Начало расчёта оффлайн заработка:");
    Log::Info("— Прошло времени: {0} сек ({1} мин)", seconds, Format::Fixed(seconds / 60.0, 1));
    Log::Info("— Количество питомцев: {0}", pets.size());

    const float sum = SumEarnings(pets, seconds);
    const int total = FloorToInt(sum);
    const int pending = SaturatingAdd(std::max(GetCountCoins(), 0), total);
    Log::Info("[OfflineEarningService] Общая сумма: {0} → округлено до {1}", Format::Fixed(sum, 2),
              total);
    Log::Info("[OfflineEarningService] Предыдущие накопления: {0} → теперь: {1}", GetCountCoins(),
              pending);
    // Coins and stamp change together, so no save holds the new coins beside the old stamp, which
    // would pay for the same time twice.
    Saved().PendingCoins = pending;
    Saved().LastSaveTime = now;
}

Task<> OfflineEarningService::ShowWindowWhenAdReady() {
    co_await WaitForSecondsRealtime(2);
    // Logged as it begins, and ended by the line after it: offline the wait can last the whole
    // run, and a line a second would push everything else out of the log.
    if (!AdsManager::IsAdReady(AdType::Rewarded))
        Log::Info("[OfflineEarningService] Реклама ещё не готова, жду... {0} сек.", 1);
    while (!AdsManager::IsAdReady(AdType::Rewarded)) co_await WaitForSecondsRealtime(1);
    Log::Info("[OfflineEarningService] Реклама готова. Показываю окно оффлайн заработка.");
    co_await _windowService.CreateWindow(UIId::Window_OfflineEarnings);
}

} // namespace Game::Scripts::Infrastructure::Service
