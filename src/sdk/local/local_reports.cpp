/*
 * Turns analytics events and attribution calls into JSON objects, and appends each to the report
 * file that its class holds. Both kinds of sale start from `SaleReport`, and the caller adds the
 * fields of its own kind after the common ones.
 */
#include "sdk/local/local_reports.h"

namespace Sdk {
namespace {

// `kind` goes into the `report` member, which tells the entries apart, as sales and the connect
// report share one file.
Json SaleReport(const char* kind, const AttributedSale& sale) {
    return Json::Members{{"report", kind},
                         {"product", sale.productId},
                         {"currency", sale.currencyCode},
                         {"quantity", sale.quantity},
                         {"unitPrice", sale.unitPrice}};
}

} // namespace

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
    // Filled in the order given, with no check for a name that comes twice.
    Json::Members values;
    for (const AnalyticsParameter& parameter : parameters) {
        // The value is a variant, so `std::visit` hands `Json` the type that it holds at the
        // moment.
        values.emplace_back(parameter.name, std::visit([](const auto& each) { return Json(each); },
                                                       parameter.value));
    }
    _file.Append(Json::Members{{"event", name}, {"parameters", std::move(values)}});
}

void LocalAttribution::Connect() {
    _file.Append(Json::Members{{"report", "connect"}});
}

void LocalAttribution::ReportTransaction(const AttributedSale& sale,
                                         const std::optional<std::string>& transactionId,
                                         const std::string& receipt, const std::string& signature) {
    Json report = SaleReport("transaction", sale);
    // Without an id the member is left out, not written as null.
    if (transactionId) report.Set("transactionId", *transactionId);
    report.Set("receipt", receipt);
    report.Set("signature", signature);
    _file.Append(std::move(report));
}

void LocalAttribution::ReportAmazonTransaction(const AttributedSale& sale,
                                               const std::string& receiptId,
                                               const std::string& userId) {
    // This kind carries a receipt id and a user id in place of the transaction id, receipt and
    // signature.
    Json report = SaleReport("amazonTransaction", sale);
    report.Set("receiptId", receiptId);
    report.Set("userId", userId);
    _file.Append(std::move(report));
}

} // namespace Sdk
