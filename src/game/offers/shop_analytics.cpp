/*
 * Gathers the rows of an offer window in a static funnel and turns them into a single event.
 * SendInfo is the way in: it notes the network state, has MakeRow look up the price, and has
 * Record append the row or raise an earlier click's count. The state "close" then makes
 * SendSummary join the rows into columns, send them and empty the funnel. Custom data must be set
 * before that closing call to go out with it.
 */
#include "game/offers/shop_analytics.h"

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "game/facades/scene_loader.h"
#include "qor/analytics/analytics_manager.h"
#include "qor/core/awake_static.h"
#include "qor/core/utils.h"
#include "qor/dev_menu/hidden_information.h"
#include "qor/purchases/billing_manager_base.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

enum class LoadingState { None, NoInternet, Loaded };

struct AnalyticsInfo {
    std::string state;
    std::string saleId; ///< The product's SKU, or empty.
    std::string cost;
    std::string priceAmountMicros;
    int count = 1; ///< Clicks on one product share the row of the first.
};

// Shared by all calls in a run. SendSummary empties the rows and the custom text but leaves
// stateOfLoading, which the next SendInfo overwrites.
struct Funnel {
    std::vector<AnalyticsInfo> analyticsInfos;
    std::string customDataString;
    LoadingState stateOfLoading = LoadingState::None;
};

AnalyticsInfo MakeRow(const std::string& state, const std::string& sku) {
    if (Application::IsDevelopmentBuild()) Log::Info("Shop Analytics {} {}", state, sku);

    AnalyticsInfo row{state, sku};
    // Without a SKU there is no product to look up, so the price columns stay empty.
    if (sku.empty()) return row;
    const IAPProduct product =
        BillingManagerBase::GetProduct(BillingManagerBase::GetPropertyBySku(sku).product);
    if (product.localizedPrice == Money())
        return row; // A placeholder: the store has no such thing.

    row.cost = product.isoCurrencyCode() + "_" + product.localizedPrice.ToString();
    row.priceAmountMicros = product.GetMetadata("price_amount_micros").value_or("");
    return row;
}

// Only clicks are merged; any other state gets a row each time. Clicks on A, B and A again give
// two rows, with A first and its count at 2.
void Record(std::vector<AnalyticsInfo>& rows, AnalyticsInfo row) {
    const auto earlierClick = std::ranges::find_if(rows, [&](const AnalyticsInfo& each) {
        return row.state == "click" && each.state == "click" && each.saleId == row.saleId;
    });
    if (earlierClick == rows.end()) {
        rows.push_back(std::move(row));
    } else {
        ++earlierClick->count;
    }
}

// Each row adds one entry to every string, even an empty one, so that entries at the same position
// belong together. A row "open" without a SKU and two clicks on A give the states
// "open_1:click_2:" and the sale ids ":A:".
void AddColumns(AnalyticsManager::Fields& fields, const std::vector<AnalyticsInfo>& rows) {
    std::string states, saleIds, costs, micros;
    for (const AnalyticsInfo& row : rows) {
        states += fmt::format("{}_{}:", row.state, row.count);
        saleIds += row.saleId + ":";
        costs += row.cost + ":";
        micros += row.priceAmountMicros + ":";
    }
    fields["state"] = states;
    fields["sale_id"] = saleIds;
    fields["cost"] = costs;
    fields["price_amount_micros"] = micros;
}

void LogSummary(const AnalyticsManager::Fields& fields) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : fields) {
        lines.push_back(
            fmt::format("[{}, {}]", name, value.IsString() ? value.AsString() : value.Dump()));
    }
    Log::Info("Shop Analytics: " + Utils::EnumerableToString(lines));
}

void SendSummary(Funnel& funnel, int cohort, const std::string& baseShopName) {
    // This is the network state at the closing call, since SendInfo refreshes it each time.
    const bool offline = funnel.stateOfLoading == LoadingState::NoInternet;
    AnalyticsManager::Fields fields;
    fields["sale_asset_name"] = cohort;
    fields["start_cnt"] = PlayerPrefs::GetInt("start_cnt");
    fields["cohort"] = cohort;
    fields["scene"] = EnumName(SceneLoader::GetCurrentScene());
    fields["base_shop_name"] = offline ? baseShopName : "";
    fields["error_message"] = offline ? "101_NoInternet" : "";
    // The exchange hands over the rows and leaves the funnel empty for the next window.
    AddColumns(fields, std::exchange(funnel.analyticsInfos, {}));
    fields["custom"] = std::exchange(funnel.customDataString, {});

    AnalyticsManager::Log("sale_asset_new", fields);
    if (Application::IsDevelopmentBuild()) LogSummary(fields);
}

} // namespace

void ShopAnalytics::SendInfo(const std::string& state, int cohort, const std::string& baseShopName,
                             const std::string& sku) {
    if (HiddenInformation::isOpened()) return;

    Funnel& funnel = Static<Funnel>();
    funnel.stateOfLoading = Application::InternetReachability() == NetworkReachability::NotReachable
                                ? LoadingState::NoInternet
                                : LoadingState::Loaded;
    // Recorded before the check below, so the closing row is part of its own summary.
    Record(funnel.analyticsInfos, MakeRow(state, sku));
    if (state == "close") SendSummary(funnel, cohort, baseShopName);
}

std::string& ShopAnalytics::customDataString() {
    return Static<Funnel>().customDataString;
}

void ShopAnalytics::StaticAwake() {
    AwakeStatic::Done(typeid(ShopAnalytics));
}

} // namespace Game::Scripts::Infrastructure::Service
