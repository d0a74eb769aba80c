#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "qor/namespaces.h"

namespace Qor {

/// Takes the clicks on its object, unless a control on that object is not interactable.
class PointerClickBase : public Component, public IPointerClickHandler {
public:
    CLASS_FIELDS(PointerClickBase, Component);

    void OnPointerClick(const PointerEventData& event) override;
    virtual void Click(const PointerEventData& event) = 0;

protected:
    void Awake() override { selectable = GetComponent<Selectable>(); }

    Ref<Selectable> selectable;
};

/// Turns those clicks into an event.
class PointerClickHandler : public PointerClickBase {
public:
    CLASS_FIELDS(PointerClickHandler, PointerClickBase);

    PointerClickHandler& OnClick(Action<const PointerEventData&> action);
    void Click(const PointerEventData& event) override { click(event); }

    Event<const PointerEventData&> click;
};

/// The behaviour of the button on its object.
class ButtonClickHandler : public Component {
public:
    bool center_pivot = true; ///< So that it scales about its middle.
    CLASS_FIELDS(ButtonClickHandler, Component, center_pivot);

protected:
    void Awake() override;
    virtual void OnButtonClick() = 0;

    Ref<Button> button;
    Ref<RectTransform> rectTransform;
};

/// The behaviour of the toggle on its object.
class ToggleButton : public Component {
public:
    bool center_pivot = true;
    CLASS_FIELDS(ToggleButton, Component, center_pivot);

    void SetToggle(bool param) { toggle->SetIsOn(param); }

protected:
    void Awake() override;
    virtual void OnValueChanged(bool val) = 0;

    Ref<Toggle> toggle;
    Ref<RectTransform> rectTransform;
};

namespace Linker {
using Qor::PointerClickHandler;
}

} // namespace Qor
