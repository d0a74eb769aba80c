/*
 * Reports store purchases to the attribution service. Init arranges for the service to connect
 * once ads mediation is ready. OnProcessPurchase unwraps the receipt and passes on the proof that
 * the store type in the settings calls for.
 */
#include "qor/purchases/attribution_provider.h"

#include "engine/scene/resources.h"
#include "qor/ads/ads_manager.h"
#include "qor/core/json_text.h"
#include "sdk/attribution.h"

namespace Qor::IAP {
namespace {

std::optional<std::string> TextAt(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    // A value that is not a string counts as absent, so callers have one case to handle.
    return value && value->IsString() ? std::optional(value->AsString()) : std::nullopt;
}

} // namespace

void AttributionProvider::Init() {
    AdsManager::OnMediationInitialized() += [] {
        // The service is looked up when the event is raised, so it need not exist yet when Init
        // runs.
        if (const auto& service = IAttribution::DefaultInstance()) service->Connect();
    };
}

void AttributionProvider::OnProcessPurchase(const std::optional<StoreProduct>& purchase) {
    if (!purchase || !purchase->metadata)
        return Log::Info("[AttributionProvider] The purchase argument is missing.");
    OnProcessPurchase(purchase->id, purchase->metadata->localizedPrice,
                      purchase->metadata->isoCurrencyCode, purchase->receipt,
                      purchase->transactionId);
}

void AttributionProvider::OnProcessPurchase(const std::string& id, Money price,
                                            const std::string& currencyCode,
                                            const std::string& receipt, const std::string&) {
    const auto& service = IAttribution::DefaultInstance();
    const auto settings = Resources::Load<AttributionSettings>("AttributionSettings");
    if (!service || !settings) return;

    const AttributedSale sale{id, currencyCode, 1, price.ToDouble()};
    // Decoded twice, because Payload is itself JSON held as text:
    // {"Payload":"{\"json\":\"a\",\"signature\":\"b\"}"} ends as a payload with json a and
    // signature b.
    const Json payload =
        Utils::DecodeObject(TextAt(Utils::DecodeObject(receipt), "Payload").value_or(""));
    if (settings->appStoreType == AppStoreType::googleplay) {
        const auto json = TextAt(payload, "json"), signature = TextAt(payload, "signature");
        // Both parts are needed, or nothing is sent. The json goes on as undecoded text, since a
        // signature covers the exact characters.
        if (json && signature) service->ReportTransaction(sale, std::nullopt, *json, *signature);
    } else if (settings->appStoreType == AppStoreType::amazon) {
        const auto receiptId = TextAt(payload, "receiptId"), userId = TextAt(payload, "userId");
        if (receiptId && userId) service->ReportAmazonTransaction(sale, *receiptId, *userId);
    }
}

} // namespace Qor::IAP
