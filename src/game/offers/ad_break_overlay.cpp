/*
 * Runs the overlay as two stages that share the `_sequence` handle: the intro unfolds the panel,
 * and its last callback starts the countdown, whose completion asks the service for the advert.
 * Each stage kills the handle before replacing it, and so does OnDisable, so a hidden overlay does
 * not reach the request.
 */
#include "game/offers/ad_break_overlay.h"

#include "engine/tween/tweens.h"

namespace Game::Scripts::UI::Overlay {

void AdBreakOverlay::Show() {
    BaseWindow::Show();
    PlayIntro();
}

void AdBreakOverlay::PlayIntro() {
    panel->GetTransform().SetLocalScale({0, 1, 1});
    // The intro fades in only the caption; the counter stays transparent until ShowDigit.
    for (const Ref<Text>& text : {adsText, counterText})
        text->SetColor(text->GetColor().WithAlpha(0));

    const Tween unfold =
        Tweens::ScaleX(panel->GetTransform(), 1, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
    _sequence.Kill();
    _sequence = Tweens::Sequence(*this)
                    .Append(unfold)
                    .AppendCallback([this] { Tweens::Fade(*adsText, 1, 0.2f).SetUnscaled(); })
                    .AppendInterval(0.2f)
                    .AppendCallback({this, &AdBreakOverlay::PlayCountdown});
}

void AdBreakOverlay::PlayCountdown() {
    _sequence.Kill();
    _sequence = Tweens::Sequence(*this);
    // Shows 3, 2 and 1 for a second each.
    for (int digit = 3; digit > 0; --digit)
        _sequence.AppendCallback([this, digit] { ShowDigit(digit); }).AppendInterval(1);
    _sequence.SetUnscaled().OnComplete([this] { _adBreakService->ShowAds(); });
}

void AdBreakOverlay::ShowDigit(int digit) {
    counterText->SetColor(counterText->GetColor().WithAlpha(1));
    counterText->SetText(std::to_string(digit));
    counterText->GetTransform().SetLocalScale(Vector3(0));
    Tweens::Scale(counterText->GetTransform(), 1, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
}

} // namespace Game::Scripts::UI::Overlay
