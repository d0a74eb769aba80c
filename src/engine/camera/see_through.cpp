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

/// Lines to these shares of the figure's height, from its feet up to the point looked at, tell
/// whether anything hides part of it: feet, knees, hips, chest and head, and the sides at the hips
/// and the chest.
constexpr float bodyHeights[] = {0.06f, 0.28f, 0.5f, 0.72f, 1, 0.5f, 0.5f, 0.72f, 0.72f};
constexpr int sideways[] = {0, 0, 0, 0, 0, 1, -1, 1, -1};
/// Half the figure's width, as a share of its height.
constexpr float halfWidth = 0.16f;
/// Metres from the camera within which something that hides the figure fades all over: so near,
/// it would fill much of the screen round the window that shows the figure.
constexpr float crowdingReach = 2;

/// The camera that the screen shows, as the renderer chooses it.
Ref<Camera> ShownCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    return Camera::All().empty() ? nullptr : Camera::All().front();
}

bool Touches(const Bounds& box, Vector3 center, float radius) {
    const Vector3 nearest = glm::clamp(center, box.Min(), box.Max());
    return glm::dot(nearest - center, nearest - center) <= radius * radius;
}

/// Whether any triangle of the piece meets the line from `from` along `way`.
bool Hides(Vector3 from, Vector3 way, const ModelSketch& sketch, const ModelSketch::Piece& piece) {
    for (std::uint32_t corner = piece.first; corner < piece.first + piece.count; corner += 3) {
        const Vector3* triangle = &sketch.corners[corner];
        if (LineMeetsTriangle(from, from + way, triangle[0], triangle[1], triangle[2])) return true;
    }
    return false;
}

/// Whether the ball touches the box, which lies in the space of `toWorld`: the nearest point of the
/// box in its own space is the nearest in the world too, as a model is only turned and stretched.
bool Touches(const Bounds& box, const Matrix4& toWorld, Vector3 center, Vector3 centerInBox,
             float radius) {
    const Vector3 nearest = toWorld * Vector4(glm::clamp(centerInBox, box.Min(), box.Max()), 1);
    return glm::dot(nearest - center, nearest - center) <= radius * radius;
}

} // namespace

std::optional<SeeThrough::Sight> SeeThrough::CurrentSight() {
    const Ref<Camera> camera = ShownCamera();
    if (!camera) return std::nullopt;
    const Vector3 eye = camera->GetTransform().Position();
    const Vector3 corner = camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane});
    Sight sight{.eye = eye, .eyeRadius = glm::distance(eye, corner)};
    const Ref<CameraDriver> driver = camera->GetComponent<CameraDriver>();
    if (!driver || !driver->Live()) return sight;
    const std::optional<Vector3> focus = driver->Live()->Focus();
    if (!focus) return sight;
    sight.body[0] = *focus;
    sight.bodyPoints = 1;
    if (const std::optional<Vector3> feet = driver->Live()->Footing())
        sight.SetBody(*feet, *focus, camera->GetTransform().Right());
    Vector3 least = eye - Vector3(sight.eyeRadius), most = eye + Vector3(sight.eyeRadius);
    for (int i = 0; i < sight.bodyPoints; ++i) {
        least = glm::min(least, sight.body[i]);
        most = glm::max(most, sight.body[i]);
    }
    sight.reach = {(least + most) * 0.5f, (most - least) * 0.5f};
    return sight;
}

Vector4 SeeThrough::Sight::Window(const Camera& camera) const {
    if (bodyPoints < 2) return Vector4(0);
    Vector2 least{1e9f}, most{-1e9f};
    for (int i = 0; i < bodyPoints; ++i) {
        const Vector3 onScreen = camera.WorldToViewportPoint(body[i]);
        if (!(onScreen.z > 0)) return Vector4(0);
        least = glm::min(least, Vector2(onScreen));
        most = glm::max(most, Vector2(onScreen));
    }
    // The points lie within the figure: the window takes in its hat, its arms and a margin.
    const Vector2 half = (most - least) * 0.5f;
    return {(least + most) * 0.5f, half * Vector2(1.9f, 1.45f) + 0.03f};
}

void SeeThrough::Sight::SetBody(Vector3 feet, Vector3 head, Vector3 right) {
    const Vector3 up = head - feet;
    const float height = glm::length(up);
    if (!(height > 0.01f)) return;
    bodyPoints = std::size(bodyHeights);
    for (int i = 0; i < bodyPoints; ++i)
        body[i] = feet + up * bodyHeights[i] + right * (sideways[i] * halfWidth * height);
}

SeeThrough::Way SeeThrough::Sight::IsInTheWay(const MeshRenderer& renderer) const {
    const Bounds box = renderer.GetBounds();
    if (glm::any(
            glm::greaterThan(glm::abs(box.center - reach.center), box.extents + reach.extents)))
        return Way::Clear;
    const bool holds = Touches(box, eye, eyeRadius);
    std::uint32_t crossed = 0; ///< A bit for each line to the body that crosses the box.
    for (int i = 0; i < bodyPoints; ++i) {
        if (box.Crosses(eye, body[i])) crossed |= 1u << i;
    }
    if (!holds && !crossed) return Way::Clear;
    if (!renderer.model) return holds ? Way::HoldsTheCamera : Way::HidesTheFigure;

    // Only the few models whose boxes are in the way come this far: their own pieces, a trunk or
    // a crown, and then the triangles of those, tell whether they are.
    const ModelSketch& sketch = renderer.model->Sketch();
    const Matrix4& toWorld = renderer.GetTransform().LocalToWorld();
    const Matrix4 toModel = glm::inverse(toWorld);
    const Vector3 from = toModel * Vector4(eye, 1);
    if (holds) {
        for (const ModelSketch::Piece& piece : sketch.pieces) {
            if (Touches(piece.box, toWorld, eye, from, eyeRadius)) return Way::HoldsTheCamera;
        }
    }
    Way found = Way::Clear;
    for (int i = 0; i < bodyPoints; ++i) {
        if (!(crossed & (1u << i))) continue;
        const Vector3 way = Vector3(toModel * Vector4(body[i], 1)) - from;
        for (const ModelSketch::Piece& piece : sketch.pieces) {
            if (!piece.box.Crosses(from, from + way) || !Hides(from, way, sketch, piece)) continue;
            if (Touches(piece.box, toWorld, eye, from, crowdingReach)) return Way::CrowdsTheCamera;
            found = Way::HidesTheFigure;
        }
    }
    return found;
}

std::span<SeeThrough* const> SeeThrough::All() {
    return Static<State>().enabled;
}

void SeeThrough::FadeAll(float seconds) {
    if (All().empty()) return;
    const std::optional<Sight> sight = CurrentSight();
    if (const Ref<Camera> camera = ShownCamera())
        camera->sightWindow = sight ? sight->Window(*camera) : Vector4(0);
    for (SeeThrough* each : All()) {
        const Way way = sight ? each->IsInTheWay(*sight) : Way::Clear;
        const float step = each->fadeTime > 0 ? seconds / each->fadeTime : 1;
        each->_fade = Clamp01(each->_fade + (way != Way::Clear ? step : -step));
        // What only hides the figure fades round it alone, and keeps its colour elsewhere; what
        // holds or crowds the camera fades all over. Coming back, it keeps the way that it faded.
        if (way != Way::Clear) each->SetFadesInWindow(way == Way::HidesTheFigure);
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
    SetFadesInWindow(false);
}

void SeeThrough::OnChildrenChanged() {
    if (IsActiveAndEnabled()) FindRenderers();
}

void SeeThrough::FindRenderers() {
    const float opacity = std::exchange(_opacity, 1.0f);
    const bool inWindow = std::exchange(_fadesInWindow, false);
    for (const auto& [renderer, alpha] : _renderers) {
        if (!renderer) continue;
        renderer->color.a = alpha;
        renderer->fadesInWindow = false;
    }
    _renderers.clear();
    for (const Ref<MeshRenderer>& renderer :
         GetGameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        _renderers.push_back({renderer, renderer->color.a});
        // Built now, so that no frame has to.
        if (renderer->model) renderer->model->Sketch();
    }
    SetOpacity(opacity);
    SetFadesInWindow(inWindow);
}

SeeThrough::Way SeeThrough::IsInTheWay(const Sight& sight) const {
    Way way = Way::Clear;
    for (const auto& [renderer, alpha] : _renderers) {
        if (renderer && renderer->IsActiveAndEnabled())
            way = std::max(way, sight.IsInTheWay(*renderer));
        if (way == Way::HoldsTheCamera) break;
    }
    return way;
}

void SeeThrough::SetFadesInWindow(bool inWindow) {
    if (inWindow == _fadesInWindow) return;
    _fadesInWindow = inWindow;
    for (const auto& [renderer, alpha] : _renderers) {
        if (renderer) renderer->fadesInWindow = inWindow;
    }
}

void SeeThrough::SetOpacity(float opacity) {
    if (opacity == _opacity) return;
    _opacity = opacity;
    for (const auto& [renderer, alpha] : _renderers) {
        if (renderer) renderer->color.a = alpha * opacity;
    }
}

} // namespace Engine
