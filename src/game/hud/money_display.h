#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/economy/inventory_service.h"

namespace Game::Scripts::UI::Main {

/// Shows how many of one item the player has. It counts to each new number, flashes and pops.
class MoneyDisplay final : public Component {
public:
    CLASS_FIELDS(MoneyDisplay, Component, itemConfig, icon, count, gainColor, spendColor,
                 animDuration);

    void Construct(IInventoryService& inventoryService) { _inventoryService = inventoryService; }

    void RefreshImmediate();
    void HandleInventoryUpdate();
    void AnimateValueChange(int oldValue, int newValue);

private:
    void OnEnable() override;
    void OnDisable() override;
    Tween CountUp(int from, int to);
    Tween Tint(Color from, Color to);
    Tween Pop();

    Ref<ItemConfig> itemConfig;
    Ref<Image> icon;
    Ref<Text> count;
    Color gainColor{0, 1, 0, 1};
    Color spendColor{1, 0, 0, 1};
    float animDuration = 0.5f; ///< Seconds of counting.

    Ref<IInventoryService> _inventoryService;
    int _currentValue = 0;
    Sequence _sequence;
    bool _isInitialized = false;
};

} // namespace Game::Scripts::UI::Main
