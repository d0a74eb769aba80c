/*
 * Converts basic values and the engine's math types to and from JSON, reporting unsuitable input
 * by throwing `JsonError`. The vector-like types share `ReadVector` and `WriteVector`; each is
 * read in full before the field is assigned, so an exception leaves the old value in place.
 */
#include "engine/core/serializers.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

float ReadFloat(const Json& json) {
    const double number = json.AsNumber();
    // Narrowing a double beyond the range of float is undefined, so it is refused first.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw JsonError("is too large");
    return static_cast<float>(number);
}

template <int length>
glm::vec<length, float> ReadVector(const Json& json) {
    // A single number fills every component, so 2 reads as (2, 2, 2) for a `Vector3`; otherwise
    // the list must have exactly `length` entries.
    glm::vec<length, float> vector(json.IsNumber() ? ReadFloat(json) : 0);
    if (json.IsNumber()) return vector;
    if (!json.IsArray() || json.AsArray().size() != length) {
        throw JsonError(fmt::format("expected a list of {} numbers", length));
    }
    for (int i = 0; i < length; ++i) vector[i] = ReadFloat(json.AsArray()[i]);
    return vector;
}

template <int length>
Json WriteVector(glm::vec<length, float> vector) {
    Json list;
    for (int i = 0; i < length; ++i) list.Add(vector[i]);
    return list;
}

// Takes # and six or eight hex digits, so the bits always fit in 32. The length is tested before
// `text[0]` is touched, and `ptr` reaches `end` only if every character after the # was a hex
// digit. "#ffcc00" gains an alpha of ff and becomes 0xffcc00ff, giving (1, 0.8, 0, 1).
Vector4 ReadHexColor(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw JsonError(fmt::format("expected a colour such as \"#ffcc00\", found \"{}\"", text));
    }
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Vector4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

Vector4 ReadChannels(const Json& json) {
    if (json.IsString()) return ReadHexColor(json.AsString());
    // A list of three channels means an opaque colour.
    return json.AsArray().size() == 3 ? Vector4(ReadVector<3>(json), 1) : ReadVector<4>(json);
}

int ReadEnumName(const std::string& name, const std::vector<EnumEntry>& entries) {
    if (const std::optional<int> value = EnumValue(entries, name, true)) return *value;
    std::string names;
    for (const EnumEntry& entry : entries) names += (names.empty() ? "" : ", ") + entry.name;
    throw JsonError(fmt::format("\"{}\" is not one of {}", name, names));
}

} // namespace

// Both limits are included, so a caller can cast the result without loss to a type whose range it
// passes.
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t value = json.AsInteger();
    if (value < min || value > max) throw JsonError(fmt::format("{} is out of range", value));
    return value;
}

// Accepts a name, a number, or a list of names combined as flags: values 1 and 4 give 5, and an
// empty list gives 0. A number is checked against the int range only, not against the entries.
int ReadEnum(const Json& json, const std::vector<EnumEntry>& entries) {
    if (json.IsString()) return ReadEnumName(json.AsString(), entries);
    if (!json.IsArray()) return static_cast<int>(ReadInteger(json, INT32_MIN, INT32_MAX));
    int flags = 0;
    for (const Json& flag : json.AsArray()) flags |= ReadEnumName(flag.AsString(), entries);
    return flags;
}

void Serializer<bool>::Read(const Json& json, bool& value, const Reader&) {
    value = json.AsBool();
}
Json Serializer<bool>::Write(const bool& value) {
    return value;
}

// A value that was not finite has been written as null; the field then keeps its default.
void Serializer<float>::Read(const Json& json, float& value, const Reader&) {
    if (!json.IsNull()) value = ReadFloat(json);
}
Json Serializer<float>::Write(const float& value) {
    return value;
}

void Serializer<double>::Read(const Json& json, double& value, const Reader&) {
    if (!json.IsNull()) value = json.AsNumber();
}
Json Serializer<double>::Write(const double& value) {
    return value;
}

void Serializer<std::string>::Read(const Json& json, std::string& value, const Reader&) {
    // Null gives an empty string here, whereas the floating-point types keep the field's value.
    value = json.IsNull() ? "" : json.AsString();
}
Json Serializer<std::string>::Write(const std::string& value) {
    return value;
}

void Serializer<Json>::Read(const Json& json, Json& value, const Reader&) {
    value = json;
}
Json Serializer<Json>::Write(const Json& value) {
    return value;
}

void Serializer<Vector2>::Read(const Json& json, Vector2& value, const Reader&) {
    value = ReadVector<2>(json);
}
Json Serializer<Vector2>::Write(const Vector2& value) {
    return WriteVector(value);
}

void Serializer<Vector3>::Read(const Json& json, Vector3& value, const Reader&) {
    value = ReadVector<3>(json);
}
Json Serializer<Vector3>::Write(const Vector3& value) {
    return WriteVector(value);
}

void Serializer<Vector4>::Read(const Json& json, Vector4& value, const Reader&) {
    value = ReadVector<4>(json);
}
Json Serializer<Vector4>::Write(const Vector4& value) {
    return WriteVector(value);
}

void Serializer<Quaternion>::Read(const Json& json, Quaternion& value, const Reader&) {
    // Stored as three Euler angles in degrees. `Write` gives each in 0..360, so a yaw of -90 read
    // here is written as about 270, the same rotation.
    value = Euler(ReadVector<3>(json));
}
Json Serializer<Quaternion>::Write(const Quaternion& value) {
    return WriteVector(EulerAngles(value));
}

void Serializer<Color>::Read(const Json& json, Color& value, const Reader&) {
    const Vector4 channels = ReadChannels(json);
    value = {channels.r, channels.g, channels.b, channels.a};
}
Json Serializer<Color>::Write(const Color& value) {
    // A colour read from hex text is also written back as a list of four numbers.
    return WriteVector(Vector4(value.r, value.g, value.b, value.a));
}

void Serializer<Rect>::Read(const Json& json, Rect& value, const Reader&) {
    const Vector4 numbers = ReadVector<4>(json);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
Json Serializer<Rect>::Write(const Rect& value) {
    // Must keep the order x, y, width, height that `Read` expects.
    return WriteVector(Vector4(value.Min(), value.Size()));
}

} // namespace Engine
