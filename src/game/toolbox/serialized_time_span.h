#pragma once

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::RootComposition {

/// A time span as a designer writes it.
struct SerializedTimeSpan {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
    RECORD_FIELDS(Days, Hours, Minutes, Seconds, Milliseconds);

    static SerializedTimeSpan FromTimeSpan(TimeSpan span);
    TimeSpan ToTimeSpan() const;
};

} // namespace Game::Scripts::Infrastructure::RootComposition
