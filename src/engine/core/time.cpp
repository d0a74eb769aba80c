/*
 * Advances two clocks once a frame and pays out scaled time in fixed steps. BeginFrame comes first
 * and adds to `unstepped`; NextFixedStep is then called until it answers false, which also ends
 * the fixed-step state that DeltaTime looks at. What is left over carries into the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace Engine {
namespace {

struct State {
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0; ///< Scaled time that the fixed steps have yet to cover.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace

float Time::DeltaTime() {
    return InFixedStep() ? fixedDeltaTime : Static<State>().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Static<State>().unscaledDeltaTime;
}
double Time::Now() {
    return Static<State>().now;
}
double Time::UnscaledNow() {
    return Static<State>().unscaledNow;
}
std::int64_t Time::FrameCount() {
    return Static<State>().frameCount;
}
float Time::TimeScale() {
    return Static<State>().scale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison and so becomes 0, like a negative scale.
    Static<State>().scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}
bool Time::InFixedStep() {
    return Static<State>().inFixedStep;
}

float Time::FixedStepFraction() {
    return static_cast<float>(Static<State>().unstepped / fixedDeltaTime);
}

void Time::BeginFrame(double seconds) {
    State& state = Static<State>();
    const double unscaled = seconds > 0 ? seconds : 0;
    // The cap comes before the scale: a 2-second stall at scale 0.5 adds 1/6 second here, but 2 to
    // the unscaled clock.
    const double scaled = std::min<double>(unscaled, maximumDeltaTime) * state.scale;
    state.unscaledNow += unscaled;
    state.now += scaled;
    state.unstepped += scaled;
    state.unscaledDeltaTime = static_cast<float>(unscaled);
    state.deltaTime = static_cast<float>(scaled);
    ++state.frameCount;
}

bool Time::NextFixedStep() {
    State& state = Static<State>();
    // A frame of 0.05 at scale 1, with nothing left over before, gives two steps and leaves about
    // 0.01, a fraction of about 0.5.
    state.inFixedStep = state.unstepped >= fixedDeltaTime;
    if (state.inFixedStep) state.unstepped -= fixedDeltaTime;
    return state.inFixedStep;
}

} // namespace Engine
