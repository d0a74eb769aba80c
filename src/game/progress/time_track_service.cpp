/*
 * Runs named cooldown timers whose start times live in the saved game. Only the start is stored,
 * so callers pass the cooldown with each call. InitOrAddTimer and ResetTimer both end in
 * CheckExpiry, which either fires the completion signal or starts a coroutine that checks again
 * later.
 */
#include "game/progress/time_track_service.h"

#include <limits>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Infrastructure::Service {

TimeTrackService::TimeTrackService(IPlayerProgressService& progressService,
                                   ICoroutineRunner& coroutineRunner, SignalBus& signalBus)
    : _progressService(progressService), _coroutineRunner(coroutineRunner), _signalBus(signalBus) {}

// Needed in each run, even for a saved timer, because the waits are not stored. Expiry does not
// remove the timer, so calling this again after it fires the signal again.
void TimeTrackService::InitOrAddTimer(const std::string& timerName, TimeSpan cooldownTime,
                                      bool initActivity) {
    if (!Timers().Contains(timerName)) AddTimer(timerName, cooldownTime, initActivity);
    CheckExpiry(timerName, cooldownTime);
}

// True once the cooldown is over, not while it lasts; a missing timer gives false.
bool TimeTrackService::CheckCooldown(const std::string& timerName, TimeSpan cooldownTime) const {
    return RequireTimer(timerName) && GetPassedTime(timerName) >= cooldownTime;
}

void TimeTrackService::RefreshTime(const std::string& timerName, TimeSpan cooldownTime) {
    if (RequireTimer(timerName)) ResetTimer(timerName, cooldownTime);
}

// A pending wait is not stopped. When it wakes, CheckExpiry finds no timer and ends without a
// signal.
void TimeTrackService::Remove(const std::string& timerName) {
    if (RequireTimer(timerName)) Timers().Remove(timerName);
}

TimeSpan TimeTrackService::GetPassedTime(const std::string& timerName) const {
    if (!RequireTimer(timerName)) return TimeSpan::zero();
    return TimeSpan(SaturatingSubtract(Clock::LocalTicks(), Timers()[timerName]));
}

void TimeTrackService::ResetTimer(const std::string& timerName, TimeSpan cooldownTime) {
    Timers()[timerName] = Clock::LocalTicks();
    CheckExpiry(timerName, cooldownTime);
}

std::int64_t TimeTrackService::GetStartTicks(const std::string& timerName) const {
    // For a missing timer the largest value stands in, so it reads as a start in the far future.
    return RequireTimer(timerName) ? Timers()[timerName] : std::numeric_limits<std::int64_t>::max();
}

void TimeTrackService::AddTimer(const std::string& timerName, TimeSpan cooldownTime,
                                bool initActivity) {
    if (Timers().Contains(timerName)) {
        Log::Info("Error: Date '{}' already exists in TimeTracks.", timerName);
        return;
    }
    // With initActivity the timer is born expired: for a cooldown of 60 seconds the start is put
    // 60 seconds back, and the CheckExpiry that follows in InitOrAddTimer fires at once.
    const TimeSpan headStart = initActivity ? cooldownTime : TimeSpan::zero();
    Timers()[timerName] = SaturatingSubtract(Clock::LocalTicks(), headStart.count());
}

OrderedMap<std::int64_t>& TimeTrackService::Timers() const {
    return _progressService.Progress().TimeTrackData->TimeTracks;
}

bool TimeTrackService::RequireTimer(const std::string& timerName) const {
    if (Timers().Contains(timerName)) return true;
    Log::Info("Error: Date '{}' does not exist in TimeTracks.", timerName);
    return false;
}

void TimeTrackService::CheckExpiry(const std::string& timerName, TimeSpan cooldownTime) {
    // Ends the earlier wait first, so that a timer restarted halfway does not keep two waits and
    // signal twice.
    _coroutineRunner.StopCoroutine(_waits[timerName]);
    if (!Timers().Contains(timerName)) {
        Log::Info("[TimeTrackService] Ошибка: таймер '{}' не найден.", timerName);
        return;
    }

    const TimeSpan elapsed = GetPassedTime(timerName);
    if (elapsed >= cooldownTime) {
        Log::Info("[TimeTrackService] Таймер '{}' истёк, шлём сигнал.", timerName);
        _signalBus.Fire(TimeTrackCompletedSignal{timerName});
        return;
    }

    // With a cooldown of 60 seconds and 45 elapsed, the wait is 15.
    const double remaining = TotalSeconds(cooldownTime) - TotalSeconds(elapsed);
    Log::Info("[TimeTrackService] Таймер '{0}' запущен, осталось {1} сек.", timerName,
              Format::Fixed(remaining, 0));
    _waits[timerName] =
        _coroutineRunner.StartCoroutine(CheckExpiryAfter(remaining, timerName, cooldownTime));
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle.
Routine TimeTrackService::CheckExpiryAfter(double seconds, std::string timerName,
                                           TimeSpan cooldownTime) {
    // The wait is on game time, so the clock has the last word.
    co_yield WaitForSeconds(seconds);
    // If the clock shows only 58 of 60 seconds, this starts another wait of 2 instead of firing.
    CheckExpiry(timerName, cooldownTime);
}

} // namespace Game::Scripts::Infrastructure::Service
