#pragma once

#include "engine/device/screen.h"
#include "engine/ui/rect_transform.h"
#include "qor/namespaces.h"

namespace Qor::Utility {

/// Keeps the anchors of its rectangle, whose parent fills the screen, on the safe area.
class SafeAreaContainer : public Component {
public:
    bool ignoreX = false, ignoreY = false; ///< An ignored axis spans the whole screen.
    CLASS_FIELDS(SafeAreaContainer, Component, ignoreX, ignoreY);

    /// Follows the safe area if it has changed.
    void Refresh();
    /// While the screen has no size, these try again every frame.
    static void Refresh(RectTransform& rect, bool ignoreX, bool ignoreY);
    static void Refresh(Rect safeArea, RectTransform& rect, bool ignoreX, bool ignoreY);

    static Rect SafeArea() { return Screen::SafeArea(); }

    // In the world of `GetScreen::FindCamera`.
    static Vector2 MinSafeAreaWorld();
    static Vector2 MaxSafeAreaWorld();
    static Vector2 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

private:
    void Awake() override;
    void Update() override { Refresh(); }

    Ref<RectTransform> _container;
    Rect _lastSafeArea;
};

} // namespace Qor::Utility
