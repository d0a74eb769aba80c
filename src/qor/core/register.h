#pragma once

namespace Qor {

/// Adds the core's components, menu extensions and start-ups.
void RegisterCore();

} // namespace Qor
