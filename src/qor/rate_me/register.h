#pragma once

namespace Qor {

void RegisterRateMe();

} // namespace Qor
