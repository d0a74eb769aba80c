/*
 * Builds catalogue rows and brings older ones up to date, turning a stored index into a product
 * name through the list the game registers. That list must be set before such rows are
 * deserialised.
 */
#include "qor/purchases/product_properties.h"

#include <optional>

#include "engine/core/statics.h"
#include "qor/core/catched_exception.h"

namespace Qor::IAP {
namespace {

struct State {
    // Unset means that the game has registered nothing, which is an error, while an empty list is
    // valid and merely finds no names.
    std::optional<std::vector<std::string>> productNames;
};

std::string ProductNameAt(int index) {
    const auto& names = Static<State>().productNames;
    if (!names) throw std::logic_error("The game has not registered Qor.IAP.Products.");
    // With two names, index 1 gives the second and index 5 gives "5_NotFound". The caller has
    // already ruled out negative indices.
    return index < std::ssize(*names) ? (*names)[index] : fmt::format("{}_NotFound", index);
}

} // namespace

ProductProperties::ProductProperties(std::string name, std::string sku, ProductType type,
                                     bool ads_related, bool premium)
    : product(std::move(name)),
      sku(std::move(sku)),
      type(type),
      ads_related(ads_related),
      premium(premium) {}

ProductProperties ProductProperties::Empty() {
    return {std::string(empty_product_name), "", ProductType::NonConsumable, false};
}

void ProductProperties::SetProductNames(std::vector<std::string> names) {
    Static<State>().productNames = std::move(names);
}

void ProductProperties::OnAfterDeserialize() {
    if (productObsolete >= 0) {
        Utils::Try("IAP ProductProperties De-serialize error:", [this] {
            // If this throws, neither field is assigned and the row keeps its index.
            product = ProductNameAt(productObsolete);
            // Clearing the index stops a later pass from overwriting the name.
            productObsolete = noObsoleteIndex;
        });
    }
    // Comes after the conversion because an old index may resolve to this very name.
    if (product == admob_product_name) ads_related = true;
}

std::string ProductProperties::ToString() const {
    return fmt::format("{} [{}] {}{}", product, sku, type, ads_related ? " and off ads" : "");
}

} // namespace Qor::IAP
