#pragma once

#include <vector>

#include "game/economy/place_cell_service.h"
#include "game/garden/garden_cell.h"

namespace Game::Scripts::InteractionObjects {

/// One plot of the territory: overgrown and for sale, or open with its garden cells.
class PlaceCell final : public Component {
public:
    CLASS_FIELDS(PlaceCell, Component, id, baseCanvas, decorCell, frame, button, buyFrame,
                 greenSprite, redSprite, price, gardenCells);

    void Construct(IPlaceCellService& placeCellService, IInventoryService& inventoryService);

    /// Opens it if the player owns it, and puts up its price if not.
    void Initialize();
    /// Buys it, if the player can.
    void TryUnlock();
    void Unlock();

    /// The outline and the price panel, which only a closed plot has.
    void ShowVisual();
    void HideVisual();
    void UpdatePrice();

private:
    void Awake() override;
    void Start() override;

    /// Throws for a plot that the configuration lacks.
    int Price() const;

    int id = 0;
    Ref<BaseCanvas> baseCanvas;
    Ref<GameObject> decorCell; ///< Shown while it is closed.
    Ref<GameObject> frame;
    Ref<Button> button;
    Ref<Image> buyFrame;
    Ref<Sprite> greenSprite, redSprite;
    Ref<Text> price;
    std::vector<Ref<GardenCell>> gardenCells;

    Ref<IPlaceCellService> _placeCellService;
    Ref<IInventoryService> _inventoryService;
    bool _isUnlock = false;
};

} // namespace Game::Scripts::InteractionObjects
