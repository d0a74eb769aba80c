#pragma once

#include "sdk/app_review.h"
#include "sdk/app_update.h"

namespace Sdk {

/// Stands in for the review plug-in. It asks nothing, as a store may decide too.
class LocalAppReview final : public IAppReviewBridge {
public:
    void launch(std::shared_ptr<IAppReviewListener> listener) override;
};

/// Stands in for the update plug-in. It may act out a download, but always lets the game go on.
class LocalAppUpdate final : public IAppUpdateBridge {
public:
    void check(std::shared_ptr<IAppUpdateListener> listener) override;
};

} // namespace Sdk
