#pragma once

namespace Qor {

void RegisterDevMenu();

} // namespace Qor
