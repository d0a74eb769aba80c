#include "sdk/register.h"

namespace Sdk {

void RegisterSdk() {}

} // namespace Sdk
