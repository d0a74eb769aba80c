#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// The base of the controls. With all that it holds, it sinks and darkens under a finger, springs
/// back when let go, and is greyed while not interactable. That is only for the eye: its
/// `Transform` and its colours are left alone.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct Look {
        float scale = 1;
        Color tint;
    };

    CLASS_FIELDS(Selectable, UiComponent, _interactable, _targetGraphic, _pressedScale,
                 _pressedColor, _disabledColor);

    /// False too when a canvas group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The face of the control: the object's own graphic unless another is named.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = graphic; }

    Look CurrentLook() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    explicit Selectable(float pressedScale = 0.92f) : _pressedScale(pressedScale) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    float PressDepth() const;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    float _pressedScale;
    Color _pressedColor{0.88f, 0.88f, 0.88f};
    Color _disabledColor{0.72f, 0.72f, 0.72f, 0.85f};

    bool _isHeld = false;
    std::optional<double> _changedAt; ///< The unscaled time of the last press or release.
};

} // namespace Engine
