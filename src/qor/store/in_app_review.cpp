/*
 * Asks the store plug-in for a review and falls back to the store page. The plug-in answers on its
 * own thread, so the listener queues its work with `NextFrameCall`, and one queued step both hides
 * the panel and runs the caller's callback. In the editor the plug-in is left out and the callback
 * runs before `Launch` returns.
 */
#include "qor/store/in_app_review.h"

#include "engine/device/application.h"
#include "qor/core/next_frame_call.h"
#include "qor/gui/warning_panel.h"
#include "qor/scenes/scene_log.h"
#include "qor/store/const_settings.h"
#include "sdk/app_review.h"

namespace Qor {
namespace {

/// Is called on the plug-in's thread, and so only ever posts.
class InAppReviewAndroid final : public IAppReviewListener {
public:
    InAppReviewAndroid(Action<> callback, Ref<WarningPanel> progressPanel)
        : _finish([callback, progressPanel] {
              if (progressPanel) progressPanel->HideMessage();
              callback();
          }) {}

    void onComplete() override { NextFrameCall::Add(_finish); }

    void onFailed() override {
        NextFrameCall::Add(&InAppReview::OpenBrowser);
        onComplete();
    }

private:
    const Action<> _finish;
};

} // namespace

void InAppReview::Launch(Action<> callback) {
    if (Application::IsEditor()) {
        OpenBrowser();
        return callback();
    }

    NextFrameCall::CheckAgent();
    const auto listener = std::make_shared<InAppReviewAndroid>(
        std::move(callback), WarningPanel::ShowPleaseWait(true, true));
    const auto launch = [&] { IAppReviewBridge::Require().launch(listener); };
    // A launch that throws is reported here as a failure; otherwise the panel would stay up and
    // the callback would not come.
    if (!SceneLog.Try("Launch In-App review failed", launch)) listener->onFailed();
}

void InAppReview::OpenBrowser() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (Application::IsEditor()) return SceneLog.Warning("Open URL: {}", link);
    if (link.size() > 1) Application::OpenURL(link);
}

} // namespace Qor
