/*
 * Finds a walkable path between two transforms and feeds its corners to a line renderer with a
 * scrolling texture. While active, Update searches again every frame, so the line follows moving
 * ends. The setters and Activate also recompute at once, without waiting for the next frame. Awake
 * must come before Activate or Deactivate, since it fetches the renderer they use.
 */
#include "game/tutorial/nav_mesh_path_drawer.h"

#include "engine/core/time.h"

namespace Game::Scripts::Tutorial {
namespace {

/// How far from the walkable ground an end of the line may be.
constexpr float sampleDistance = 5;

} // namespace

void NavMeshPathDrawer::SetStart(Ref<Transform> start) {
    startPoint = start;
    if (_isActive) Recompute();
}

void NavMeshPathDrawer::SetTarget(Ref<Transform> target) {
    endPoint = target;
    if (_isActive) Recompute();
}

void NavMeshPathDrawer::Activate() {
    _isActive = true;
    _lineRenderer->SetEnabled(true);
    Recompute();
}

void NavMeshPathDrawer::Deactivate() {
    _isActive = false;
    _lineRenderer->SetEnabled(false);
}

void NavMeshPathDrawer::Awake() {
    _lineRenderer = GetComponent<LineRenderer>();
    _lineRenderer->positions.clear();
    _lineRenderer->useWorldSpace = true;
    _lineRenderer->startWidth = _lineRenderer->endWidth = lineWidth;
}

void NavMeshPathDrawer::Update() {
    if (!_isActive) return;
    Recompute();
    Scroll();
}

void NavMeshPathDrawer::Recompute() {
    if (!startPoint || !endPoint) return;
    std::vector<Vector3>& line = _lineRenderer->positions;
    // Emptied before the search, so a failed search leaves no line from the last one.
    line.clear();
    if (!FindPath()) return;
    for (const Vector3& corner : _path.corners) line.push_back(corner + WorldUp * yOffset);
}

bool NavMeshPathDrawer::FindPath() {
    const auto start = NavMesh::SamplePosition(startPoint->Position(), sampleDistance);
    const auto end = NavMesh::SamplePosition(endPoint->Position(), sampleDistance);
    // The ends are first moved onto walkable ground. A path needs at least two corners to make a
    // line.
    return start && end && NavMesh::CalculatePath(*start, *end, _path) && _path.corners.size() > 1;
}

void NavMeshPathDrawer::Scroll() {
    // The offset falls and wraps within 0..1: 0.01 less a step of 0.02 gives -0.01, which becomes
    // 0.99.
    _offset = Repeat(_offset - Time::DeltaTime() * scrollSpeed, 1);
    _lineRenderer->material.mainTextureOffset = {_offset, 0};
}

} // namespace Game::Scripts::Tutorial
