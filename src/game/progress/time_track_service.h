#pragma once

#include <map>
#include <string>

#include "engine/core/clock.h"
#include "engine/inject/signal_bus.h"
#include "game/boot/coroutine_runner.h"
#include "game/boot/signals.h"
#include "game/progress/progress_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// Named timers on the local clock, which count on while the game is closed. Only a timer's start
/// is kept, and reaches the store with the next save; each call gives the length.
///
/// Starting a timer raises `TimeTrackCompletedSignal` when it runs out, or at once when it has.
/// An operation on a timer that does not exist is logged and ignored.
class ITimeTrackService {
public:
    virtual ~ITimeTrackService() = default;

    /// Resumes a timer, or starts a new one: already run out when `initActivity`.
    virtual void InitOrAddTimer(const std::string& timerName, TimeSpan cooldownTime,
                                bool initActivity) = 0;
    /// True when it has run out.
    virtual bool CheckCooldown(const std::string& timerName, TimeSpan cooldownTime) const = 0;
    /// Restarts a timer that exists.
    virtual void RefreshTime(const std::string& timerName, TimeSpan cooldownTime) = 0;
    virtual void Remove(const std::string& timerName) = 0;
    virtual TimeSpan GetPassedTime(const std::string& timerName) const = 0;
    /// Restarts a timer, or starts a new one.
    virtual void ResetTimer(const std::string& timerName, TimeSpan cooldownTime) = 0;
};

class TimeTrackService final : public Object, public ITimeTrackService {
public:
    TimeTrackService(IPlayerProgressService& progressService, ICoroutineRunner& coroutineRunner,
                     SignalBus& signalBus);

    void InitOrAddTimer(const std::string& timerName, TimeSpan cooldownTime,
                        bool initActivity) override;
    bool CheckCooldown(const std::string& timerName, TimeSpan cooldownTime) const override;
    void RefreshTime(const std::string& timerName, TimeSpan cooldownTime) override;
    void Remove(const std::string& timerName) override;
    TimeSpan GetPassedTime(const std::string& timerName) const override;
    void ResetTimer(const std::string& timerName, TimeSpan cooldownTime) override;

    /// The largest value for a timer that does not exist.
    std::int64_t GetStartTicks(const std::string& timerName) const;
    /// Makes a new timer without waiting for it.
    void AddTimer(const std::string& timerName, TimeSpan cooldownTime, bool initActivity);

private:
    OrderedMap<std::int64_t>& Timers() const;
    /// Logs the miss when there is no such timer.
    bool RequireTimer(const std::string& timerName) const;
    void CheckExpiry(const std::string& timerName, TimeSpan cooldownTime);
    Routine CheckExpiryAfter(double seconds, std::string timerName, TimeSpan cooldownTime);

    IPlayerProgressService& _progressService;
    ICoroutineRunner& _coroutineRunner;
    SignalBus& _signalBus;
    std::map<std::string, Coroutine> _waits; ///< One a timer, so that an expiry is signalled once.
};

} // namespace Game::Scripts::Infrastructure::Service
