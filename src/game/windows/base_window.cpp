/*
 * Fades a window's canvas group in and out and switches its object and its input along with the
 * fade. Showing activates the object at once, while hiding deactivates it when the fade completes.
 * Both go through FadeTo, which holds the single current tween.
 */
#include "game/windows/base_window.h"

#include "engine/tween/tweens.h"
#include "game/sounds/sounds_controller.h"
#include "game/toolbox/tween_extensions.h"

namespace Game::Scripts::UI::Window {

void BaseWindow::Construct(ISendAnalyticsService& sendAnalyticsService) {
    _sendAnalyticsService = sendAnalyticsService;
}

void BaseWindow::Show() {
    if (!_canvasGroup) return;

    GetGameObject().SetActive(true);
    FadeTo(1).OnStart({this, [this] { SetTakesInput(true); }});
    _isVisible = true;
    if (_panelSounds) SoundsController::PlaySound(FXSoundNames::MenuPanelIn);
    if (SendAnalytics) _sendAnalyticsService->OpenPanel(uiId);
}

void BaseWindow::Hide() {
    if (!_canvasGroup) return;

    const auto putAway = [this] {
        SetTakesInput(false);
        GetGameObject().SetActive(false);
    };
    // Putting away waits for the end of the fade, as an inactive object would vanish at once.
    FadeTo(0).OnComplete({this, putAway});
    _isVisible = false;
    if (_panelSounds) SoundsController::PlaySound(FXSoundNames::MenuPanelOut);
}

void BaseWindow::Awake() {
    _canvasGroup = GetGameObject().GetOrAddComponent<CanvasGroup>();
}

void BaseWindow::OnDestroy() {
    TweenExtensions::KillIfValid(_fadeTween);
}

Tween BaseWindow::FadeTo(float alpha) {
    // The earlier fade must go first, or two tweens would pull the same alpha towards different
    // ends.
    TweenExtensions::KillIfValid(_fadeTween);
    _fadeTween = Tweens::Fade(*_canvasGroup, alpha, _fadeDuration).SetUnscaled();
    return _fadeTween;
}

void BaseWindow::SetTakesInput(bool takesInput) {
    _canvasGroup->SetInteractable(takesInput);
    // Interactable governs the controls inside the group; blocking raycasts decides whether taps
    // stop here or reach what lies behind.
    _canvasGroup->SetBlocksRaycasts(takesInput);
}

} // namespace Game::Scripts::UI::Window
