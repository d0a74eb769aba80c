/*
 * Runs modal dialogs from creation to removal. Show makes a new dialog and the setters then reveal
 * and fill the elements asked for, returning the same dialog so that calls chain. Button clicks,
 * fade clicks, the delay that Update counts down and Hide all end in HideMessage(), which acts
 * once and leads to Remove. The endless indicator's flag is shared by the progress setters and
 * OnVisibilityChanged, so that its coroutine is neither started twice nor left running under a
 * fixed value.
 */
#include "qor/gui/warning_panel.h"

#include <cmath>

#include "engine/core/time.h"
#include "qor/core/catched_exception.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/do_smooth_instruction.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/gui/click_handlers.h"
#include "qor/gui/endless_rotation.h"

namespace Qor {
namespace {

// Time left for the "Hide" animation. A longer animation would be cut off by Remove.
constexpr float closingSeconds = 0.5f;

/// Shows or hides an element; false when the dialog has no such element.
bool Reveal(Ref<Component> element, bool visible = true) {
    if (element) element->GetGameObject().SetActive(visible);
    return static_cast<bool>(element);
}

} // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Forgetting the agent makes this call start a new dialog. The former one is not closed here,
    // it only stops being the agent.
    agent() = nullptr;
    if (!CheckUIAgent("WarningPanel", !layer_above_fade)) {
        CheckAgent()._standBy = true;
        return *agent();
    }
    WarningPanel& dialog = *agent();
    if (!layer_above_fade) dialog.PlaceBelowFade();
    CanvasConstructor::CreateEventSystemIfNotExist(); // The canvas may have outlived its own.
    dialog.Trigger("Show");
    if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(dialog);
    return dialog;
}

WarningPanel& WarningPanel::Show(std::string_view message, bool layer_above_fade,
                                 bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

void WarningPanel::Hide() {
    if (agent()) agent()->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(std::string_view title) {
    if (Reveal(_tigle_text)) _tigle_text->SetText(title);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(std::string_view message) {
    if (Reveal(_warning_text)) _warning_text->SetText(message);
    return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string_view toggle_message, Action<bool> on_toggle,
                                      bool def_value) {
    // Reveal has to come first: with an empty message it hides the toggle before the method
    // returns.
    if (!Reveal(_toggle, !toggle_message.empty()) || toggle_message.empty()) return *this;
    if (_toggle_text) _toggle_text->SetText(toggle_message);
    // Old handlers go first and the new one comes last, so that setting the default calls neither.
    _toggle->onValueChanged.Clear();
    _toggle->SetIsOn(def_value);
    _toggle->onValueChanged += std::move(on_toggle);
    return *this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    // The value is written even without a toggle, as false. The result tells whether there is a
    // toggle, not whether it is on.
    value = _toggle && _toggle->IsOn();
    return static_cast<bool>(_toggle);
}

WarningPanel& WarningPanel::SetImage(Ref<Sprite> picture, bool isBlinking) {
    if (!Reveal(_image)) return *this;
    _image->SetSprite(picture);

    auto& click = _image->GetGameObject().GetOrAddComponent<PointerClickHandler>()->click;
    const Action<const PointerEventData&> accept{this, &WarningPanel::OnImageClick};
    // Without this check a second SetImage would make one click accept twice.
    if (!click.Contains(accept)) click += accept;
    if (isBlinking && IsActiveAndEnabled()) StartBlinking();
    return *this;
}

WarningPanel& WarningPanel::OnAccept(Action<> on_accept, bool close_on_accept) {
    if (Reveal(_accept_button)) AddHandler(_accept_button->onClick, on_accept, close_on_accept);
    return *this;
}

WarningPanel& WarningPanel::OnCancel(Action<> on_cancel, bool cloase_on_cancel) {
    if (Reveal(_cancel_button)) AddHandler(_cancel_button->onClick, on_cancel, cloase_on_cancel);
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action<> on_fade_click, bool close_on_click) {
    // The close is taken out and added again on request, so the latest call decides: after
    // OnFadeClick(a, true) and OnFadeClick(b, false), a click runs a and b and the dialog stays.
    _click_on_fade -= CloseAction();
    AddHandler(_click_on_fade, std::move(on_fade_click), close_on_click);
    return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // A second call must not add another rotation or coroutine. The flag is set only once the
    // indicator is known to exist, which StopEndlessProgress relies on.
    if (_endless_process_enabled || !Reveal(_process_indicator)) return *this;
    if (with_rotation) _process_indicator->GetGameObject().AddComponent<EndlessRotation>();
    // On an inactive dialog only the flag is set, and OnVisibilityChanged starts the coroutine
    // later.
    if (IsActiveAndEnabled()) StartCoroutine(EndlessIndicatorAction());
    _endless_process_enabled = true;
    return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
    Utils::Try("Warning Panel progress", [&] {
        // The coroutine sets the fill every frame and would overwrite the percentage.
        StopEndlessProgress();
        Reveal(_process_indicator);
        _process_indicator->SetFillAmount(percent);
    });
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    if (Reveal(_process_indicator, false)) StopEndlessProgress();
    return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
    // Small negative delays are kept: -1 closes at the next Update. With 0 the first Update only
    // subtracts the frame's time and the second one closes.
    _close_delay = delay > -10 ? std::optional(delay) : std::nullopt;
    return *this;
}

void WarningPanel::HideMessage() {
    if (std::exchange(_disposed, true)) return;
    // An older dialog that closes must not clear the agent of a newer one.
    if (IsAgent()) agent() = nullptr;
    if (_standBy) return Remove();
    Trigger("Hide");
    DelayedCallHandler::DelayedCall({this, &WarningPanel::Remove}, closingSeconds);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    if (visible && _disposed) return; // It must not come back just to be destroyed.
    const bool wasActive = GetGameObject().IsActiveSelf();
    GetGameObject().SetActive(visible);
    if (!visible) return;

    agent() = this;
    // A dialog that was already active keeps its animation and coroutine; going on would start
    // them a second time.
    if (wasActive) return;
    Trigger("Show");
    if (_endless_process_enabled) StartCoroutine(EndlessIndicatorAction());
}

void WarningPanel::Update() {
    if (!_close_delay) return;
    // HideMessage() leaves the delay set, so this calls it again each frame until the dialog is
    // gone, and `_disposed` turns those calls away.
    if (*_close_delay < 0) HideMessage();
    *_close_delay -= Time::UnscaledDeltaTime();
}

Action<> WarningPanel::CloseAction() {
    // The cast picks the overload without a delay. Contains and -= find the action only because
    // two built here for one dialog compare equal.
    return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
}

void WarningPanel::AddHandler(Event<>& event, Action<> handler, bool closes) {
    event += std::move(handler);
    // However many handlers ask for it, the close is added once. A later handler with `closes`
    // false does not take it out.
    if (closes && !event.Contains(CloseAction())) event += CloseAction();
}

void WarningPanel::PlaceBelowFade() {
    _belowFade = true;
    // The dialogs below the fade lie at the bottom of the canvas, the newest highest.
    Transform& transform = GetTransform();
    if (!transform.Parent()) return;
    int index = 0;
    for (const Transform* sibling : transform.Parent()->Children()) {
        // The dialog already carries the flag, so it would count itself. Among itself, A and the
        // fade, in that order, the index is 1; counting itself would give 2.
        if (sibling == &transform) continue;
        const Ref<WarningPanel> other = sibling->GetGameObject().GetComponent<WarningPanel>();
        if (!other || !other->_belowFade) break;
        ++index;
    }
    transform.SetSiblingIndex(index);
}

void WarningPanel::Trigger(std::string_view name) {
    if (_animator) _animator->SetTrigger(name);
}

void WarningPanel::Remove() {
    OrderedViewsManager::RemoveView(this);
    // A stand-by dialog gives up only its component and leaves the object it sits on.
    if (_standBy) {
        Destroy(this);
    } else {
        Destroy(GetGameObject());
    }
}

void WarningPanel::OnImageClick(const PointerEventData&) {
    if (_accept_button) _accept_button->onClick();
}

void WarningPanel::StartBlinking() {
    // An opaque picture fades towards 0.25 and any other, say one at 0.4, towards 1, so the two
    // ends always differ.
    const float alpha = _image->GetColor().a;
    const Action<float> setAlpha{_image, [image = _image](float value) {
                                     image->SetColor(image->GetColor().WithAlpha(value));
                                 }};
    StartCoroutine(DoSmoothInstruction(alpha, alpha == 1 ? 0.25f : 1, 1, setAlpha)
                       .SetUnscaleTime(true)
                       .SetLoop(-1, true));
}

void WarningPanel::StopEndlessProgress() {
    if (!std::exchange(_endless_process_enabled, false)) return;
    StopAllCoroutines();
    if (const auto rotation = _process_indicator->GetComponent<EndlessRotation>()) {
        // Disabled first, so that it cannot turn the indicator after the reset below, even if
        // Destroy takes effect later.
        rotation->SetEnabled(false);
        Destroy(rotation);
    }
    _process_indicator->GetTransform().SetLocalEulerAngles({});
    _process_indicator->GetTransform().SetLocalScale(Vector3(1));
}

Routine WarningPanel::EndlessIndicatorAction() {
    // Mirrored while it empties, so that the arc's tail seems to chase its head.
    while (true) {
        // The phase runs from 0 to 2 in two seconds. At 0.5 the fill is 0.5 and growing; at 1.5 it
        // is 0.5 again, but shrinking and mirrored. The remainder is taken before narrowing to
        // float, so a long run time costs no precision there.
        const auto phase = static_cast<float>(std::fmod(Time::UnscaledNow(), 2));
        _process_indicator->SetFillAmount(1 - std::abs(phase - 1));
        _process_indicator->GetTransform().SetLocalScale({phase < 1 ? 1 : -1, 1, 1});
        co_yield NextFrame();
    }
}

} // namespace Qor
