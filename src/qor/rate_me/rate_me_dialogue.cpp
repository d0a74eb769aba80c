/*
 * Implements the parts of the dialogue, which reach each other and the module through static
 * events instead of references. A star press relights the listening stars and unlocks the rate
 * button, while clicks on rate and close raise events of their own. Stars and the rate button
 * subscribe when enabled and unsubscribe when disabled, so hidden ones do not react.
 */
#include "qor/rate_me/rate_me_dialogue.h"

#include "engine/core/statics.h"
#include "engine/ui/text/text.h"
#include "qor/core/do_smooth_instruction.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {

namespace {

constexpr float dimStarAlpha = 100 / 255.0f;

struct Events {
    Event<bool, float> starClicked;
    Event<> rateClicked;
    Event<> close;
};

} // namespace

void PanelScript::OnVisibilityChanged(bool visible) {
    // Scaling to 0 hides the view without disabling it, so `OnDisable` does not run: the view
    // stays in the ordered list and its voice is not cut off.
    GetTransform().SetLocalScale(Vector3(visible ? 1 : 0));
}

void PanelScript::OnEnable() {
    StartCoroutine(DoSmoothInstruction(0, target_alpha, 1, {this, &PanelScript::SetAlpha}));
    OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    RateMeModule::PlaySound(false);
    OrderedViewsManager::RemoveView(this);
}

void PanelScript::SetAlpha(float alpha) {
    _background->SetColor(_background->GetColor().WithAlpha(alpha));
}

Event<bool, float>& StarScript::OnStarClicked() {
    return Static<Events>().starClicked;
}

void StarScript::OnPointerDown(const PointerEventData&) {
    // Handlers run inside this call, this star's own included, so the star lights itself through
    // `OnAnyStarClicked` like the others.
    OnStarClicked()(positive, GetTransform().Position().x);
}

void StarScript::OnEnable() {
    if (!starImage) starImage = GetComponent<Image>();
    SetLit(false);
    OnStarClicked() += {this, &StarScript::OnAnyStarClicked};
}

void StarScript::OnDisable() {
    OnStarClicked() -= {this, &StarScript::OnAnyStarClicked};
}

void StarScript::OnAnyStarClicked(bool, float x) {
    // The comparison is by world position, so the row has to run from left to right. With stars at
    // x 1, 2 and 3, a press on the second lights the first two and dims the third.
    SetLit(x >= GetTransform().Position().x);
}

void StarScript::SetLit(bool lit) {
    starImage->SetColor(starImage->GetColor().WithAlpha(lit ? 1 : dimStarAlpha));
}

Event<>& RateButtonScript::OnRateClicked() {
    return Static<Events>().rateClicked;
}

void RateButtonScript::OnPointerClick(const PointerEventData&) {
    // This has to precede the event, because the module reads the flag while it handles the click.
    if (ignoreStars) RateMeModule::SetPositive(true);
    if (_btn->IsInteractable()) OnRateClicked()();
}

void RateButtonScript::OnEnable() {
    // Without stars, no press would ever unlock the button, so it is left as the scene set it up.
    if (ignoreStars) return;
    // The button is locked again each time it is enabled, so a reopened dialogue needs a new star.
    SetReady(false);
    StarScript::OnStarClicked() += {this, &RateButtonScript::OnAnyStarClicked};
}

void RateButtonScript::OnDisable() {
    StarScript::OnStarClicked() -= {this, &RateButtonScript::OnAnyStarClicked};
}

void RateButtonScript::SetReady(bool ready) {
    _btn->SetInteractable(ready);
    if (animator) animator->SetEnabled(ready);
}

Event<>& CloseButton::OnClose() {
    return Static<Events>().close;
}

void CloseButton::OnPointerClick(const PointerEventData&) {
    // The module adds its handler when its state is first created, so the event can be empty if
    // nothing has used the module yet.
    if (OnClose().IsEmpty()) {
        SceneLoaderBase::SwitchToScene(SceneLoaderBase::first_scene());
    } else {
        OnClose()();
    }
}

void TextScript::OnEnable() {
    GetComponent<Text>()->SetText(RateMeModule::GetLocalisedText(localizationKey));
}

} // namespace Qor
