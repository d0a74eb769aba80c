/*
 * Drives a run by firing one event per phase, in ranges that follow the order of the `Phase` enum.
 * Events and settings live in one `Static`, so a `Runtime` must exist before `On` or `GetSettings`
 * is called.
 */
#include "engine/core/runtime.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct State {
    Runtime::Settings settings;
    std::array<Event<>, static_cast<size_t>(Phase::Shutdown) + 1> phases;
};

} // namespace

Runtime::Runtime(Settings settings) {
    if (!settings.clock) throw std::invalid_argument("A runtime needs a clock.");
    Log::Flush(); // Makes the log the first static, and so the last to go.
    Static<State>().settings = std::move(settings);
}

Runtime::~Runtime() {
    // Members are destroyed after this body, so the statics still exist while these phases run.
    Run(Phase::Quit, Phase::Shutdown);
    Log::Flush();
}

void Runtime::Start() {
    Run(Phase::BeforeFirstScene, Phase::AfterFirstScene);
}

void Runtime::Frame(double seconds, bool draw) {
    Time::BeginFrame(seconds);
    Log::Flush();
    Run(Phase::Input, Phase::Start);
    while (Time::NextFixedStep()) Run(Phase::FixedUpdate, Phase::AfterPhysics);
    // `Layout` comes right before `Draw` in the enum, so an undrawn frame just ends this range one
    // phase earlier.
    Run(Phase::Interpolation, draw ? Phase::Draw : Phase::Layout);
    Run(Phase::EndOfFrame, Phase::Destruction);
}

Event<>& Runtime::On(Phase phase) {
    return Static<State>().phases[static_cast<size_t>(phase)];
}

const Runtime::Settings& Runtime::GetSettings() {
    return Static<State>().settings;
}

void Runtime::Run(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        On(static_cast<Phase>(phase))();
    }
}

} // namespace Engine
