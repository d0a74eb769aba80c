#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace Engine {

class IReferences;

/// The rules by which JSON is read into fields.
struct Reader {
    bool rejectsUnknown = false; ///< A member that names no field is an error.
    bool requiresAll = false;    ///< A field that is missing or null is an error.
    bool fillsInPlace = false;   ///< Lists and maps keep what they hold, and gain the entries.
    const IReferences* references = nullptr; ///< Resolves `Ref` fields; set for assets only.
};

namespace Readers {
inline constexpr Reader Default{.fillsInPlace = true};
inline constexpr Reader Strict{.rejectsUnknown = true, .requiresAll = true};
inline constexpr Reader Plain{};
} // namespace Readers

/// Runs `read`, and puts `step` in front of the path of a `JsonError` that it throws.
template <class Read>
void Within(std::string_view step, Read&& read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw error.Within(step);
    }
}

/// How a `T` is read from and written to JSON. Specialise it for a type with a form of its own.
template <class T>
struct Serializer;

#define ENGINE_DECLARE_SERIALIZER(Type)                                 \
    template <>                                                         \
    struct Serializer<Type> {                                           \
        static void Read(const Json& json, Type& value, const Reader&); \
        static Json Write(const Type& value);                           \
    }

ENGINE_DECLARE_SERIALIZER(bool);
ENGINE_DECLARE_SERIALIZER(float);
ENGINE_DECLARE_SERIALIZER(double);
ENGINE_DECLARE_SERIALIZER(std::string); ///< Null reads as empty.
ENGINE_DECLARE_SERIALIZER(Json);
ENGINE_DECLARE_SERIALIZER(Vector2); ///< [x, y], or one number for every axis.
ENGINE_DECLARE_SERIALIZER(Vector3);
ENGINE_DECLARE_SERIALIZER(Vector4);
ENGINE_DECLARE_SERIALIZER(Quaternion); ///< Euler angles.
ENGINE_DECLARE_SERIALIZER(Color);      ///< "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
ENGINE_DECLARE_SERIALIZER(Rect);       ///< [x, y, width, height].

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
int ReadEnum(const Json& json, const std::vector<EnumEntry>& entries);

template <std::integral T>
struct Serializer<T> {
    static void Read(const Json& json, T& value, const Reader&) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), max));
    }
    static Json Write(T value) { return value; }
};

/// Written as its number; read from a number, a name, or a list of the names of flags.
template <NamedEnum T>
struct Serializer<T> {
    static void Read(const Json& json, T& value, const Reader&) {
        value = T{ReadEnum(json, EnumEntries<T>())};
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <class T>
struct Serializer<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const Reader& reader) {
        if (json.IsNull()) return value.reset();
        if (!value) value = T();
        Serializer<T>::Read(json, *value, reader);
    }
    static Json Write(const std::optional<T>& value) {
        return value ? Serializer<T>::Write(*value) : Json();
    }
};

/// Null reads as an empty list, and a null entry is left out unless the reading is strict.
template <class T>
struct Serializer<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, const Reader& reader) {
        if (!reader.fillsInPlace) list.clear();
        if (json.IsNull()) return;
        for (const Json& entry : json.AsArray()) {
            if (entry.IsNull() && !reader.requiresAll) continue;
            try {
                T value{};
                Serializer<T>::Read(entry, value, reader);
                list.push_back(std::move(value));
            } catch (const JsonError& error) {
                throw error.Within(fmt::format("[{}]", &entry - json.AsArray().data()));
            }
        }
    }

    static Json Write(const std::vector<T>& list) {
        Json::Array entries;
        entries.reserve(list.size());
        for (const T& value : list) entries.push_back(Serializer<T>::Write(value));
        return entries;
    }
};

/// A map is an object whose member names are its keys; null is treated as in a list.
template <class Map, class Value>
struct MapSerializer {
    static void Read(const Json& json, Map& map, const Reader& reader) {
        if (!reader.fillsInPlace) map.clear();
        if (json.IsNull()) return;
        for (const Json::Member& entry : json.AsObject()) {
            if (entry.second.IsNull() && !reader.requiresAll) continue;
            Within(entry.first,
                   [&] { Serializer<Value>::Read(entry.second, map[entry.first], reader); });
        }
    }

    static Json Write(const Map& map) {
        Json::Members entries;
        for (const auto& [key, value] : map)
            entries.emplace_back(key, Serializer<Value>::Write(value));
        return entries;
    }
};

template <class T>
struct Serializer<OrderedMap<T>> : MapSerializer<OrderedMap<T>, T> {};

template <class T, class Order>
struct Serializer<std::map<std::string, T, Order>>
    : MapSerializer<std::map<std::string, T, Order>, T> {};

} // namespace Engine
