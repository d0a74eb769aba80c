#pragma once

namespace Sdk {

/// Adds the stand-ins for outside services to the running runtime.
void RegisterSdk();

} // namespace Sdk
