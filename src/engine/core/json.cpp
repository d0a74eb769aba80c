/*
 * Implements the JSON value as a variant whose typed getters share one checked access, which
 * throws an error naming the expected and the found kind. An error gains its path step by step as
 * callers pass it outward. Lookup runs from the last member to the first, and `Set` relies on it,
 * so reading and overwriting agree on which duplicate counts.
 */
#include "engine/core/json.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace Engine {

// The base class copies both texts into its message before the members take them by move.
JsonError::JsonError(std::string path, std::string problem)
    : runtime_error(path.empty() ? problem : path + ": " + problem),
      _path(std::move(path)),
      _problem(std::move(problem)) {}

JsonError JsonError::Within(std::string_view step) const {
    // An index attaches without a point: "ItemId" within "[2]" is "[2].ItemId", and that within
    // "Slots" is "Slots[2].ItemId".
    const bool joinsDirectly = _path.empty() || _path.front() == '[';
    return {fmt::format("{}{}{}", step, joinsDirectly ? "" : ".", _path), _problem};
}

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Widening 0.1f directly would give 0.10000000149011612, so its shortest text is parsed as a
// double instead. The plain widening remains as the fallback.
Json::Json(float value) : _value(ParseNumber<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

template <class Kind>
const Kind& Json::As(const char* expected) const {
    if (const Kind* value = std::get_if<Kind>(&_value)) return *value;
    // The order must match the alternatives of `_value`, since the variant's index selects the
    // text. Integers and doubles share one name.
    constexpr std::array kinds{"null",   "a boolean", "a number", "a number",
                               "a text", "a list",    "an object"};
    throw JsonError(fmt::format("expected {}, found {}", expected, kinds[_value.index()]));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    const double* number = std::get_if<double>(&_value);
    // A whole double counts as an integer: 3.0 gives 3, while 2.5 goes on to the error below. The
    // bound lies under the largest 64-bit integer, about 9.22e18, so the cast cannot overflow.
    if (number && *number == std::trunc(*number) && std::abs(*number) < 9e18) {
        return static_cast<std::int64_t>(*number);
    }
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

// The reference points into this value and ends when the value is destroyed or takes another kind.
const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}
const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (auto member = AsObject().rbegin(); member != AsObject().rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError("is missing").Within(name);
}

Json& Json::Set(std::string_view name, Json value) {
    if (!IsObject()) _value = Members();
    if (const Json* existing = Find(name)) {
        // The member belongs to this object, which is not const here, so casting away the const of
        // `Find` is allowed.
        const_cast<Json&>(*existing) = std::move(value);
    } else {
        std::get<Members>(_value).emplace_back(name, std::move(value));
    }
    return *this;
}

Json& Json::Add(Json element) {
    if (!IsArray()) _value = Array();
    std::get<Array>(_value).push_back(std::move(element));
    return *this;
}

} // namespace Engine
