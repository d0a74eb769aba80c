#include "game/windows/close_window_button.h"

namespace Game::Scripts::UI::Window {

void CloseWindowButton::Awake() {
    GetComponent<Button>()->onClick += {this, &CloseWindowButton::Close};
}

void CloseWindowButton::Close() {
    const Ref<BaseWindow> window = GetComponentInParent<BaseWindow>();
    // A window takes taps until it has faded out.
    if (window->IsVisible()) _windowService->HideWindow(window->UIId());
}

} // namespace Game::Scripts::UI::Window
