#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Service {

/// The game's own loading cover. It fades on game time, and not at all without a canvas group.
class FakeFadeScreen final : public Component {
public:
    CLASS_FIELDS(FakeFadeScreen, Component, canvasGroup, fadeOutDuration, fadeInDuration);

    /// Both are raised, in this order, once the cover is opaque.
    Event<> OnFadeIn;
    Event<> OnFadeReady;

    Task<> FadeIn();
    Task<> FadeOut();

private:
    /// False when a later fade took over before it was done.
    Task<bool> FadeTo(float alpha, float duration);

    Ref<CanvasGroup> canvasGroup;
    float fadeOutDuration = 0.5f;
    float fadeInDuration = 0.5f;
    float _targetAlpha = 0;
};

} // namespace Game::Scripts::Infrastructure::Service
