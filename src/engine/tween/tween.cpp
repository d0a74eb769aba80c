/*
 * Forwards each call on a handle to the track behind it, and does nothing once that track is gone.
 * The setters return a copy of the handle that shares the track, so calls can be chained. A
 * `Sequence` turns its calls into `SequenceTrack::Insert` with a start time worked out from what
 * it already holds.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_track.h"
#include "engine/tween/tweens.h"

namespace Engine {

bool Tween::IsActive() const {
    // Both checks are needed: a killed track stays in memory until the next sweep in `AdvanceAll`.
    return _track && _track->IsActive();
}

Tween Tween::SetEase(Ease ease) const {
    if (_track) _track->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_track) {
        _track->loops = count;
        _track->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_track) _track->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_track) _track->unscaled = unscaled;
    return *this;
}

Tween Tween::OnStart(Action<> callback) const {
    if (_track) _track->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (_track) _track->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPaused() const {
    return IsActive() && _track->paused;
}

void Tween::Pause() const {
    if (_track) _track->paused = true;
}

void Tween::Play() const {
    if (_track) _track->paused = false;
}

void Tween::Complete() const {
    if (_track) _track->Complete();
}

void Tween::Kill(bool complete) const {
    // The completion callback may put another tween in this very handle.
    const Ref<TweenTrack> track = _track;
    if (track && complete) track->Complete();
    // Still needed after `Complete`, which leaves endless tweens and those inside a sequence
    // alive.
    if (track) track->Kill();
}

Tween::operator Wait() const {
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

// The tween's length is measured here, so its delay and loops must be set before. Appending 1 s
// and then 2 s with a delay of 0.5 starts the second at 1 and makes the sequence 3.5 long.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto track = _track.As<SequenceTrack>())
        track->Insert(track->Duration(), tween._track.Get());
    return *this;
}

// Leaves the last start alone, so a `Join` after it still goes with the tween before the interval.
Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto track = _track.As<SequenceTrack>())
        track->Insert(track->Duration() + seconds, nullptr);
    return *this;
}

// The callback is the completion of a tween of no length, owned by the sequence's own track.
Sequence Sequence::AppendCallback(Action<> callback) const {
    return _track ? Append(Tweens::DelayedCall(*_track, 0, std::move(callback))) : *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto track = _track.As<SequenceTrack>())
        track->Insert(track->LastStart(), tween._track.Get());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (const auto track = _track.As<SequenceTrack>()) track->Insert(time, tween._track.Get());
    return *this;
}

} // namespace Engine
