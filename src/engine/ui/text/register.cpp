/*
 * Makes the `Text` component known to the engine's component registration.
 */
#include "engine/ui/text/register.h"

#include "engine/scene/register_component.h"
#include "engine/ui/text/text.h"

namespace Engine {

void RegisterText() {
    RegisterComponents<Text>();
}

} // namespace Engine
