#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "sdk/store.h"

namespace Sdk {

/// What a developer would enter in a store's console for one product.
struct StoreListing {
    std::string id; ///< Also matches a longer id that ends in it, as those of iOS do.
    std::string title;
    std::string description;
    Money price; ///< In US dollars.
    Ref<Sprite> icon;
    OrderedMap<Json> details; ///< Further entries for the store's record, such as a period.
    RECORD_FIELDS(id, title, description, price, icon, details);

    std::string PriceText() const { return "$" + price.ToString(2, 2); }
    /// These are in the shape of the running platform's store.
    ProductMetadata Metadata(const std::string& productId) const;
    std::string RecordJson(const std::string& productId) const;
};

/// The products that the stand-in store has on sale: the asset "Services/StoreListings".
class StoreListings final : public Asset {
public:
    std::vector<StoreListing> products;
    CLASS_FIELDS(StoreListings, Asset, products);

    /// Null for a product that is not on sale.
    const StoreListing* Find(const std::string& productId) const;
};

} // namespace Sdk
