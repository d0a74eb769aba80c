#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "qor/scenes/loadable.h"

namespace Qor {

class InAppUpdateLoadable;

/// An update from the store, which the first scene transition waits for.
class InAppUpdate {
public:
    /// The store's side, which reports to the loadable as the update downloads.
    class IPlatform {
    public:
        virtual ~IPlatform() = default;

        virtual void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) = 0;
    };

    /// Has the first scene transition wait while the platform looks for an update and loads it.
    static void Init();
};

/// That wait. The platform reports to it from any thread. Make it with `std::make_shared`.
class InAppUpdateLoadable final : public ILoadable,
                                  public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform)
        : _platform(std::move(platform)) {}

    void BeginLoad(std::int64_t totalBytes);
    void SetLoaded(std::int64_t loadedBytes);

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !_isUpdateInProgress; }
    float progress() const override;
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    /// Ends the wait.
    void Dispose() override;

private:
    std::shared_ptr<InAppUpdate::IPlatform> Platform() const;

    std::atomic<bool> _isUpdateInProgress = true;
    mutable std::mutex _lock; ///< Guards all below.
    std::int64_t _totalBytes = 0;
    std::string _progressString = "...";
    std::shared_ptr<InAppUpdate::IPlatform> _platform;
    float _progress = 0;
};

} // namespace Qor
