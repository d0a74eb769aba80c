#pragma once

#include <string>

#include "engine/ui/text/text.h"
#include "game/progress/time_track_service.h"

namespace Game::Scripts::UI::Overlay {

/// An offer's countdown. It goes on between runs, and starts over when six hours are left.
class OfferTimer final : public Component {
public:
    CLASS_FIELDS(OfferTimer, Component, timerName, hours, timer);

    void Construct(ITimeTrackService& timeTrackService, SignalBus& signalBus);

private:
    static constexpr std::chrono::hours _minRemaining{6};

    void Start() override { Initialize(); }
    void Update() override;
    void Initialize();
    void OnTimerCompleted(const TimeTrackCompletedSignal& signal);

    std::string timerName;
    int hours = 12;
    Ref<Text> timer;

    Ref<ITimeTrackService> _timeTrackService;
    Ref<SignalBus> _signalBus;
    TimeSpan _cooldownTime{};
};

} // namespace Game::Scripts::UI::Overlay
