#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/namespaces.h"

namespace Game::Scripts::Animations {

/// Bobs its object up and down and spins it, for ever.
class HoverAnimation final : public Component {
public:
    CLASS_FIELDS(HoverAnimation, Component, hoverAmplitude, hoverDuration, rotationDuration,
                 rotationAxis);

    /// Begins anew, with the way up.
    void StartHoverAnimation();

private:
    void Start() override;
    void OnDestroy() override { Stop(); }
    void Stop();

    float hoverAmplitude = 0.05f; ///< Each way from the rest height, in local units.
    float hoverDuration = 2;      ///< Seconds of one rise or fall.
    float rotationDuration = 5;   ///< Seconds of one turn.
    Vector3 rotationAxis{0, 1, 0};

    Tween _hoverSequence, _spin;
    Vector3 _startPos;
};

} // namespace Game::Scripts::Animations
