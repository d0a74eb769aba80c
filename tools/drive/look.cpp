#include "drive/look.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Drive {

using namespace Engine;

Json::Members Look() {
    return {{"time", Time::UnscaledNow()}, {"errors", Log::ErrorCount()}};
}

} // namespace Drive
