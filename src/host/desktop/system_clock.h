#pragma once

#include <optional>

#include "engine/core/clock.h"

namespace Host {

/// The machine's wall clock, shifted so that it starts at `startUnixSeconds` if that is given.
class SystemClock final : public Engine::IClock {
public:
    explicit SystemClock(std::optional<int64_t> startUnixSeconds);

    Engine::TimeSpan SinceUnixEpoch() const override;
    Engine::TimeSpan LocalOffset() const override;

private:
    Engine::TimeSpan _shift{};
};

} // namespace Host
