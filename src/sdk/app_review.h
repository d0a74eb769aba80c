#pragma once

#include "sdk/service.h"

namespace Sdk {

/// Gets exactly one call, on any thread.
class IAppReviewListener {
public:
    static constexpr const char* nativePackage = "com.qorplugins.review.AppReviewListener";

    virtual ~IAppReviewListener() = default;

    virtual void onComplete() = 0;
    virtual void onFailed() = 0;
};

/// The phone plug-in that asks the player for a store review without leaving the game.
class IAppReviewBridge : public Service<IAppReviewBridge> {
public:
    static constexpr const char* className = "com.qorplugins.review.AppReviewBridge";

    virtual void launch(std::shared_ptr<IAppReviewListener> listener) = 0;
};

} // namespace Sdk
