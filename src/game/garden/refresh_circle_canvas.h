#pragma once

#include "engine/ui/image.h"
#include "game/namespaces.h"

namespace Game::Scripts::Cameras {
class ICameraControllerService;
}

namespace Game::Scripts::InteractionObjects {

/// A ring in the world that fills up over a stretch of game time.
class RefreshCircleCanvas final : public Component {
public:
    CLASS_FIELDS(RefreshCircleCanvas, Component, panel, circle);

    void Construct(ICameraControllerService& cameraControllerService);

    /// Shows the ring, empty. It hides again when it is full, and raises `OnCompleted`.
    void StartTimer(float duration);
    /// Ends the countdown without a word.
    void Hide();

    Event<> OnCompleted;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void SetCamera();

    Ref<GameObject> panel;
    Ref<Image> circle;

    Ref<ICameraControllerService> _cameraControllerService;
    Ref<Transform> _cameraTransform;
    float _duration = 0;
    float _time = 0;
    bool _isRunning = false;
};

} // namespace Game::Scripts::InteractionObjects
