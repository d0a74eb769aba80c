#pragma once

namespace Qor {

/// Adds the framework's components, asset classes and start-ups to the running runtime.
void RegisterQor();

} // namespace Qor
