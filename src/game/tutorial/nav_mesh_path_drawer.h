#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/render/line_renderer.h"
#include "game/namespaces.h"

namespace Game::Scripts::Tutorial {

/// Shows the way on foot from one object to another, as a line that streams towards the goal.
/// While there is no way, there is no line.
class NavMeshPathDrawer final : public Component {
public:
    CLASS_FIELDS(NavMeshPathDrawer, Component, startPoint, endPoint, yOffset, scrollSpeed,
                 lineWidth);

    void SetStart(Ref<Transform> start);
    void SetTarget(Ref<Transform> target);
    void Activate();
    void Deactivate();

private:
    void Awake() override;
    void Update() override;

    void Recompute();
    bool FindPath();
    void Scroll();

    Ref<Transform> startPoint, endPoint;
    float yOffset = 1;     ///< Above the ground.
    float scrollSpeed = 1; ///< Repeats of the pattern a second.
    float lineWidth = 0.2f;

    Ref<LineRenderer> _lineRenderer;
    NavMeshPath _path;
    bool _isActive = true;
    float _offset = 0;
};

} // namespace Game::Scripts::Tutorial
