/*
 * Runs an egg in one of two roles, depending on the initializer that is called. On the belt it
 * shows its name, rarity and price, and a successful purchase destroys it and completes a tutorial
 * step. On a cell it counts up to its duration and then offers the open button, whose click raises
 * OnOpenEgg and leaves the hatching to the listener.
 */
#include "game/garden/egg.h"

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "game/toolbox/color_provider.h"
#include "game/tutorial/egg_start.h"

namespace Game::Scripts::GardenEntity {
namespace {

/// Nothing for an egg without a time, or with one that the clock has been set back past.
double SecondsSince(std::int64_t placeTime) {
    if (placeTime <= 0) return 0;
    return std::max(TotalSeconds(Clock::SinceUnixEpoch()) - static_cast<double>(placeTime), 0.0);
}

} // namespace

std::string HatchHeader(double remaining) {
    if (remaining <= 0) return "Ready";
    if (remaining < 60) return fmt::format("Hatch through in {0} sec", FloorToInt(remaining));

    // Minutes are rounded up: 61 seconds read as 2 min, and 3541 as 60 min. From an hour on it is
    // hours and minutes, so 5430 seconds become 91 minutes and read 01:31.
    const int minutes = CeilToInt(remaining / 60);
    if (remaining < 3600) return fmt::format("Hatch through in {0} min", minutes);
    return fmt::format("Hatch through in {0:02}:{1:02}", minutes / 60, minutes % 60);
}

void Egg::Construct(IInventoryService& inventoryService, ITutorialService& tutorialService,
                    IEggService& eggService) {
    _inventoryService = inventoryService;
    _tutorialService = tutorialService;
    _eggService = eggService;
}

void Egg::InitializeConveyorEgg(const RolledEgg& roll) {
    Show(*buyCanvas);
    Show(*priceCanvas);
    _rolledEgg = roll;

    nameText->SetText(EnumName(roll.Type));
    if (roll.Rare == Rare::Common) {
        rareText->GetGameObject().SetActive(false);
    } else {
        rareText->SetText(EnumName(roll.Rare));
    }
    rareText->SetColor(ColorProvider::GetColor(roll.Rare));
    priceText->SetText(fmt::format("${0}", roll.Price));
    EnableParticle(roll.Rare);

    _inventoryService->OnAnyItemUpdate() += {this, &Egg::UpdatePriceFrame};
    // The event tells only of later changes, so the frame is set once for what the player has now.
    UpdatePriceFrame();
}

void Egg::InitializeGardenEgg(const ItemConfig& config, std::int64_t placeTime) {
    _id = config.Id;
    Show(*gardenCanvas);
    _duration = config.EggProperties.BaseTimer;
    // Capped, so an egg whose time ran out while the game was closed is ripe at once: with a
    // duration of 600 and 900 seconds passed, the timer starts at 600 and Hatch skips its loop.
    _timer = std::min(SecondsSince(placeTime), _duration);
    EnableParticle(config.EggProperties.Rare);
    Hatch();
}

void Egg::ClickBuy() {
    // It stays until the frame ends, and a second finger must not buy it again meanwhile.
    if (GetGameObject().IsDoomed() || !_eggService->TryBuyEgg(_rolledEgg)) return;
    Destroy(GetGameObject());
    _tutorialService->CompleteStep(EggStart::TutorialId, EggStart::Step_BuyEgg);
}

void Egg::ClickOpen() {
    OnOpenEgg(*this);
    // Hidden after the click, so that the same egg is not opened twice.
    buttonOpen->GetGameObject().SetActive(false);
}

void Egg::Awake() {
    for (const Ref<BaseCanvas>& canvas : {buyCanvas, priceCanvas, gardenCanvas})
        canvas->GetGameObject().SetActive(false);
    buttonBuy->onClick += {this, &Egg::ClickBuy};
    buttonOpen->onClick += {this, &Egg::ClickOpen};
}

void Egg::Show(BaseCanvas& canvas) {
    canvas.GetGameObject().SetActive(true);
    canvas.Initialize(GetTransform());
}

void Egg::UpdatePriceFrame() {
    const bool affordable = _inventoryService->HasItem(coinId, _rolledEgg.Price);
    buyFrame->SetSprite(affordable ? greenSprite : redSprite);
}

Task<> Egg::Hatch() {
    // A duration of 0 skips the loop, which also keeps the division below from dividing by zero.
    while (_timer < _duration) {
        ShowProgress(_timer / _duration);
        co_await NextFrame();
        _timer += Time::DeltaTime();
    }
    ShowRipe();
}

void Egg::ShowProgress(double progress) {
    slider->SetValue(static_cast<float>(progress));
    precentText->SetText(fmt::format("{0}%", RoundToInt(progress * 100)));
    headerText->SetText(HatchHeader(_duration - _timer));
}

void Egg::ShowRipe() {
    // The timer may have overshot the duration, so the bar is set to exactly full; with nothing
    // remaining the header reads "Ready".
    ShowProgress(1);
    buttonOpen->GetGameObject().SetActive(true);
    sliderArea->SetActive(false);
    Show(*readyCanvas);
}

} // namespace Game::Scripts::GardenEntity
