/*
 * Keeps a canvas beside a target and turned to the camera. Start looks for the camera and the
 * player, either of which may come later, and LateUpdate does nothing until it has a camera and a
 * target. In each frame it settles the fade first, then turns the canvas, and places the content
 * last, since the canvas's fresh right and up directions go into that position.
 */
#include "game/garden/base_canvas.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/camera/camera_controller_service.h"
#include "game/character/character_service.h"
#include "game/toolbox/tween_extensions.h"

namespace Game::Scripts::InteractionObjects {
namespace {

constexpr float radiusWithoutCollider = 0.5f;

float RadiusOf(const Transform& target, BaseCanvas::Axis axis) {
    const Ref<Collider> collider = target.GetComponent<Collider>();
    if (!collider) return radiusWithoutCollider;
    // Only the positive side of the bounds counts: with the origin at 1 and the maximum at 2.5 on
    // the axis, the radius is 1.5.
    return (collider->GetBounds().Max() - target.Position())[static_cast<int>(axis)];
}

} // namespace

void BaseCanvas::Construct(ICameraControllerService& cameraControllerService,
                           ICharacterService& characterService) {
    _cameraControllerService = cameraControllerService;
    _characterService = characterService;
}

void BaseCanvas::Initialize(Transform& target, Vector3 overrideOffset) {
    _target = target;
    if (!Approximately(overrideOffset, Vector3(0))) offset = overrideOffset;
    // Measured only here, so a target that changes its size later needs another call.
    _radius = RadiusOf(target, offsetAxis);
}

std::optional<float> BaseCanvas::PlayerDistance() const {
    if (!_player || !_target) return std::nullopt;
    return glm::distance(_player->Position(), _target->Position());
}

void BaseCanvas::Start() {
    _canvasGroup = content->GetComponent<CanvasGroup>();
    if (!_canvasGroup) {
        _canvasGroup = content->GetGameObject().AddComponent<CanvasGroup>();
        // Only a group added here starts transparent; one that the content already has keeps its
        // own alpha.
        if (useDistanceFade) _canvasGroup->SetAlpha(0);
    }

    if (_cameraControllerService->GetMainCamera()) {
        SetCamera();
    } else {
        _cameraControllerService->OnCameraReady() += {this, &BaseCanvas::SetCamera};
    }
    // Not awaited, so Start ends while the player may still be missing; PlayerDistance answers
    // none until then, and no fade begins.
    FindPlayer();
}

void BaseCanvas::OnDestroy() {
    TweenExtensions::KillIfValid(_fadeTween);
}

void BaseCanvas::LateUpdate() {
    if (!_cameraTransform || !_target) return;
    if (const std::optional<float> distance = PlayerDistance(); distance && useDistanceFade)
        UpdateVisibility(*distance);

    // Most canvases of a full garden are faded out, and nobody sees where those are.
    if (useDistanceFade && Alpha() == 0 && !_fadeTween) return;
    FaceCamera();
    PlaceContent();
}

void BaseCanvas::SetCamera() {
    _cameraTransform = _cameraControllerService->GetMainCamera()->GetTransform();
}

Task<> BaseCanvas::FindPlayer() {
    const Task<Ref<Character>> arrival = _characterService->WaitForCharacter();
    const Ref<Character> character = co_await arrival;
    _player = character->GetTransform();
}

void BaseCanvas::FaceCamera() {
    const Vector3 view = Normalized(GetTransform().Position() - _cameraTransform->Position());
    const Vector3 angles = EulerAngles(LookRotation(view));
    // DeltaAngle gives a signed angle to clamp: 350 counts as -10 and passes the default limits,
    // where a plain clamp would make it 45.
    const float pitch = std::min(std::max(DeltaAngle(0, angles.x), minPitch), maxPitch);
    GetTransform().SetEulerAngles({pitch, angles.y, 0});
}

void BaseCanvas::PlaceContent() {
    const Transform& canvas = GetTransform();
    // The full length of the offset goes along the axis, on top of the radius, and its x and y
    // then shift the content as well. With a radius of 0.5 and the default offset the content sits
    // 0.6 from the target's origin.
    content->GetTransform().SetPosition(_target->Position() +
                                        AxisDirection() * (_radius + glm::length(offset)) +
                                        canvas.Right() * offset.x + canvas.Up() * offset.y);
}

Vector3 BaseCanvas::AxisDirection() const {
    if (offsetAxis == Axis::X) return GetTransform().Right();
    if (offsetAxis == Axis::Y) return GetTransform().Up();
    return Normalized(_cameraTransform->Position() - _target->Position());
}

// A player who turns back during a fade reverses it: at alpha 0.4 either branch can act, and
// FadeTo replaces a fade towards the other end.
void BaseCanvas::UpdateVisibility(float playerDistance) {
    if (playerDistance > visibleDistance) {
        if (_canvasGroup->Alpha() > 0) FadeTo(0);
    } else if (_canvasGroup->Alpha() < 1) {
        OnShowButton();
        FadeTo(1);
    }
}

void BaseCanvas::FadeTo(float alpha) {
    // A fade that began anew in every frame would never arrive, and an all but invisible button
    // would go on taking taps.
    if (_fadeTween && _fadeEnd == alpha) return;
    TweenExtensions::KillIfValid(_fadeTween);
    _fadeEnd = alpha;
    _fadeTween = Tweens::Fade(*_canvasGroup, alpha, fadeDuration);
}

void InteractionCanvas::Awake() {
    button->onClick += {this, [this] { OnButtonClick(); }};
}

} // namespace Game::Scripts::InteractionObjects
