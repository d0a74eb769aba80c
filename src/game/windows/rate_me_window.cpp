/*
 * Draws a rating as a row of stars: a press goes through SetRate, which keeps the value, reports
 * it to the service and then redraws the row.
 */
#include "game/windows/rate_me_window.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace Game::Scripts::UI::Window {

void StarUi::SetActive(bool active) {
    if (background) background->SetEnabled(!active);
    if (fill) fill->SetEnabled(active);
}

void RateMeWindow::SetRate(int value) {
    _currentRate = value;
    _rateMeService->RateDone(_currentRate);
    Refresh(_currentRate);
}

void RateMeWindow::Refresh(int value) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < value);
}

void RateMeWindow::Awake() {
    BaseWindow::Awake();
    if (stars.empty()) Log::Error("[RateMeWindow] The template lists no stars.");

    // Ratings count from 1: the star at index 2 reports 3, and Refresh(3) then fills indexes 0 to
    // 2.
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (const auto button = stars[i]->GetComponent<Button>())
            button->onClick += {this, [this, i] { SetRate(i + 1); }};
    }
    Refresh(0);
}

} // namespace Game::Scripts::UI::Window
