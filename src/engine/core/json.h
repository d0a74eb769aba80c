#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON, or a value that is not what its reader expects.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem) : JsonError("", problem) {}

    /// The same error as seen from one level up; `step` is a member's name or "[index]".
    JsonError Within(std::string_view step) const;

private:
    JsonError(std::string path, std::string problem);

    std::string _path;
    std::string _problem;
};

/// One JSON value. The members of an object keep their order.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr int maxDepth = 128;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array value);
    Json(Members value);

    // Out of line, so that the many files that use this header do not each compile them.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();
    bool operator==(const Json&) const;

    /// Throws `JsonError` for malformed text and for nesting deeper than `maxDepth`.
    static Json Parse(std::string_view text);
    /// The text without white space. Letters outside ASCII are not escaped, bytes that are not
    /// UTF-8 become U+FFFD, a whole float keeps its ".0", and NaN and infinities become null.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    /// Each throws `JsonError` when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The last member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    /// Throws `JsonError` when the member is missing.
    const Json& operator[](std::string_view name) const;

    /// Sets a member or appends an element. Anything else first becomes an empty object or array.
    Json& Set(std::string_view name, Json value);
    Json& Add(Json element);

private:
    template <class Kind>
    const Kind& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

} // namespace Engine
