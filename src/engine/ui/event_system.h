#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

class Canvas;

struct RaycastResult {
    Ref<GameObject> gameObject; ///< The object of the graphic that was hit.
    Ref<Canvas> canvas;
    float distance = 0; ///< From the camera; 0 on a screen canvas.
};

/// Turns fingers and the mouse into pointer events; each finger presses and drags by itself. The UI
/// takes no input while none is enabled, and of several the oldest does the work.
///
/// A graphic on the layer "OverUI" that no handler answers for lets pointers through.
class EventSystem final : public Component {
public:
    CLASS_FIELDS(EventSystem, Component);

    /// None while there is no enabled one.
    static Ref<EventSystem> Current();

    /// Every graphic under a screen point, the topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 point) const;
    /// The object that a tap at a screen point would press, or none.
    Ref<GameObject> PressTargetAt(Vector2 point) const;

    /// The control that was pressed last; an input field takes the keyboard while it is selected.
    Ref<GameObject> SelectedGameObject() const { return _selected; }
    void SetSelectedGameObject(Ref<GameObject> object) { _selected = object; }

    /// Sends this frame's events.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        PointerEventData event;
        Ref<GameObject> pressed, dragged;
        Ref<Canvas> canvas;
        bool isDragging = false;
        bool hasStrayed = false; ///< It went further than a tap would.
    };

    RaycastResult TopHit(Vector2 point) const;
    void Begin(int pointerId, Vector2 position);
    void Move(Press& press, Vector2 position);
    bool IsClick(const Press& press) const;
    static void End(const Press& press, bool clicks);

    std::vector<Press> _presses;
    Ref<GameObject> _selected;
};

} // namespace Engine
