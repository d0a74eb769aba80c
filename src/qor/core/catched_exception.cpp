#include "qor/core/catched_exception.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Qor {

CatchedException::CatchedException(std::string_view prefix, const std::exception& caught)
    : runtime_error(fmt::format("{} {} - {}", prefix, TypeName(typeid(caught)), caught.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& caught) {
    Engine::Log::Exception(CatchedException(prefix, caught));
}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
    CatchedException::Log(prefix, e);
}

} // namespace Qor
