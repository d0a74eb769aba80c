#pragma once

#include <cstdint>

#include "sdk/service.h"

namespace Sdk {

/// Called on any thread.
class IAppUpdateListener {
public:
    static constexpr const char* package = "com.qorplugins.appupdate.AppUpdateListener";

    virtual ~IAppUpdateListener() = default;

    /// This version of the game is to go on. Nothing else ends the game's wait.
    virtual void onSkippedAppUpdate() = 0;
    virtual void onBeginLoadAppUpdate(std::int64_t totalBytes) = 0;
    virtual void onLoadProgressAppUpdated(std::int64_t loadedBytes) = 0;
};

/// The phone plug-in that looks for a newer version of the game and downloads it.
class IAppUpdateBridge : public Service<IAppUpdateBridge> {
public:
    static constexpr const char* className = "com.qorplugins.appupdate.AppUpdateBridge";

    virtual void check(std::shared_ptr<IAppUpdateListener> listener) = 0;
};

} // namespace Sdk
