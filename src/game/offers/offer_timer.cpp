/*
 * Shows the time left of a named timer and starts it over, either from Update when little is left
 * or from the completion signal. The time track service holds the passed time; this component
 * keeps only the full length.
 */
#include "game/offers/offer_timer.h"

#include <algorithm>

namespace Game::Scripts::UI::Overlay {

void OfferTimer::Construct(ITimeTrackService& timeTrackService, SignalBus& signalBus) {
    _timeTrackService = timeTrackService;
    _signalBus = signalBus;
}

void OfferTimer::Update() {
    const TimeSpan passed = _timeTrackService->GetPassedTime(timerName);
    TimeSpan remaining = std::max(_cooldownTime - passed, TimeSpan::zero());
    // With 12 hours, exactly 6 left is still shown, and anything less jumps back to 12. Zero is
    // left to OnTimerCompleted.
    if (remaining > TimeSpan::zero() && remaining < _minRemaining) {
        _timeTrackService->ResetTimer(timerName, _cooldownTime);
        remaining = _cooldownTime;
    }

    const auto seconds = std::chrono::floor<std::chrono::seconds>(remaining).count();
    timer->SetText(
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void OfferTimer::Initialize() {
    _cooldownTime = std::chrono::hours(hours);
    // Listening comes first: a timer that ran out while the game was closed says so at once.
    _signalBus->Subscribe<TimeTrackCompletedSignal>({this, &OfferTimer::OnTimerCompleted});
    _timeTrackService->InitOrAddTimer(timerName, _cooldownTime, false);
}

void OfferTimer::OnTimerCompleted(const TimeTrackCompletedSignal& signal) {
    // The signal carries a timer name, so others are ignored; a zero cooldown is not restarted.
    if (signal.TimerName == timerName && _cooldownTime > TimeSpan::zero())
        _timeTrackService->ResetTimer(timerName, _cooldownTime);
}

} // namespace Game::Scripts::UI::Overlay
