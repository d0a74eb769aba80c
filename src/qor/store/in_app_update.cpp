/*
 * Holds back a scene transition while the store plug-in checks for an update. `Init` registers the
 * loadable, whose routine starts the check and then yields frame by frame. The plug-in's listener
 * passes the byte counts on to it, and `Dispose` ends the wait. Reports may come from other
 * threads, so the shared state is read and written under one lock.
 */
#include "qor/store/in_app_update.h"

#include "engine/device/application.h"
#include "qor/scenes/loadable_object.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"
#include "sdk/app_update.h"

namespace Qor {
namespace {

// Shares ownership of the loadable, so a late report from the plug-in still finds it alive.
class UpdateListener final : public IAppUpdateListener {
public:
    explicit UpdateListener(std::shared_ptr<InAppUpdateLoadable> loadable)
        : _loadable(std::move(loadable)) {}

    void onSkippedAppUpdate() override { _loadable->Dispose(); }
    void onBeginLoadAppUpdate(std::int64_t totalBytes) override {
        _loadable->BeginLoad(totalBytes);
    }
    void onLoadProgressAppUpdated(std::int64_t loadedBytes) override {
        _loadable->SetLoaded(loadedBytes);
    }

private:
    const std::shared_ptr<InAppUpdateLoadable> _loadable;
};

class InAppUpdateAndroid final : public InAppUpdate::IPlatform {
public:
    void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) override {
        IAppUpdateBridge::Require().check(std::make_shared<UpdateListener>(loadable));
    }
};

} // namespace

void InAppUpdate::Init() {
    if (Application::IsEditor()) return;
    SceneLoaderBase::AddLoadable(
        std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

void InAppUpdateLoadable::BeginLoad(std::int64_t totalBytes) {
    const std::lock_guard guard(_lock);
    _totalBytes = totalBytes;
    _progress = 0;
}

void InAppUpdateLoadable::SetLoaded(std::int64_t loadedBytes) {
    const std::lock_guard guard(_lock);
    const double share =
        _totalBytes > 0 ? static_cast<double>(loadedBytes) / static_cast<double>(_totalBytes) : 0;
    // 30 of 120 bytes gives 0.25. A total that is zero or not yet known gives 0, and more bytes
    // than announced still gives 1.
    _progress = static_cast<float>(std::clamp(share, 0.0, 1.0));
    _progressString = LoadableObject::BytesToString(loadedBytes, _totalBytes);
}

float InAppUpdateLoadable::progress() const {
    const std::lock_guard guard(_lock);
    return _progress;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
    const std::lock_guard guard(_lock);
    return _progressString;
}

Routine InAppUpdateLoadable::GetEnumerator() {
    // The local pointer keeps the platform alive if `Dispose` clears the member during the check.
    // The lock is already released here, so a listener that reports at once, from inside the
    // check, does not deadlock.
    if (const auto platform = Platform()) {
        const auto check = [&] { platform->CheckForUpdates(shared_from_this()); };
        // After a failed check no report may ever come, and the loop below would hold the
        // transition for good.
        if (!SceneLog.Try("Check app version", check)) Dispose();
    }
    while (_isUpdateInProgress) co_yield NextFrame();
}

void InAppUpdateLoadable::Dispose() {
    const std::lock_guard guard(_lock);
    _platform = nullptr;
    _isUpdateInProgress = false;
}

std::shared_ptr<InAppUpdate::IPlatform> InAppUpdateLoadable::Platform() const {
    const std::lock_guard guard(_lock);
    return _platform;
}

} // namespace Qor
