#include "engine/camera/see_through.h"

#include "engine/camera/camera_driver.h"
#include "engine/core/statics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

struct State {
    std::vector<SeeThrough*> enabled;
};

/// Where the camera is, and what it must keep in sight.
struct Sight {
    Vector3 eye;
    float eyeRadius; ///< Round the eye, taking in all of the near plane.
    std::optional<Vector3> focus;
};

/// The camera that the screen shows, as the renderer chooses it.
Ref<Camera> ShownCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    return Camera::All().empty() ? nullptr : Camera::All().front();
}

std::optional<Sight> CurrentSight() {
    const Ref<Camera> camera = ShownCamera();
    if (!camera) return std::nullopt;
    const Vector3 eye = camera->GetTransform().Position();
    const Vector3 corner = camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane});
    Sight sight{eye, glm::distance(eye, corner), std::nullopt};
    const Ref<CameraDriver> driver = camera->GetComponent<CameraDriver>();
    if (driver && driver->Live()) sight.focus = driver->Live()->Focus();
    return sight;
}

bool Touches(const Bounds& box, Vector3 center, float radius) {
    const Vector3 nearest = glm::clamp(center, box.Min(), box.Max());
    return glm::dot(nearest - center, nearest - center) <= radius * radius;
}

} // namespace

std::span<SeeThrough* const> SeeThrough::All() {
    return Static<State>().enabled;
}

void SeeThrough::FadeAll(float seconds) {
    if (All().empty()) return;
    const std::optional<Sight> sight = CurrentSight();
    for (SeeThrough* each : All()) {
        const bool isInTheWay =
            sight && each->IsInTheWay(sight->eye, sight->eyeRadius, sight->focus);
        const float step = each->fadeTime > 0 ? seconds / each->fadeTime : 1;
        each->_fade = Clamp01(each->_fade + (isInTheWay ? step : -step));
        const float faded = Clamp01(each->fadedOpacity);
        each->SetOpacity(Lerp(1, faded, glm::smoothstep(0.0f, 1.0f, each->_fade)));
    }
}

void SeeThrough::OnEnable() {
    std::vector<SeeThrough*>& enabled = Static<State>().enabled;
    _place = enabled.size();
    enabled.push_back(this);
    FindRenderers();
}

void SeeThrough::OnDisable() {
    std::vector<SeeThrough*>& enabled = Static<State>().enabled;
    if (_place < enabled.size() && enabled[_place] == this) {
        enabled[_place] = enabled.back();
        enabled[_place]->_place = _place;
        enabled.pop_back();
    }
    _fade = 0;
    SetOpacity(1);
}

void SeeThrough::OnChildrenChanged() {
    if (IsActiveAndEnabled()) FindRenderers();
}

void SeeThrough::FindRenderers() {
    const float opacity = std::exchange(_opacity, 1.0f);
    for (const auto& [renderer, alpha] : _renderers) {
        if (renderer) renderer->color.a = alpha;
    }
    _renderers.clear();
    for (const Ref<MeshRenderer>& renderer :
         GetGameObject().GetComponentsInChildren<MeshRenderer>(true))
        _renderers.push_back({renderer, renderer->color.a});
    SetOpacity(opacity);
}

bool SeeThrough::IsInTheWay(Vector3 eye, float eyeRadius,
                            const std::optional<Vector3>& focus) const {
    for (const auto& [renderer, alpha] : _renderers) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const Bounds box = renderer->GetBounds();
        if (Touches(box, eye, eyeRadius) || (focus && box.Crosses(eye, *focus))) return true;
    }
    return false;
}

void SeeThrough::SetOpacity(float opacity) {
    if (opacity == _opacity) return;
    _opacity = opacity;
    for (const auto& [renderer, alpha] : _renderers) {
        if (renderer) renderer->color.a = alpha * opacity;
    }
}

} // namespace Engine
