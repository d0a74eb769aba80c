/*
 * Moves each track along its time line and turns its position into an eased fraction. `AdvanceAll`
 * steps the tracks outside sequences through `Seek`, which splits the time into a run and a part
 * of it, and `ShowRun` passes that to the virtual `Show`. For a sequence, `Show` seeks the tracks
 * inside it, so nested time lines follow by recursion. Ended tracks are merely marked, and are
 * removed after the stepping.
 */
#include "engine/tween/tween_track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct Tracks {
    std::vector<std::unique_ptr<TweenTrack>> all;
};

/// Lets sixty frames of 1/60 s make a whole second.
constexpr double tolerance = 1e-6;

} // namespace

TweenTrack::TweenTrack(Handle owner, float duration)
    : _duration(duration > 0 ? duration : 0), _owner(owner) {}

Ref<TweenTrack> TweenTrack::Start(std::unique_ptr<TweenTrack> track) {
    return *All().emplace_back(std::move(track));
}

std::vector<std::unique_ptr<TweenTrack>>& TweenTrack::All() {
    return Static<Tracks>().all;
}

void TweenTrack::AdvanceAll() {
    auto& all = All();
    // The count is taken beforehand, so tracks started by callbacks wait for the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenTrack& track = *all[i];
        const float step = track.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (!track.IsActive() || track.paused || track.IsNested() || step == 0) continue;
        // A new track stands at -1, which counts as 0 here, so that a first step of 0.02 leads to
        // 0.02.
        if (!Guard([&] { track.Seek(std::max(track._time, 0.0) + step); })) track.Kill();
    }
    std::erase_if(all, [](const auto& track) { return !track->IsActive(); });
}

bool TweenTrack::IsActive() const {
    return !_killed && _owner.IsAlive();
}

void TweenTrack::Complete() {
    if (IsActive() && loops >= 0) Seek(Length());
}

double TweenTrack::Length() const {
    // Zero loops count as one. A delay of 0.5 and three runs of 2 s make 6.5.
    return loops < 0 ? INFINITY : delay + _duration * std::max(loops, 1);
}

void TweenTrack::Seek(double time) {
    const bool atEnd = time >= Length() - tolerance;
    // Snapping to the exact end makes later seeks beyond it equal to `former`, so completion is
    // not reported again.
    time = atEnd ? Length() : time;
    const double former = std::exchange(_time, time);
    // A sequence seeks all of its tracks, also those that lie wholly ahead or behind.
    if (time == former || (time < delay && former < delay)) return;

    if (!std::exchange(_started, true)) {
        Begin();
        onStart();
    }
    if (atEnd) {
        // The end belongs to the last run: three runs end at run 2 with fraction 1, not at run 3
        // with fraction 0.
        ShowRun(std::max(loops, 1) - 1, 1);
    } else {
        // With a delay of 1 and a duration of 2, time 6 gives 2.5: run 2, half way.
        const double runs = _duration > 0 ? std::max(time - delay, 0.0) / _duration : 0;
        ShowRun(std::floor(runs), runs - std::floor(runs));
    }

    if (!atEnd || !IsActive()) return;
    // Killed before the callback, which thus finds the tween ended. A nested track stays alive,
    // since its sequence may loop and play it again.
    if (!IsNested()) Kill();
    onComplete();
}

void TweenTrack::ShowRun(double run, double fraction) {
    const auto show = [this](double whichRun, double part) {
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(whichRun, 2) != 0;
        if (IsActive()) Show(Evaluate(ease, static_cast<float>(backwards ? 1 - part : part)));
    };
    // The run that is left is seen to its end, so that a sequence skips no callback.
    if (const double former = std::exchange(_run, run); run > former) {
        show(former, 1);
        // A sequence goes back before its start here, so that its tracks can play again. A yoyo
        // run needs no rewind, as it sets out from the end.
        if (loopType == LoopType::Restart) Rewind();
    }
    show(run, fraction);
}

SequenceTrack::SequenceTrack(Handle owner) : TweenTrack(owner, 0) {
    ease = Ease::Linear;
}

SequenceTrack::~SequenceTrack() {
    // The frame loop skips nested tracks, so without this they could stay in the list after their
    // sequence is gone.
    for (const Entry& entry : _entries) {
        if (entry.track) entry.track->Kill();
    }
}

void SequenceTrack::Insert(double time, TweenTrack* track) {
    // Comes before the checks, because an interval passes no track and is just this widening.
    _duration = std::max(_duration, time);
    if (!track || track == this || track->IsNested()) return;

    track->loops = std::max(track->loops, 1); // An endless part would leave no time for the rest.
    track->_sequence = GetHandle();
    // Among equal times the new entry goes last, so tracks that start together are sought in the
    // order of their insertion.
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::time), {time, track});
    _duration = std::max(_duration, time + track->Length());
    _lastStart = time;
}

void SequenceTrack::SeekAll(double time) {
    // Going back, later tracks let go first, so that earlier ones have the last word.
    const bool backwards = time < std::exchange(_shown, time);
    for (size_t i = 0, count = _entries.size(); i < count && IsActive(); ++i) {
        // A copy, as a callback may insert into the sequence. At 2.5, a track that starts at 1 is
        // sought to 1.5, and one that starts at 3 to -0.5, where it still waits.
        const Entry entry = _entries[backwards ? count - 1 - i : i];
        if (entry.track && entry.track->IsActive()) entry.track->Seek(time - entry.time);
    }
}

} // namespace Engine
