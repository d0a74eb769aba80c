/*
 * Gathers a pet's income and pays it into the inventory, on touch or by timer. Initialize has to
 * come first, because Update and CanCollect refuse until it has set the active flag. Accrue fills
 * the purse and Collect empties it, both through Store, which keeps the shown total equal to the
 * count.
 */
#include "game/garden/coin_generator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::GardenEntity {
namespace {

constexpr float autoCollectSeconds = 5.5f;
constexpr float cooldownSeconds = 0.5f;

} // namespace

void CoinGenerator::Construct(IPlayerProgressService& playerProgressService,
                              IInventoryService& inventoryService) {
    _playerProgressService = playerProgressService;
    _inventoryService = inventoryService;
}

void CoinGenerator::Initialize(int perSecond, Transform& petTransform) {
    _perSecond = perSecond;
    _isActive = true;
    _timer = _autoTimer = _collectCooldown = 0;
    baseCanvas->GetGameObject().SetActive(true);
    baseCanvas->Initialize(petTransform);
    perSecondText->SetText(fmt::format("${0}/sec", perSecond));
    Store(0);
}

void CoinGenerator::OnTriggerEnter(Collider& other) {
    if (CanCollect() && other.GetComponent<Character>()) Collect();
}

void CoinGenerator::Update() {
    if (!_isActive) return;
    const float seconds = Time::DeltaTime();
    _timer += seconds;
    _autoTimer += seconds;
    _collectCooldown -= seconds;

    if (_timer >= 1) Accrue();
    if (_autoTimer >= autoCollectSeconds) {
        // Reset even if nothing is collected, so the next try comes a full interval later.
        _autoTimer = 0;
        if (CanCollect() && _playerProgressService->Progress().GameData->AutoCollected) Collect();
    }
}

void CoinGenerator::Accrue() {
    const float whole = std::floor(_timer);
    // The fraction stays for the next round: at 2.3 seconds and 5 coins per second, 10 coins are
    // added and 0.3 seconds remain.
    _timer -= whole;
    // A double holds the sum exactly, and the conversion stops at the largest int.
    Store(FloorToInt(_storedCoins + static_cast<double>(_perSecond) * whole));
}

void CoinGenerator::Store(int coins) {
    _storedCoins = coins;
    totalText->SetText(std::to_string(coins));
}

void CoinGenerator::Collect() {
    Log::Info("Collecting coins");
    _collectCooldown = cooldownSeconds;
    SoundsController::PlaySound("SFX_take_money");
    // Has to come before Store(0), which clears the amount.
    _inventoryService->AddItem(coinId, _storedCoins);
    Store(0);
    cash->Play();
}

} // namespace Game::Scripts::GardenEntity
