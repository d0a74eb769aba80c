#pragma once

#include <atomic>

#include "engine/core/clock.h"

namespace Host {

/// A wall clock, in UTC, that moves only when it is told to.
class FrameClock final : public Engine::IClock {
public:
    static constexpr int FramesPerSecond = 60;

    explicit FrameClock(int64_t startUnixSeconds) : _frames(startUnixSeconds * FramesPerSecond) {}

    void Advance(int64_t frames) { _frames += frames; }

    Engine::TimeSpan SinceUnixEpoch() const override {
        using Frames = std::chrono::duration<int64_t, std::ratio<1, FramesPerSecond>>;
        return std::chrono::duration_cast<Engine::TimeSpan>(Frames(_frames.load()));
    }
    Engine::TimeSpan LocalOffset() const override { return {}; }

private:
    std::atomic<int64_t> _frames; ///< Since 1970; a frame is no whole number of ticks.
};

} // namespace Host
