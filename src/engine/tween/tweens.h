#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {

class Transform;

enum class RotateMode {
    Fast,          ///< The shortest way to the given angles.
    FastBeyond360, ///< Angle by angle, so that 0 to 360 is a full turn.
    LocalAxisAdd,  ///< By the given angles, about the object's own axes.
};

/// Makes tweens. Each ends with its owner; for a transform's tweens, that is the transform. Those
/// that start "from the current value" read it at their first step.
namespace Tweens {

/// Calls `set` with values from `from` to `to`.
Tween To(const Object& owner, float from, float to, float seconds, Action<float> set);
/// The same, from the current value.
Tween To(const Object& owner, Delegate<float()> get, float to, float seconds, Action<float> set);
Tween To(const Object& owner, Delegate<Vector3()> get, Vector3 to, float seconds,
         Action<Vector3> set);

Tween Move(Transform& transform, Vector3 position, float seconds);
Tween LocalMoveY(Transform& transform, float y, float seconds);
Tween Scale(Transform& transform, Vector3 scale, float seconds);
Tween Scale(Transform& transform, float scale, float seconds);
Tween ScaleX(Transform& transform, float x, float seconds);
Tween LocalRotate(Transform& transform, Vector3 degrees, float seconds,
                  RotateMode mode = RotateMode::Fast);

/// Fades anything with `Alpha` and `SetAlpha`, or with `GetColor` and `SetColor`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    if constexpr (requires { target.Alpha(); }) {
        return To(
            target, [&] { return target.Alpha(); }, alpha, seconds,
            [&](float value) { target.SetAlpha(value); });
    } else {
        return To(
            target, [&] { return target.GetColor().a; }, alpha, seconds,
            [&](float value) { target.SetColor(target.GetColor().WithAlpha(value)); });
    }
}

Tween DelayedCall(const Object& owner, float seconds, Action<> callback);
Engine::Sequence Sequence(const Object& owner);

/// Kills the tweens of one owner, except those inside sequences.
void Kill(const Object& owner, bool complete = false);

/// Pauses every tween that is playing, and answers how many that were.
int PauseAll();
std::vector<Tween> PausedTweens();
/// The number of tweens that have not ended.
int Count();

} // namespace Tweens
} // namespace Engine
