#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Camera;
class MeshRenderer;

/// Fades scenery that the camera may pass through, so that it never hides what the camera follows.
/// While it hides any part of the figure that the live virtual camera of the main camera follows,
/// or the camera's near plane is inside or touching it, the object's mesh renderers and those of
/// its children are drawn see-through; afterwards they come back. The pieces of each model, a trunk
/// or a crown, are what count, not its whole box. Each renderer keeps its own colour; only its
/// alpha is scaled, and only round the figure on the screen unless the object holds the camera or
/// hides the figure from within 2 m of it.
class SeeThrough : public Component {
public:
    CLASS_FIELDS(SeeThrough, Component, fadedOpacity, fadeTime);

    /// The enabled ones, in no particular order.
    static std::span<SeeThrough* const> All();
    /// Fades each of them in or out by a frame of that many seconds. The frame loop calls it once
    /// the cameras have moved.
    static void FadeAll(float seconds);

    /// 1 when whole, down to `fadedOpacity` while out of the way.
    float Opacity() const { return _opacity; }

    float fadedOpacity = 0.3f;
    float fadeTime = 0.25f; ///< Seconds of scaled time from whole to faded, and back again.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

private:
    /// How something stands in the camera's way, the worse the later.
    enum class Way { Clear, HidesTheFigure, CrowdsTheCamera, HoldsTheCamera };

    /// Where the camera is, and what it must keep in sight.
    struct Sight {
        Vector3 eye;
        float eyeRadius = 0; ///< Round the eye, taking in all of the near plane.
        /// Points over the figure that the camera follows, or only the point that it looks at.
        std::array<Vector3, 9> body;
        int bodyPoints = 0;
        Bounds reach; ///< Round the ball and the lines to the body.

        /// Spreads the points over a figure standing from `feet` up to `head`, facing the camera.
        void SetBody(Vector3 feet, Vector3 head, Vector3 right);
        /// Whether the model touches the ball round the eye, or else hides any of the points.
        Way IsInTheWay(const MeshRenderer& renderer) const;
        /// Round the figure on the screen, as `Camera::sightWindow` takes it.
        Vector4 Window(const Camera& camera) const;
    };
    /// As the main camera has it now; none without a camera.
    static std::optional<Sight> CurrentSight();

    struct Faded {
        Ref<MeshRenderer> renderer;
        float alpha; ///< Its own, at full opacity.
    };

    /// Gives back the renderers that it had their own alphas and takes those there are now.
    void FindRenderers();
    Way IsInTheWay(const Sight& sight) const;
    void SetFadesInWindow(bool inWindow);
    void SetOpacity(float opacity);

    std::vector<Faded> _renderers;
    float _opacity = 1;
    bool _fadesInWindow = false;
    float _fade = 0;        ///< How far it has gone from whole to faded, before easing.
    std::size_t _place = 0; ///< In `All`.
};

} // namespace Engine
