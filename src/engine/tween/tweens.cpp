/*
 * Builds the tweens for numbers, vectors and transforms on one kind of track, which reads a
 * starting value and hands it to a function with each eased fraction. Most factories go through
 * `Blend`, which mixes start and target; rotation has a rule of its own, and a delayed call uses
 * just the completion callback. The functions that kill or pause many tweens work on a snapshot
 * from `TopLevel` and leave the insides of sequences to their sequences.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/component.h"
#include "engine/tween/tween_track.h"

namespace Engine::Tweens {
namespace {

/// Reads its starting value at the first step, and hands it to `show` with each fraction.
template <class Value>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(const Object& owner, float seconds, Delegate<Value()> get, Action<Value, float> show)
        : TweenTrack(owner.GetHandle(), seconds), _get(std::move(get)), _show(std::move(show)) {}

private:
    // Runs at the first step and not at creation, so a tween later in a sequence starts from where
    // the earlier ones left the value.
    void Begin() override { _from = _get(); }
    void Show(float fraction) override { _show(_from, fraction); }

    Delegate<Value()> _get;
    Action<Value, float> _show;
    Value _from{};
};

template <class Value>
Tween Start(const Object& owner, float seconds, Delegate<Value()> get, Action<Value, float> show) {
    return Tween(TweenTrack::Start(
        std::make_unique<ValueTrack<Value>>(owner, seconds, std::move(get), std::move(show))));
}

// The fraction is not clamped, so easing may overshoot: from 2 to 10, a fraction of 0.25 gives 4
// and 1.1 gives 10.8.
template <class Value>
Tween Blend(const Object& owner, Delegate<Value()> get, Value to, float seconds,
            Action<Value> set) {
    return Start<Value>(owner, seconds, std::move(get), [to, set](Value from, float fraction) {
        set(glm::mix(from, to, fraction));
    });
}

/// The tweens that the frame loop steps itself. A copy, since callbacks may start more.
std::vector<Ref<TweenTrack>> TopLevel() {
    std::vector<Ref<TweenTrack>> tracks;
    for (const auto& track : TweenTrack::All()) {
        if (track->IsActive() && !track->IsNested()) tracks.emplace_back(*track);
    }
    return tracks;
}

} // namespace

Tween To(const Object& owner, float from, float to, float seconds, Action<float> set) {
    // A constant getter makes a fixed start fit the same path as a value read at the first step.
    return Blend<float>(
        owner, [from] { return from; }, to, seconds, std::move(set));
}

Tween To(const Object& owner, Delegate<float()> get, float to, float seconds, Action<float> set) {
    return Blend(owner, std::move(get), to, seconds, std::move(set));
}

Tween To(const Object& owner, Delegate<Vector3()> get, Vector3 to, float seconds,
         Action<Vector3> set) {
    return Blend(owner, std::move(get), to, seconds, std::move(set));
}

// The transform is also the owner, so the track stops calling these delegates once it is gone. The
// same holds for the references captured in the tweens below.
Tween Move(Transform& transform, Vector3 position, float seconds) {
    return Blend<Vector3>(transform, {transform, &Transform::Position}, position, seconds,
                          {transform, &Transform::SetPosition});
}

Tween LocalMoveY(Transform& transform, float y, float seconds) {
    const auto set = [&transform](float value) {
        // The other axes are read anew at each step, so tweens on them can run at the same time.
        transform.SetLocalPosition(
            {transform.LocalPosition().x, value, transform.LocalPosition().z});
    };
    return Blend<float>(
        transform, [&transform] { return transform.LocalPosition().y; }, y, seconds, set);
}

Tween Scale(Transform& transform, Vector3 scale, float seconds) {
    return Blend<Vector3>(transform, {transform, &Transform::LocalScale}, scale, seconds,
                          {transform, &Transform::SetLocalScale});
}

Tween Scale(Transform& transform, float scale, float seconds) {
    return Scale(transform, Vector3(scale), seconds);
}

Tween ScaleX(Transform& transform, float x, float seconds) {
    const auto set = [&transform](float value) {
        transform.SetLocalScale({value, transform.LocalScale().y, transform.LocalScale().z});
    };
    return Blend<float>(
        transform, [&transform] { return transform.LocalScale().x; }, x, seconds, set);
}

Tween LocalRotate(Transform& transform, Vector3 degrees, float seconds, RotateMode mode) {
    const auto show = [&transform, degrees, mode](Quaternion from, float fraction) {
        if (mode == RotateMode::LocalAxisAdd)
            return transform.SetLocalRotation(from * Euler(degrees * fraction));

        const Vector3 start = EulerAngles(from);
        Vector3 turn = degrees - start;
        // From 350 to 10 degrees the plain difference is -340; the short way is 20, ending at 370,
        // which is the same angle. `FastBeyond360` keeps the -340.
        for (int i = 0; i < 3 && mode == RotateMode::Fast; ++i) turn[i] = DeltaAngle(0, turn[i]);
        transform.SetLocalEulerAngles(start + turn * fraction);
    };
    return Start<Quaternion>(transform, seconds, {transform, &Transform::LocalRotation}, show);
}

Tween DelayedCall(const Object& owner, float seconds, Action<> callback) {
    // There is no value to read or show, so both delegates are empty, though the track still calls
    // them. Even with zero seconds the callback waits for the track's first step.
    return Start<float>(owner, seconds, {}, {}).OnComplete(std::move(callback));
}

Engine::Sequence Sequence(const Object& owner) {
    // The class needs its namespace here, because this function hides its name.
    return Engine::Sequence(TweenTrack::Start(std::make_unique<SequenceTrack>(owner.GetHandle())));
}

// Tweens that a completion callback starts are not in the snapshot and live on.
void Kill(const Object& owner, bool complete) {
    for (const Ref<TweenTrack>& track : TopLevel()) {
        if (track->Owner() == owner.GetHandle()) Tween(track).Kill(complete);
    }
}

int PauseAll() {
    int count = 0;
    // `exchange` returns the former state, so of three tweens with one already paused this counts
    // two.
    for (const Ref<TweenTrack>& track : TopLevel()) count += !std::exchange(track->paused, true);
    return count;
}

std::vector<Tween> PausedTweens() {
    std::vector<Tween> paused;
    for (const Ref<TweenTrack>& track : TopLevel()) {
        if (track->paused) paused.emplace_back(track);
    }
    return paused;
}

int Count() {
    // Unlike the functions above, this includes tweens inside sequences. Killed ones that still
    // await removal are left out.
    return static_cast<int>(std::ranges::count_if(TweenTrack::All(), &TweenTrack::IsActive));
}

} // namespace Engine::Tweens
