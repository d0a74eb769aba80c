#pragma once

#include <cstdint>

namespace Engine {

/// The time of the frame loop, in seconds. Scaled time is the game's: it follows the time scale
/// and skips long stalls. Unscaled time is the host's, as of the start of the frame.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    /// The most scaled time that one frame may take at scale 1.
    static constexpr float maximumDeltaTime = 1.0f / 3;

    /// Scaled time since the last frame; inside a fixed step, `fixedDeltaTime`.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Time since the start of the run.
    static double Now();
    static double UnscaledNow();
    /// 0 before the first frame, 1 during it.
    static std::int64_t FrameCount();

    static float TimeScale();
    /// Clamped to 0..100. It takes effect with the next frame.
    static void SetTimeScale(float scale);

    static bool InFixedStep();
    /// How far this frame is between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction();

private:
    friend class Runtime;

    static void BeginFrame(double seconds);
    /// Enters the next fixed step that is due, or leaves the last one and answers false.
    static bool NextFixedStep();
};

} // namespace Engine
