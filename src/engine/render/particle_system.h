#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/scatter.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

class View;

/// How a particle's size runs over its life. All but `Twinkle` and `Shrink` fade out at the end.
NAMED_ENUM(ParticleGrowth, Constant, Twinkle, Shrink, Grow);

/// Emits sprites that face the camera. A particle's place follows from its age alone, so a frame
/// that is not drawn costs only the births. Ranges are [least, most].
class ParticleSystem : public Visual {
public:
    CLASS_FIELDS(ParticleSystem, Visual, sprite, colors, playOnAwake, loop, duration, rate, burst,
                 maxParticles, lifetime, size, growth, area, speed, spread, gravity, drag, spin,
                 worldSpace);

    /// Starts emitting from the beginning, here and in the systems of child objects.
    void Play();
    /// Ends the emitting here and below; particles already out live on.
    void Stop();
    /// True while it emits or has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return _particles.size(); }
    void Submit(FrameContents& frame) override;

    Ref<Sprite> sprite;                       ///< Squares without one.
    std::vector<Color> colors{Colors::White}; ///< Each particle takes one of them.
    bool playOnAwake = true;                  ///< Whenever it becomes enabled.
    bool loop = true;
    float duration = 1; ///< Seconds of one round of emitting.
    float rate = 10;    ///< Particles a second.
    int burst = 0;      ///< Particles at the start of each round.
    int maxParticles = 100;
    Vector2 lifetime{1, 1};
    Vector2 size{0.2f, 0.3f};
    ParticleGrowth growth = ParticleGrowth::Constant;
    Vector3 area; ///< The size of the ellipsoid in which particles start.
    Vector2 speed{1, 1};
    float spread = 25;      ///< Degrees from the transform's up; 180 is every way.
    float gravity = 0;      ///< Downward, in units a second squared.
    float drag = 0;         ///< How fast the starting speed dies away, for each second.
    float spin = 0;         ///< At most this many degrees a second, either way.
    bool worldSpace = true; ///< Or else particles move with the transform.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 origin, velocity;
        Color color;
        float size, angle, spin, lifetime, age = 0;
    };

    void LateUpdate() override;
    int Limit() const;
    void Restart();
    void Emit(float seconds);
    void AddParticle();
    void AddQuad(const Particle& particle, const View& view, float scale);

    std::vector<Particle> _particles;
    Scatter _scatter = Scatter::Fresh();
    bool _isEmitting = false, _isBurstDue = false;
    float _roundTime = 0, _owed = 0;
    DrawList _list;
};

} // namespace Engine
