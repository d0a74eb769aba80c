/*
 * Connects components to the control on their own object. ButtonClickHandler and ToggleButton find
 * or add that control in Awake and subscribe a virtual method to it, so a subclass that overrides
 * Awake must call the base version or it hears nothing.
 */
#include "qor/gui/click_handlers.h"

#include "engine/animation/animator.h"
#include "qor/gui/rect_transform_utils.h"

namespace Qor {
namespace {

/// Readies a control's object to move under a finger, also while the game is paused.
RectTransform& PrepareControl(GameObject& object, bool centerPivot) {
    if (const auto animator = object.GetComponent<Animator>()) animator->SetUnscaledTime(true);
    RectTransform& rect = RectTransform::Of(object);
    if (centerPivot) RectTransformUtils::CenterPivot(rect);
    return rect;
}

} // namespace

void PointerClickBase::OnPointerClick(const PointerEventData& event) {
    // Without a control every click passes. Interactability is read at each click, so disabling
    // the control later takes effect at once.
    if (!selectable || selectable->IsInteractable()) Click(event);
}

PointerClickHandler& PointerClickHandler::OnClick(Action<const PointerEventData&> action) {
    click += std::move(action);
    return *this;
}

void ButtonClickHandler::Awake() {
    rectTransform = PrepareControl(GetGameObject(), center_pivot);
    button = GetGameObject().GetOrAddComponent<Button>();
    button->onClick += {this, &ButtonClickHandler::OnButtonClick};
}

void ToggleButton::Awake() {
    rectTransform = PrepareControl(GetGameObject(), center_pivot);
    toggle = GetGameObject().GetOrAddComponent<Toggle>();
    toggle->onValueChanged += {this, &ToggleButton::OnValueChanged};
}

} // namespace Qor
