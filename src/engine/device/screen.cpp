/*
 * Answers from the one shared `ScreenState` at each call and keeps no copy, so what is written
 * there shows at once.
 */
#include "engine/device/screen.h"

#include "engine/core/statics.h"

namespace Engine {

int Screen::Width() {
    return Static<ScreenState>().width;
}

int Screen::Height() {
    return Static<ScreenState>().height;
}

Vector2 Screen::Size() {
    return {Width(), Height()};
}

Rect Screen::SafeArea() {
    const Vector2 size = Size();
    return Static<ScreenState>().safeArea.value_or(Rect{0, 0, size.x, size.y});
}

ScreenOrientation Screen::Orientation() {
    // Judged by the shape alone, so the upside-down and right-hand orientations are never given. A
    // square counts as landscape.
    return Width() >= Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

bool Screen::MayRotateTo(ScreenOrientation orientation) {
    return Static<ScreenState>().allowedOrientations.contains(orientation);
}

int Screen::SleepTimeout() {
    return Static<ScreenState>().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    Static<ScreenState>().sleepTimeout = seconds;
}

} // namespace Engine
