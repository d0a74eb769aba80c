#include "sdk/register.h"

#include "engine/scene/register_component.h"
#include "sdk/local/register.h"
#include "sdk/scene_banner.h"

namespace Sdk {

void RegisterSdk() {
    RegisterComponent<SceneBanner>();
    RegisterLocalServices();
}

} // namespace Sdk
