#pragma once

#include "engine/ui/scrollbar.h"

namespace Engine {

/// Moves its content behind the content's parent, the viewport, by drag, wheel and scroll bars.
/// The content coasts when it is let go and springs back from beyond its ends. The viewport needs a
/// `Mask`, and a graphic for fingers to hit.
class ScrollRect : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    CLASS_FIELDS(ScrollRect, UiComponent, _content, _horizontal, _vertical, _horizontalScrollbar,
                 _verticalScrollbar, _autoHideScrollbars);

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    bool Scrolls(RectAxis axis) const { return axis == Horizontal ? _horizontal : _vertical; }
    void SetScrolls(RectAxis axis, bool scrolls);
    void SetScrollbar(RectAxis axis, Ref<Scrollbar> scrollbar);

    /// 0 while the left or the bottom end of the content is in view, 1 at the other end.
    float NormalizedPosition(RectAxis axis) const;
    void SetNormalizedPosition(RectAxis axis, float position);

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(Vector2 notches) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Travel {
        float min = 0, max = 0;
        float view = 0; ///< The length of the viewport.

        float Clamp(float position) const { return std::max(min, std::min(position, max)); }
    };

    struct Drag {
        int pointerId;
        Vector2 grip;    ///< Where the finger took hold, in the viewport's space.
        Vector2 start;   ///< The content's position at that time.
        Vector2 sampled; ///< Its position in the last frame.
    };

    RectTransform* Viewport() const { return _content ? _content->ParentRect() : nullptr; }
    Ref<Scrollbar>& Bar(RectAxis axis);
    Travel TravelAlong(RectAxis axis) const;
    void MoveTo(RectAxis axis, float position);
    void Coast(RectAxis axis, float seconds);
    void ShowBar(RectAxis axis);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;
    bool _autoHideScrollbars = true; ///< While all of the content is in view.

    std::optional<Drag> _drag;
    Vector2 _velocity{0};
};

} // namespace Engine
