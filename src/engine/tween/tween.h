#pragma once

#include "engine/async/wait.h"
#include "engine/tween/ease.h"

namespace Engine {

class TweenTrack;

enum class LoopType {
    Restart, ///< Each run starts from the beginning.
    Yoyo,    ///< Every other run goes backwards.
};

/// A handle on a change over time; tweens.h makes them. A tween takes its first step after the
/// updates of the frame, and ends when it is complete, is killed, throws, or loses its owner.
/// Dropping the handle does not end it, and everything here is harmless on one that has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenTrack> track) : _track(track) {}

    /// True until it has ended.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

    /// The default is `Ease::OutQuad`, and `Ease::Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    /// `count` runs in all; a negative one never ends.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    /// Runs on unscaled time. Inside a sequence, the sequence's time counts.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnStart(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    bool IsPaused() const;
    void Pause() const;
    void Play() const;
    /// Jumps to the end and runs the completion callback; an endless tween goes on instead.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Yielding or awaiting it waits until it has ended.
    operator Wait() const;

protected:
    friend class Sequence;

    Ref<TweenTrack> _track;
};

/// A tween that plays others along one time line. Fill it in the frame in which it is made.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
    /// Together with what was appended or inserted last.
    Sequence Join(const Tween& tween) const;
    /// At a time from the start of the sequence.
    Sequence Insert(float time, const Tween& tween) const;
};

} // namespace Engine
