#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text/text.h"
#include "game/economy/egg_service.h"
#include "game/garden/base_canvas.h"
#include "game/garden/garden_entity_base.h"
#include "game/tutorial/tutorial_service.h"

namespace Game::Scripts::GardenEntity {

/// An egg in the world: for sale on the belt, or ripening on a cell. Until it is initialized as
/// one or the other it is a bare model, as in the gardener's hand.
class Egg final : public GardenEntityBase {
public:
    CLASS_FIELDS(Egg, GardenEntityBase, buyCanvas, priceCanvas, buttonBuy, buyFrame, greenSprite,
                 redSprite, nameText, rareText, priceText, gardenCanvas, readyCanvas, buttonOpen,
                 slider, sliderArea, headerText, precentText);

    void Construct(IInventoryService& inventoryService, ITutorialService& tutorialService,
                   IEggService& eggService);

    void InitializeConveyorEgg(const RolledEgg& roll);
    /// `placeTime` is in Unix seconds, so an egg also ripens while the game is closed.
    void InitializeGardenEgg(const ItemConfig& config, std::int64_t placeTime);

    /// The item id of an egg on a cell.
    const std::string& Id() const { return _id; }

    void ClickBuy();
    void ClickOpen();

    Event<Egg&> OnOpenEgg;

private:
    void Awake() override;

    void Show(BaseCanvas& canvas);
    void UpdatePriceFrame();
    Task<> Hatch();
    void ShowProgress(double progress);
    void ShowRipe();

    Ref<BaseCanvas> buyCanvas, priceCanvas;
    Ref<Button> buttonBuy;
    Ref<Image> buyFrame;
    Ref<Sprite> greenSprite, redSprite;
    Ref<Text> nameText, rareText, priceText;

    Ref<BaseCanvas> gardenCanvas, readyCanvas;
    Ref<Button> buttonOpen;
    Ref<Slider> slider;
    Ref<GameObject> sliderArea;
    Ref<Text> headerText, precentText;

    Ref<IInventoryService> _inventoryService;
    Ref<ITutorialService> _tutorialService;
    Ref<IEggService> _eggService;
    RolledEgg _rolledEgg;
    std::string _id;
    double _timer = 0, _duration = 0; ///< Seconds.
};

/// What an egg says with `remaining` seconds to go.
std::string HatchHeader(double remaining);

} // namespace Game::Scripts::GardenEntity
