#include "qor/core/do_smooth_instruction.h"

#include "engine/core/time.h"

namespace Qor {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         Action<float> onChange)
    : DoSmoothInstruction(Vector3(current, 0, 0), Vector3(target, 0, 0), duration, nullptr) {
    _changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vector3 current, Vector3 target, float duration,
                                         Action<Vector3> onChange)
    : _startValue(current),
      _current(duration > 0 ? current : target),
      _target(target),
      _multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      _changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action<> action) {
    _complete.push_back(std::move(action));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
    _unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    _loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    _likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(_current, _target);
    return *this;
}

Routine DoSmoothInstruction::Run(DoSmoothInstruction smooth) {
    while (smooth.MoveNext()) co_yield NextFrame();
    for (const Action<>& action : smooth._complete) action();
}

bool DoSmoothInstruction::MoveNext() {
    const float deltaTime = _unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    _current = _multiplier > 0 ? MoveTowards(_current, _target, deltaTime * _multiplier) : _target;
    const Vector3 rest = _target - _current;
    const bool arrived = glm::dot(rest, rest) < 1e-10f;
    if (arrived) _current = _target;
    _changeFloat(_current.x);
    _changeVector(_current);

    if (!arrived) return true;
    if (_loopCount == 0) return false;
    BeginNextRun();
    return true;
}

void DoSmoothInstruction::BeginNextRun() {
    if (_likeYoyo) {
        _target = std::exchange(_startValue, _current);
    } else {
        _current = _startValue;
    }
    if (_loopCount > 0) --_loopCount;
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Vector3 current, Vector3 target, float duration) {
    return CalcMultiplier(0, glm::distance(current, target), duration);
}

} // namespace Qor
