#pragma once

#include <optional>
#include <string>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "qor/namespaces.h"

namespace Qor::Utils {

/// A value as one would write it in a sentence: a text without quotes, a flag as True or False.
inline std::string TextOf(const Json& value) {
    if (value.IsNull()) return {};
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return Format::Bool(value.AsBool());
    return value.IsNumber() && !value.IsInteger() ? fmt::format("{}", value.AsNumber())
                                                  : value.Dump();
}

/// For JSON from outside: the object that the text holds, and null for anything else.
inline Json DecodeObject(std::string_view text) {
    try {
        Json value = Json::Parse(text);
        return value.IsObject() ? value : Json();
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace Qor::Utils
