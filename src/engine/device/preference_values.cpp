/*
 * Turns a flat JSON object into preference values and back, with the kind of each JSON value
 * deciding which type the variant holds.
 */
#include "engine/device/preference_values.h"

#include "engine/core/json.h"

namespace Engine {

PreferenceValues ParsePreferences(std::string_view text) {
    const Json document = Json::Parse(text);
    PreferenceValues values;
    for (const auto& [key, value] : document.AsObject()) {
        // Asked before `IsNumber`, so that a whole number is held as an integer and not as a
        // double.
        if (value.IsInteger()) {
            values[key] = value.AsInteger();
        } else if (value.IsNumber()) {
            values[key] = value.AsNumber();
        } else if (value.IsString()) {
            values[key] = value.AsString();
        } else {
            // One such value, a list or a null say, refuses the whole text, and `PreferenceFile`
            // then treats the file as unreadable.
            throw JsonError("expected a number or a text").Within(key);
        }
    }
    return values;
}

std::string FormatPreferences(const PreferenceValues& values) {
    Json::Members members;
    for (const auto& [key, value] : values) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return Json(std::move(members)).Dump() + "\n";
}

} // namespace Engine
