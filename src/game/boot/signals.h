#pragma once

#include <string>

#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Signals {

struct UpdateInventorySignal {
    std::string ItemId;
    int OldValue = 0;
    int NewValue = 0;
};

/// A persistent timer has run out. Every listener hears of every timer.
struct TimeTrackCompletedSignal {
    std::string TimerName;
};

} // namespace Game::Scripts::Infrastructure::Signals
