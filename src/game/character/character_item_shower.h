#pragma once

#include "game/config/asset_provider.h"
#include "game/economy/hotbar_service.h"

namespace Game::Scripts::Characters {

/// Puts the selected item in the gardener's hand.
class CharacterItemShower final : public Component {
public:
    CLASS_FIELDS(CharacterItemShower, Component, hammer, itemPoint);

    void Construct(IHotbarService& hotbarService, IAssetProvider& assetProvider);

private:
    void Start() override;
    void OnSelectedChanged(Ref<ItemConfig> item);
    /// `Entity` is `Egg` or `Pet`.
    template <class Entity>
    Task<> Hold(std::string prefab, Rare rare);

    Ref<GameObject> hammer;
    Ref<Transform> itemPoint;

    Ref<IHotbarService> _hotbarService;
    Ref<IAssetProvider> _assetProvider;
    Ref<GameObject> _currentItem;
    unsigned _selectionCount = 0; ///< Tells a load that it has been overtaken.
};

} // namespace Game::Scripts::Characters
