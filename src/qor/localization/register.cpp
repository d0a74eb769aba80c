#include "qor/localization/register.h"

#include "engine/core/runtime.h"
#include "qor/localization/localization_resources.h"

namespace Qor {

void RegisterLocalization() {
    Runtime::On(Phase::AfterFirstScene) += &InitLocalization::Init;
}

} // namespace Qor
