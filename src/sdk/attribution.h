#pragma once

#include <optional>
#include <string>

#include "sdk/service.h"

namespace Sdk {

struct AttributedSale {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;
};

/// The service that credits purchases to advertising campaigns. Main thread only. It takes reports
/// before it is connected, too.
class IAttribution : public Service<IAttribution> {
public:
    virtual void Connect() = 0;
    virtual void ReportTransaction(const AttributedSale& sale,
                                   const std::optional<std::string>& transactionId,
                                   const std::string& receipt, const std::string& signature) = 0;
    virtual void ReportAmazonTransaction(const AttributedSale& sale, const std::string& receiptId,
                                         const std::string& userId) = 0;
};

} // namespace Sdk
