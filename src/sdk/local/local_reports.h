#pragma once

#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "sdk/local/report_file.h"

namespace Sdk {

/// Stands in for the analytics service. Nothing leaves the device.
class LocalAnalytics final : public IAnalytics {
public:
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

private:
    ReportFile _file{"analytics.jsonl"};
};

/// Stands in for the attribution service, likewise.
class LocalAttribution final : public IAttribution {
public:
    void Connect() override;
    void ReportTransaction(const AttributedSale& sale,
                           const std::optional<std::string>& transactionId,
                           const std::string& receipt, const std::string& signature) override;
    void ReportAmazonTransaction(const AttributedSale& sale, const std::string& receiptId,
                                 const std::string& userId) override;

private:
    ReportFile _file{"attribution.jsonl"};
};

} // namespace Sdk
