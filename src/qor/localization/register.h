#pragma once

namespace Qor {

/// Adds the start-up that chooses the language.
void RegisterLocalization();

} // namespace Qor
