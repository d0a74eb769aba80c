#pragma once

namespace Sdk {

/// Makes the stand-ins the run's outside services.
void RegisterLocalServices();

} // namespace Sdk
