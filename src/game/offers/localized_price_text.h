#pragma once

#include "engine/ui/text/text.h"
#include "game/facades/billing_manager.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Overlay {

/// Writes a product's price as the store gives it, in the device's number format: "4.99 USD", or
/// "4,99 USD" on a device set to Russian.
class LocalizedPriceText final : public Component {
public:
    CLASS_FIELDS(LocalizedPriceText, Component, price, multiple);

    /// Writes the price plug while the store does not know the product, and the price once the
    /// store has started.
    void SetPrice(Products products);

private:
    void Refresh();

    Ref<Text> price;
    float multiple = 1; ///< The price is multiplied by it.
    Products _products{};
};

} // namespace Game::Scripts::UI::Overlay
