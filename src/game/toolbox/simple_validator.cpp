/*
 * Checks an object's fields one by one and answers whether they are all filled in. Validate passes
 * a present target to ValidateFields and a null one to RejectMissing.
 */
#include "game/toolbox/simple_validator.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"

namespace Game::Scripts::Additional {
namespace {

bool IsBlankText(const Field& field) {
    if (const auto* text = field.As<std::string>()) return IsBlank(*text);
    const auto* optional = field.As<std::optional<std::string>>();
    // An optional without a value is not blank text. IsMissing, asked earlier, decides about
    // absent values.
    return optional && *optional && IsBlank(**optional);
}

} // namespace

bool SimpleValidator::ValidateFields(const std::type_info& type, const FieldList& fields) {
    bool valid = true;
    // The loop goes on after a fault, so one run logs every empty field.
    for (const Field& field : fields) {
        if (field.IsMissing()) {
            Log::Error("{}.{} не заполнено", TypeName(type), field.Name());
            valid = false;
        } else if (IsBlankText(field)) {
            Log::Error("{}.{} пустая строка", TypeName(type), field.Name());
            valid = false;
        }
    }
    return valid;
}

bool SimpleValidator::RejectMissing() {
    Log::Error("Объект не задан");
    return false;
}

} // namespace Game::Scripts::Additional
