#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class MeshRenderer;

/// Fades scenery that the camera may pass through, so that it never hides what the camera follows.
/// While the object stands between the main camera and the point that its live virtual camera looks
/// at, or the camera's near plane is inside or touching it, the object's mesh renderers and those
/// of its children are drawn see-through; afterwards they come back. Each renderer keeps its own
/// colour; only its alpha is scaled.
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
    struct Faded {
        Ref<MeshRenderer> renderer;
        float alpha; ///< Its own, at full opacity.
    };

    /// Gives back the renderers that it had their own alphas and takes those there are now.
    void FindRenderers();
    /// Whether it touches the ball round the eye or stands between the eye and the focus.
    bool IsInTheWay(Vector3 eye, float eyeRadius, const std::optional<Vector3>& focus) const;
    void SetOpacity(float opacity);

    std::vector<Faded> _renderers;
    float _opacity = 1;
    float _fade = 0;        ///< How far it has gone from whole to faded, before easing.
    std::size_t _place = 0; ///< In `All`.
};

} // namespace Engine
