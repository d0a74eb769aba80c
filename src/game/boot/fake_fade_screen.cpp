/*
 * Fades the cover by stepping its alpha once a frame; a running fade gives up when it sees that
 * another target alpha has been set.
 */
#include "game/boot/fake_fade_screen.h"

#include "engine/core/time.h"

namespace Game::Scripts::Infrastructure::Service {

Task<> FakeFadeScreen::FadeIn() {
    if (!canvasGroup) co_return;

    GetGameObject().SetActive(true);
    co_await FadeTo(1, fadeInDuration);
    OnFadeIn();
    OnFadeReady();
}

Task<> FakeFadeScreen::FadeOut() {
    if (!canvasGroup) co_return;

    const bool finished = co_await FadeTo(0, fadeOutDuration);
    // An interrupted fade-out must not switch off the object that a newer fade-in is showing.
    if (finished) GetGameObject().SetActive(false);
}

Task<bool> FakeFadeScreen::FadeTo(float alpha, float duration) {
    _targetAlpha = alpha;
    const float start = canvasGroup->Alpha();
    // With a duration of 0.5, an elapsed 0.25 is half of the way; a duration of zero skips the
    // loop and sets the target at once.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        canvasGroup->SetAlpha(Lerp(start, alpha, elapsed / duration));
        co_await NextFrame();
        if (_targetAlpha != alpha) co_return false;
    }
    canvasGroup->SetAlpha(alpha);
    co_return true;
}

} // namespace Game::Scripts::Infrastructure::Service
