/*
 * Converts the device's safe area from pixels to anchor fractions, and its corners and centre to
 * world points. Update polls the area each frame, and the cached copy limits the anchor work to
 * frames where it changed.
 */
#include "qor/gui/safe_area_container.h"

#include "engine/core/log.h"
#include "qor/core/next_frame_call.h"
#include "qor/gui/get_screen.h"

namespace Qor::Utility {

void SafeAreaContainer::Refresh() {
    if (!_container || SafeArea() == _lastSafeArea) return;
    _lastSafeArea = SafeArea();
    Refresh(_lastSafeArea, *_container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(RectTransform& rect, bool ignoreX, bool ignoreY) {
    Refresh(SafeArea(), rect, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Rect safeArea, RectTransform& rect, bool ignoreX, bool ignoreY) {
    if (Screen::Width() < 1 || Screen::Height() < 1) {
        // The retry calls the overload without an area, which measures it anew, since the one at
        // hand may be out of date by then.
        NextFrameCall::Add({&rect, [=, &rect] { Refresh(rect, ignoreX, ignoreY); }});
        return;
    }
    // On a screen 2000 high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95.
    const Vector2 min = safeArea.Min() / Screen::Size();
    const Vector2 max = safeArea.Max() / Screen::Size();
    rect.SetAnchors({ignoreX ? 0 : min.x, ignoreY ? 0 : min.y},
                    {ignoreX ? 1 : max.x, ignoreY ? 1 : max.y});
}

Vector2 SafeAreaContainer::MinSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Min());
}

Vector2 SafeAreaContainer::MaxSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Max());
}

Vector2 SafeAreaContainer::CenterSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Center());
}

void SafeAreaContainer::Awake() {
    _container = GetComponent<RectTransform>();
    if (!_container) Log::Error("Cannot apply the safe area: {} has no RectTransform.", Name());
    Refresh();
}

} // namespace Qor::Utility
