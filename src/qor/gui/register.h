#pragma once

namespace Qor {

/// Adds the dialogs and the small UI components.
void RegisterGui();

} // namespace Qor
