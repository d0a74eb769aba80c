/*
 * Casts a ray down the world's vertical each frame, lays the blob where it hits, and sizes and
 * fades it by the distance. LateUpdate does nothing until Initialize has run. From then on the
 * blob hides along with its target and destroys itself once the target is gone.
 */
#include "game/character/character_shadow.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Game::Scripts::Characters {
namespace {

constexpr float rayLift = 0.5f;
constexpr float steepestTilt = 45;
constexpr float tiltRate = 10;
constexpr Vector3 outOfSight{-999, -999, -999};

} // namespace

void CharacterShadow::Initialize() {
    GetTransform().SetParent(target->Parent());
    _initialize = true;
}

void CharacterShadow::LateUpdate() {
    if (!_initialize) return;
    if (!target) return Destroy(GetGameObject());
    const bool visible = target->GetGameObject().IsActiveInHierarchy();
    shadowRenderer->GetGameObject().SetActive(visible);
    if (!visible) return;

    const Vector3 origin = target->Position() + WorldUp * rayLift;
    const auto hit = Physics::Raycast(origin, -WorldUp, maxDistance, groundMask);
    if (hit) {
        LieOn(hit->point, hit->normal);
    } else {
        GetTransform().SetPosition(outOfSight);
    }
    // A hit at 2.5 with a maxDistance of 5 gives 0.5, which the default ranges turn into a scale
    // of 0.75 and an alpha of 0.25.
    const float height = hit ? hit->distance / maxDistance : 0;
    GetTransform().SetLocalScale(Vector3(scaleRange.Lerp(height)));
    shadowRenderer->color = Colors::Black.WithAlpha(alphaRange.Lerp(height));
}

void CharacterShadow::LieOn(Vector3 point, Vector3 normal) {
    const float tilt = std::min(Angle(WorldUp, normal), steepestTilt);
    const Vector3 downhill = Normalized(ProjectOnPlane(normal, WorldUp));
    // Rebuilds the normal with its tilt capped: on a slope of 60 degrees the blob leans by 45,
    // about 0.71 up and 0.71 downhill. On level ground only the upward part is left.
    const Vector3 wantedUp =
        WorldUp * std::cos(glm::radians(tilt)) + downhill * std::sin(glm::radians(tilt));

    Transform& transform = GetTransform();
    transform.SetPosition(point + WorldUp * offsetY);
    transform.SetRotation(
        FromToRotation(WorldUp, Lerp(transform.Up(), wantedUp, Time::DeltaTime() * tiltRate)));
}

} // namespace Game::Scripts::Characters
