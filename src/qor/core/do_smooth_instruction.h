#pragma once

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "qor/namespaces.h"

namespace Qor {

/// Moves a number or a vector at constant speed, reporting it each frame. Start it on any host:
///
///     StartCoroutine(DoSmoothInstruction(0, 1, 0.5f, {this, &Lamp::SetGlow}).SetLoop(-1, true));
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, Action<float> onChange);
    DoSmoothInstruction(Vector3 current, Vector3 target, float duration, Action<Vector3> onChange);

    /// Adds to what is called after the last run.
    DoSmoothInstruction& OnComplete(Action<> action);
    DoSmoothInstruction& SetUnscaleTime(bool unscaled);
    /// `loopCount` runs in all, or without end when negative. A yoyo turns round after each.
    DoSmoothInstruction& SetLoop(int loopCount = -1, bool likeYoyo = false);
    /// Makes the first run go from the target to the start.
    DoSmoothInstruction& From();

    /// A routine that works on a copy of this description.
    operator Routine() const { return Run(*this); }

private:
    static Routine Run(DoSmoothInstruction smooth);
    bool MoveNext();
    void BeginNextRun();

    Vector3 _startValue;
    Vector3 _current;
    Vector3 _target;
    float _multiplier; ///< Units a second; 0 jumps to the target.
    bool _unscaledTime = false;
    int _loopCount = 0; ///< Runs after this one.
    bool _likeYoyo = false;
    std::vector<Action<>> _complete;
    Action<float> _changeFloat;
    Action<Vector3> _changeVector;
};

namespace Utils {

/// The speed that covers the distance in `duration`; 0 for no duration.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vector3 current, Vector3 target, float duration);

} // namespace Utils
} // namespace Qor
