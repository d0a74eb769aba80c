/*
 * Hooks the `BeginFrame` of the shared input state into the input phase.
 */
#include "engine/input/register.h"

#include "engine/core/runtime.h"
#include "engine/input/input_state.h"

namespace Engine {

void RegisterInput() {
    Runtime::On(Phase::Input) += [] { Static<InputState>().BeginFrame(); };
}

} // namespace Engine
