/*
 * Ties the web client and the preference store to the runtime's phases: the input phase serves
 * both, and shutdown saves outstanding changes.
 */
#include "engine/device/register.h"

#include "engine/core/runtime.h"
#include "engine/device/preference_store.h"
#include "engine/device/web_client.h"

namespace Engine {

void RegisterDevice() {
    Runtime::On(Phase::Input) += [] { Static<WebClient>().Update(); };
    Runtime::On(Phase::Input) += [] { Static<PreferenceStore>().ReportFailures(); };
    Runtime::On(Phase::Shutdown) += [] { Static<PreferenceStore>().Flush(); };
}

} // namespace Engine
