#pragma once

#include "engine/ui/text/text.h"
#include "game/windows/base_window.h"

namespace Game::Scripts::UI::Overlay {

/// Counts down to the respawn on a strip that stretches open, then hides itself.
class DieOverlay final : public BaseWindow {
public:
    CLASS_FIELDS(DieOverlay, BaseWindow, counterText, content, targetWidth, duration, hideDelay);

    void Show() override;
    void Hide() override;

private:
    Routine PlayCountdown();

    Ref<Text> counterText;
    Ref<RectTransform> content;
    float targetWidth = 350;
    float duration = 0.4f; ///< Seconds of stretching.
    float hideDelay = 3;   ///< Unscaled seconds from then on.

    Tween _tween;
    Tween _hideLater; ///< Only the latest showing's, so that it does not cut a later one short.
};

} // namespace Game::Scripts::UI::Overlay
