/*
 * Makes the cover on first use and fades it out only once a hide request and both of the cover's
 * events have come in.
 */
#include "game/boot/fade_service.h"

namespace Game::Scripts::Infrastructure::Service {

Task<> FadeService::Show() {
    if (!_fadeScreen) co_await CreateScreen();

    // Cleared before the fade, since `FadeIn` raises the events that set two of these.
    _hideRequested = _showRequested = _fadeReady = false;
    co_await _fadeScreen->FadeIn();
}

void FadeService::Hide() {
    _hideRequested = true;
    TryDeactivate();
}

Task<> FadeService::CreateScreen() {
    const std::string path = "Prefabs/UI/FakeFadeScreen";
    _fadeScreen = co_await _assetProvider.InstantiateContainer<FakeFadeScreen>(path);
    DontDestroyOnLoad(_fadeScreen->GetGameObject());
    _fadeScreen->OnFadeReady += {this, &FadeService::OnFadeReady};
    _fadeScreen->OnFadeIn += {this, &FadeService::OnFadeIn};
}

void FadeService::OnFadeReady() {
    _fadeReady = true;
    TryDeactivate();
}

// Tried on a request and after a fade-in: a `Hide` halfway through does nothing yet, and
// `OnFadeReady` then starts the fade-out.
void FadeService::TryDeactivate() {
    if (_hideRequested && _showRequested && _fadeReady && _fadeScreen) _fadeScreen->FadeOut();
}

} // namespace Game::Scripts::Infrastructure::Service
