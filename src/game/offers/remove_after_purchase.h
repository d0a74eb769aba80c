#pragma once

#include "engine/scene/component.h"
#include "game/facades/billing_manager.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Overlay {

/// Switches its object off once a product is owned.
class RemoveAfterPurchase final : public Component {
public:
    CLASS_FIELDS(RemoveAfterPurchase, Component, products);

private:
    void Awake() override { RemoveIfOwned(); }
    void OnEnable() override;
    void OnDisable() override;
    void HandlePurchase(const ProductProperties&) { RemoveIfOwned(); }
    void RemoveIfOwned();

    Products products{};
};

} // namespace Game::Scripts::UI::Overlay
