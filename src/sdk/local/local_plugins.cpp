/*
 * Answers review and update requests with listener calls posted to the `ServiceThread`, some of
 * them delayed to act out the wait. Each posted lambda holds its own `shared_ptr`, which keeps the
 * listener alive until the call has run.
 */
#include "sdk/local/local_plugins.h"

#include "sdk/local/local_settings.h"
#include "sdk/local/service_thread.h"

namespace Sdk {
namespace {

constexpr double reviewSeconds = 0.5;
constexpr int downloadSteps = 20;
constexpr double stepSeconds = 0.1;

} // namespace

void LocalAppReview::launch(std::shared_ptr<IAppReviewListener> listener) {
    // Decided at launch: losing the network during the half second changes nothing.
    const bool fails = LocalSettings::Get().review.fail || !IsOnline();
    ServiceThread::Post([=] { fails ? listener->onFailed() : listener->onComplete(); },
                        reviewSeconds);
}

void LocalAppUpdate::check(std::shared_ptr<IAppUpdateListener> listener) {
    const auto skip = [listener] { listener->onSkippedAppUpdate(); };
    const std::optional<std::uint64_t> bytes = LocalSettings::Get().update.downloadBytes;
    if (!bytes || !IsOnline()) return ServiceThread::Post(skip);

    const auto total = static_cast<std::int64_t>(*bytes);
    ServiceThread::Post([=] { listener->onBeginLoadAppUpdate(total); });
    for (int step = 1; step <= downloadSteps; ++step) {
        // Taking the remaining steps off the total puts the division's remainder into the first
        // step, so the last one is exact. For 1005 bytes a step is 50: step 1 reports 55 and step
        // 20 reports 1005.
        const std::int64_t loaded = total - total / downloadSteps * (downloadSteps - step);
        ServiceThread::Post([=] { listener->onLoadProgressAppUpdated(loaded); },
                            step * stepSeconds);
    }
    // One step after the last progress, at 21 * 0.1 = 2.1 seconds.
    ServiceThread::Post(skip, (downloadSteps + 1) * stepSeconds);
}

} // namespace Sdk
