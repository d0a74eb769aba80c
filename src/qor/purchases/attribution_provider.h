#pragma once

#include "engine/scene/asset.h"
#include "qor/namespaces.h"
#include "sdk/store.h"

namespace Qor::IAP {

NAMED_ENUM(AppStoreType, unspecified, googleplay, amazon, other);

/// The asset "AttributionSettings".
class AttributionSettings : public Asset {
public:
    AppStoreType appStoreType = AppStoreType::unspecified; ///< Decides how receipts are read.
    CLASS_FIELDS(AttributionSettings, Asset, appStoreType);
};

/// Reports purchases to the attribution service. Main thread only.
class AttributionProvider {
public:
    /// Connects the service once the adverts have started.
    static void Init();

    static void OnProcessPurchase(const std::optional<StoreProduct>& purchase);
    /// Reports nothing for a receipt that is not in the shape of the settings' store.
    static void OnProcessPurchase(const std::string& id, Money price,
                                  const std::string& currencyCode, const std::string& receipt,
                                  const std::string& transactionID);
};

} // namespace Qor::IAP
