#include "qor/register.h"

namespace Qor {

void RegisterQor() {}

} // namespace Qor
