#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

/// The state behind a `Tween`: a position in time, and the rules that turn it into a fraction.
class TweenTrack : public Object {
public:
    TweenTrack(Handle owner, float duration);

    /// Hands a new track to the frame loop.
    static Ref<TweenTrack> Start(std::unique_ptr<TweenTrack> track);
    /// Every track of the run, those that have just ended included.
    static std::vector<std::unique_ptr<TweenTrack>>& All();
    static void AdvanceAll();

    bool IsActive() const;
    bool IsNested() const { return _sequence != Handle{}; }
    Handle Owner() const { return _owner; }
    void Kill() { _killed = true; }
    void Complete();

    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    bool unscaled = false;
    bool paused = false;
    Action<> onStart;
    Action<> onComplete;

protected:
    /// Runs once, before the first `Show`.
    virtual void Begin() {}
    /// Shows the point of one run; `fraction` has been eased, so it may leave 0..1.
    virtual void Show(float fraction) = 0;
    /// Runs before each run that starts from the beginning again.
    virtual void Rewind() {}

    /// Of one run.
    double _duration;

private:
    friend class SequenceTrack;

    /// With the delay and all runs; infinite for an endless track.
    double Length() const;
    void Seek(double time);
    void ShowRun(double run, double fraction);

    Handle _owner;
    Handle _sequence;
    double _time = -1;
    double _run = 0;
    bool _started = false;
    bool _killed = false;
};

/// The track of a `Sequence`. The tracks put in it leave the frame loop and follow its time line
/// instead, each from its own start; they end with it.
class SequenceTrack final : public TweenTrack {
public:
    explicit SequenceTrack(Handle owner);
    ~SequenceTrack() override;

    double Duration() const { return _duration; }
    double LastStart() const { return _lastStart; }
    /// Takes over the stepping of `track`; with none, only makes room up to `time`.
    void Insert(double time, TweenTrack* track);

private:
    struct Entry {
        double time;
        Ref<TweenTrack> track;
    };

    void Show(float fraction) override { SeekAll(fraction * _duration); }
    void Rewind() override { SeekAll(-1); }
    void SeekAll(double time);

    std::vector<Entry> _entries; ///< By time.
    double _lastStart = 0;
    double _shown = 0;
};

} // namespace Engine
