/*
 * Appends a value to one growing string as compact JSON. `Write` chooses the form by kind, and the
 * array and object writers call it again for what they contain, so the recursion goes as deep as
 * the value is nested. Member names and text values share the same escaping.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (size_t position = 0; position < text.size();) {
        // Decoding moves `position` past the character, which is why the loop has no step of its
        // own.
        switch (const char32_t character = DecodeUtf8(text, position)) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (character < ' ') {
                    out += fmt::format("\\u{:04x}", static_cast<int>(character));
                } else {
                    AppendUtf8(out, character);
                }
        }
    }
    out += '"';
}

std::string FloatText(double number) {
    if (!std::isfinite(number)) return "null";
    const std::string text = fmt::to_string(number);
    // A double of 2 prints as "2", which would be read back as an integer, so it becomes "2.0".
    // Text with an exponent, such as "1e+20", already reads as a float.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

void Write(std::string& out, const Json& json);

void WriteArray(std::string& out, const Json::Array& elements) {
    out += '[';
    for (const Json& element : elements) {
        // Elements lie side by side in the vector, so comparing addresses finds the first one,
        // which takes no comma.
        if (&element != elements.data()) out += ',';
        Write(out, element);
    }
    out += ']';
}

void WriteObject(std::string& out, const Json::Members& members) {
    out += '{';
    for (const Json::Member& member : members) {
        if (&member != members.data()) out += ',';
        WriteString(out, member.first);
        out += ':';
        Write(out, member.second);
    }
    out += '}';
}

void Write(std::string& out, const Json& json) {
    if (json.IsObject()) return WriteObject(out, json.AsObject());
    if (json.IsArray()) return WriteArray(out, json.AsArray());
    if (json.IsString()) return WriteString(out, json.AsString());

    // This test must precede `IsNumber`, which is also true for integers and would turn 5 into
    // "5.0".
    if (json.IsInteger()) {
        out += fmt::to_string(json.AsInteger());
    } else if (json.IsNumber()) {
        out += FloatText(json.AsNumber());
    } else if (json.IsBool()) {
        out += json.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

} // namespace

std::string Json::Dump() const {
    std::string text;
    Write(text, *this);
    return text;
}

} // namespace Engine
