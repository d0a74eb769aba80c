#include "sdk/register.h"

#include "sdk/local/local_vibration.h"

namespace Sdk {

void RegisterSdk() {
    IVibrationPlugin::DefaultInstance() = std::make_shared<LocalVibration>();
}

} // namespace Sdk
