/*
 * Opens and closes a panel together with its blocker. ShowPannel records the wanted state, stops a
 * running animation and hands over to TweenAnimation or NoTweenAction; ActivateView and
 * DeactivateView then switch the objects and keep the ordered view registration in step.
 */
#include "qor/gui/dialogue_panel.h"

#include "engine/core/time.h"
#include "qor/core/do_smooth_instruction.h"

namespace Qor {

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    _pannelVisible = param;
    // Blocker clicks are ignored until the animation and one more frame have passed. A call at
    // 10.0 with a duration of 0.2 and a frame of 0.02 blocks them up to 10.22.
    _timeAllowBlocker = Time::UnscaledNow() + anim_duration + Time::UnscaledDeltaTime();
    // Otherwise a closing animation could still finish and deactivate a panel that has been
    // reopened.
    _showRoutine.Stop();

    if (!use_tween) return NoTweenAction(param);
    // Closing deactivates only on completion, so that the shrinking is seen; opening activates
    // first for the same reason.
    if (!param) return TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
    ActivateView();
    TweenAnimation(true, nullptr);
}

void DialoguePanel::ActivateView() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
    ActivatePanelObjects(false);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // Merely hiding leaves the recorded state and the registration alone, so the panel can come
    // back.
    if (!disable_on_overlap_view) return ActivatePanelObjects(visible);
    if (!visible) ShowPannel(false, true);
}

void DialoguePanel::Awake() {
    _blocker_handler = blocker->GetOrAddComponent<PointerClickHandler>();
}

void DialoguePanel::OnEnable() {
    _blocker_handler->click += {this, &DialoguePanel::OnBlockerPointerClick};
}

void DialoguePanel::OnDisable() {
    if (_blocker_handler) _blocker_handler->click -= {this, &DialoguePanel::OnBlockerPointerClick};
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::TweenAnimation(bool show, Action<> complete) {
    const Vector3 target(show ? 1 : 0);
    if (!GetGameObject().IsActiveInHierarchy()) {
        SetScale(target);
        return complete();
    }
    // Starts from the current scale, so a panel reopened at 0.4 grows from there.
    _showRoutine =
        StartCoroutine(DoSmoothInstruction(pannel->GetTransform().LocalScale(), target,
                                           anim_duration, {this, &DialoguePanel::SetScale})
                           .SetUnscaleTime(true)
                           .OnComplete(std::move(complete)));
}

void DialoguePanel::NoTweenAction(bool show) {
    SetScale(Vector3(show ? 1 : 0));
    if (show) {
        ActivateView();
    } else {
        DeactivateView();
    }
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->GetGameObject().SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged(param);
}

void DialoguePanel::OnBlockerPointerClick(const PointerEventData&) {
    if (Time::UnscaledNow() > _timeAllowBlocker) OnBlockerClick();
}

} // namespace Qor
