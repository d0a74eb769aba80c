#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/namespaces.h"

namespace Game::Scripts::Cameras {
class ICameraControllerService;
}
namespace Game::Scripts::Characters {
class ICharacterService;
}

namespace Game::Scripts::InteractionObjects {

NAMED_ENUM(CanvasAxis, X, Y, Z);

/// A small canvas in the world that stays with a target. It faces the camera, holds its content
/// just outside the target's collider, and can fade that by the player's distance.
class BaseCanvas : public Component {
public:
    /// The side of the target that the content is on: right of it, above it, or towards the camera.
    using Axis = CanvasAxis;

    CLASS_FIELDS(BaseCanvas, Component, content, offset, offsetAxis, minPitch, maxPitch,
                 useDistanceFade, visibleDistance, fadeDuration);

    void Construct(ICameraControllerService& cameraControllerService,
                   ICharacterService& characterService);

    /// Attaches it to `target`. An `overrideOffset` other than zero replaces its offset for good.
    virtual void Initialize(Transform& target, Vector3 overrideOffset = {});
    /// From the player to the target; none while either is unknown.
    std::optional<float> PlayerDistance() const;
    /// How far the content has faded in; 0 until the canvas has started.
    float Alpha() const { return _canvasGroup ? _canvasGroup->Alpha() : 0; }

    /// Raised in every frame in which the content is fading in.
    Event<> OnShowButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;

    void SetCamera();
    Task<> FindPlayer();
    void FaceCamera();
    void PlaceContent();
    Vector3 AxisDirection() const;
    void UpdateVisibility(float playerDistance);
    void FadeTo(float alpha);

    Ref<RectTransform> content;
    Vector3 offset{0, 0, 0.1f};
    Axis offsetAxis = Axis::Z;
    float minPitch = -10;
    float maxPitch = 45;
    bool useDistanceFade = false;
    float visibleDistance = 5;
    float fadeDuration = 0.3f;

    Ref<ICameraControllerService> _cameraControllerService;
    Ref<ICharacterService> _characterService;
    Ref<Transform> _cameraTransform, _target, _player;
    float _radius = 0; ///< From the target's origin to its collider's side, along `offsetAxis`.
    Ref<CanvasGroup> _canvasGroup;
    Tween _fadeTween;
    float _fadeEnd = 0;
};

/// A canvas with one button.
class InteractionCanvas final : public BaseCanvas {
public:
    CLASS_FIELDS(InteractionCanvas, BaseCanvas, button);

    Event<> OnButtonClick;

private:
    void Awake() override;

    Ref<Button> button;
};

/// The price panel of a plot that is still closed.
class LockPanel final : public BaseCanvas {
public:
    CLASS_FIELDS(LockPanel, BaseCanvas);
};

} // namespace Game::Scripts::InteractionObjects
