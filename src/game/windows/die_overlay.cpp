/*
 * Opens the strip, runs the countdown beside it and schedules the closing when the stretch
 * completes. Show clears what an earlier showing left running before it starts again.
 */
#include "game/windows/die_overlay.h"

#include "engine/tween/tweens.h"
#include "game/toolbox/tween_extensions.h"

namespace Game::Scripts::UI::Overlay {

void DieOverlay::Show() {
    BaseWindow::Show();
    // Without this a second showing would have two countdowns writing to the same text.
    StopAllCoroutines();
    StartCoroutine(PlayCountdown());

    const auto setWidth = [this](float width) { content->SetSize(Horizontal, width); };
    const auto hideLater = [this] {
        // At normal time scale the defaults close the strip about 0.4 + 3 = 3.4 seconds after
        // opening, just past the three one-second digits.
        _hideLater = Tweens::DelayedCall(*this, hideDelay, {this, &DieOverlay::Hide}).SetUnscaled();
    };
    TweenExtensions::KillIfValid(_tween);
    TweenExtensions::KillIfValid(_hideLater);
    setWidth(0);
    _tween = Tweens::To(*this, 0, targetWidth, duration, setWidth)
                 .SetEase(Ease::OutBack)
                 .OnComplete({this, hideLater});
}

void DieOverlay::Hide() {
    TweenExtensions::KillIfValid(_tween);
    BaseWindow::Hide();
}

Routine DieOverlay::PlayCountdown() {
    for (int digit = 3; digit > 0; --digit) {
        counterText->SetText("Respawn in: " + std::to_string(digit));
        counterText->GetTransform().SetLocalScale(Vector3(0));
        Tweens::Scale(counterText->GetTransform(), 1, 0.5f).SetEase(Ease::OutBack);
        co_yield WaitForSeconds(1);
    }
}

} // namespace Game::Scripts::UI::Overlay
