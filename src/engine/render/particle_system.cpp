/*
 * LateUpdate ages the particles, drops those past their lifetime and lets Emit add new ones, while
 * Submit turns the living into quads that face the camera. A particle keeps only what it was born
 * with and its age, and AddQuad works out its place, size and alpha from these. Play and Stop act
 * on the whole tree below the transform. Births that do not come to a whole particle are carried
 * in `_owed` from frame to frame.
 */
#include "engine/render/particle_system.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/render/frame_contents.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// Whatever a template asks for.
constexpr int mostParticles = 10'000;

/// Even over the cap of the sphere that reaches `degrees` from up.
Vector3 DirectionWithin(float degrees, Scatter& scatter) {
    // Equal steps of height cut equal areas from a sphere, so an even y gives even directions. At
    // 180 degrees y runs from -1 to 1, the whole sphere.
    const float y = scatter.Between(std::cos(glm::radians(degrees)), 1);
    const float heading = scatter.Between(0, 2 * pi), flat = std::sqrt(Clamp01(1 - y * y));
    return {flat * std::sin(heading), y, flat * std::cos(heading)};
}

float SizeAt(ParticleGrowth growth, float life) {
    switch (growth) {
        case ParticleGrowth::Twinkle: return std::sin(life * pi);
        // Slow at first: half way through its life a particle still has 0.75 of its size.
        case ParticleGrowth::Shrink: return 1 - life * life;
        case ParticleGrowth::Grow: return Lerp(0.35f, 1, std::sqrt(life));
        case ParticleGrowth::Constant: break;
    }
    return 1;
}

float AlphaAt(ParticleGrowth growth, float life) {
    const bool fades = growth == ParticleGrowth::Constant || growth == ParticleGrowth::Grow;
    // The range is reversed, so alpha falls from 1 at life 0.6 through 0.5 at 0.8 to 0 at the end.
    return fades ? InverseLerp(1, 0.6f, life) : 1;
}

/// Walks the tree itself, since pets play their effects all the time and a list would allocate.
void ForEachSystem(const Transform& root, void (*visit)(ParticleSystem&)) {
    for (const auto& component : root.GetGameObject().Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (const Transform* child : root.Children()) ForEachSystem(*child, visit);
}

} // namespace

void ParticleSystem::Play() {
    ForEachSystem(GetTransform(), [](ParticleSystem& each) { each.Restart(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetTransform(), [](ParticleSystem& each) { each._isEmitting = false; });
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    Visual::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Time::DeltaTime();
    // Ageing comes before Emit, so that the newborn are first drawn at age 0 and the dead have
    // already made room under the limit.
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (_isEmitting) Emit(seconds);
}

int ParticleSystem::Limit() const {
    return std::clamp(maxParticles, 0, mostParticles);
}

void ParticleSystem::Restart() {
    _isEmitting = _isBurstDue = true;
    _roundTime = 0;
    // Room for two bursts, as those of neighbouring rounds can overlap, and for all that the rate
    // yields within the longest lifetime: burst 5, rate 10 and 1 second give 21. The 2.0 also
    // keeps a huge burst from overflowing an int.
    _particles.reserve(std::clamp(CeilToInt(2.0 * burst + rate * lifetime.y + 1), 0, Limit()));
}

void ParticleSystem::Emit(float seconds) {
    _owed += rate * seconds + (_isBurstDue ? burst : 0);
    for (; _owed >= 1 && ParticleCount() < Limit(); --_owed) AddParticle();
    // Only the fraction is carried over. If 7.5 are owed and there is room for 3, the 4 others are
    // dropped rather than born late, and 0.5 stays.
    _owed = Repeat(_owed, 1);

    _roundTime += seconds;
    // A round that ends makes the next burst due, which a looping system emits in its next frame;
    // without `loop` emitting ends here.
    _isBurstDue = _roundTime >= duration;
    if (!_isBurstDue) return;
    _roundTime = 0;
    _isEmitting = loop;
}

void ParticleSystem::AddParticle() {
    Particle& particle = _particles.emplace_back();
    particle.origin = DirectionWithin(180, _scatter);
    // The cube root spreads the starts evenly through the volume: an eighth of them fall within
    // half the radius, since the root of 0.125 is 0.5.
    particle.origin *= area / 2.0f * std::cbrt(_scatter.Next());
    particle.velocity = DirectionWithin(spread, _scatter);
    particle.velocity *= _scatter.Within(speed);
    // Next stays below 1, and the product is taken in double because a float could round up to
    // size() and index past the end.
    if (!colors.empty())
        particle.color = colors[std::size_t(_scatter.Next() * double(colors.size()))];
    particle.size = _scatter.Within(size);
    particle.angle = spin == 0 ? 0 : _scatter.Between(0, 2 * pi);
    particle.spin = glm::radians(_scatter.Between(-spin, spin));
    particle.lifetime = _scatter.Within(lifetime);
    if (!worldSpace) return;

    // In world space the transform counts only at birth. The fourth value 1 lets it move the
    // origin, and 0 keeps its position out of the velocity.
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    particle.origin = toWorld * Vector4(particle.origin, 1);
    particle.velocity = toWorld * Vector4(particle.velocity, 0);
}

void ParticleSystem::Submit(FrameContents& frame) {
    if (_particles.empty()) return;
    _list.Clear();
    _list.Reserve(_particles.capacity());
    if (sprite) _list.SetTexture(sprite->GetTexture());
    const float scale = glm::length(Vector3(GetTransform().LocalToWorld()[1]));
    for (const Particle& particle : _particles) AddQuad(particle, frame.view, scale);
    frame.lists.AddWorld(_list);
}

void ParticleSystem::AddQuad(const Particle& particle, const View& view, float scale) {
    const float age = particle.age, life = InverseLerp(0, particle.lifetime, age);
    // The distance covered at a speed that decays by exp(-drag * t): with a drag of 2, one second
    // counts as 0.43, and the total never passes 1 / drag.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    Vector3 center = particle.origin + particle.velocity * coasted;
    if (!worldSpace) center = GetTransform().TransformPoint(center);
    // Applied after the transform, so that particles fall straight down in the world even when the
    // emitter is tilted.
    center.y -= gravity * scale * age * age / 2;

    const float half = particle.size * scale * SizeAt(growth, life) / 2;
    if (half < view.PixelSizeAt(glm::distance(center, view.Position()))) return;

    const float angle = particle.angle + particle.spin * age;
    const float c = std::cos(angle) * half, s = std::sin(angle) * half;
    const Vector3 right = view.Right() * c + view.Up() * s, up = view.Up() * c - view.Right() * s;
    const Rect uv = sprite ? sprite->Uv() : Rect{};
    const Color32 color =
        ToColor32(particle.color.WithAlpha(particle.color.a * AlphaAt(growth, life)));
    auto corner = [&](Vector2 at) {
        return DrawVertex{center + right * (at.x * 2 - 1) + up * (at.y * 2 - 1),
                          uv.Min() + at * uv.Size(), color};
    };
    _list.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

} // namespace Engine
