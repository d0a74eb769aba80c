#pragma once

#include <typeinfo>

#include "engine/core/fields.h"
#include "game/namespaces.h"

namespace Game::Scripts::Additional {

/// Finds the fields of a record, component or asset that a designer has left empty.
class SimpleValidator {
public:
    /// Logs an error for each missing value and each blank text. True when there is none.
    template <class T>
    static bool Validate(T* target) {
        return target ? ValidateFields(typeid(*target), FieldList(*target)) : RejectMissing();
    }

private:
    static bool ValidateFields(const std::type_info& type, const FieldList& fields);
    static bool RejectMissing();
};

} // namespace Game::Scripts::Additional
