#pragma once

// A record or class lists its fields once, and that list serves the saved game, strict reading,
// templates, configuration assets and validation:
//
//     struct HotbarItem {
//         std::string ItemId;
//         int SlotIndex = 0;
//         RECORD_FIELDS(ItemId, SlotIndex);
//     };
//
// Where a stored name differs from the member's, write `Fields` by hand with `fields.Add`.
// The types that a field may have are those with a `Serializer`.

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/serializers.h"

/// Lists the fields of a plain record.
#define RECORD_FIELDS(...)                         \
    void Fields(::Engine::FieldList& fields_) {    \
        fields_.AddAll(#__VA_ARGS__, __VA_ARGS__); \
    }                                              \
    static_assert(true)

/// Names a component or asset class and its base, and lists the fields that it adds, if any. It
/// goes in the public section of every such class. The classes of `Ref` fields must be complete.
#define CLASS_FIELDS(Class, Base, ...)                         \
    using Self = Class;                                        \
    using Super = Base;                                        \
    void Fields(::Engine::FieldList& fields_) override {       \
        Super::Fields(fields_);                                \
        __VA_OPT__(fields_.AddAll(#__VA_ARGS__, __VA_ARGS__);) \
    }                                                          \
    static_assert(true)

namespace Engine {

/// One field of one record. It is valid while the record stays where it is.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& value) : _name(name), _value(&value), _type(&typeOf<T>) {}

    std::string_view Name() const { return _name; }
    void Read(const Json& json, const Reader& reader) const { _type->read(json, _value, reader); }
    Json Write() const { return _type->write(_value); }

    /// True for a `Ref` or an optional that holds nothing.
    bool IsMissing() const { return _type->isMissing(_value); }

    /// The value when the field is exactly a `T`, else null.
    template <class T>
    T* As() const {
        return _type->info == typeid(T) ? static_cast<T*>(_value) : nullptr;
    }

private:
    struct Type {
        const std::type_info& info;
        void (*read)(const Json&, void*, const Reader&);
        Json (*write)(const void*);
        bool (*isMissing)(const void*);
    };

    template <class T>
    struct Erased {
        static void Read(const Json& json, void* value, const Reader& reader) {
            Serializer<T>::Read(json, *static_cast<T*>(value), reader);
        }
        static Json Write(const void* value) {
            return Serializer<T>::Write(*static_cast<const T*>(value));
        }
        static bool IsMissing(const void* value) {
            if constexpr (requires(T nullable) { *nullable; })
                return !*static_cast<const T*>(value);
            return false;
        }
    };

    template <class T>
    static constexpr Type typeOf{typeid(T), Erased<T>::Read, Erased<T>::Write,
                                 Erased<T>::IsMissing};

    std::string_view _name;
    void* _value;
    const Type* _type;
};

/// The fields of one record, in their declared order.
class FieldList {
public:
    template <class Record>
    explicit FieldList(Record& record) : FieldList() {
        record.Fields(*this);
    }
    ~FieldList();

    /// `name` must be a literal.
    template <class T>
    void Add(std::string_view name, T& value) {
        Append(Field(name, value));
    }

    /// `names` is a literal with the names between commas.
    template <class... Values>
    void AddAll(std::string_view names, Values&... values) {
        (Add(TakeName(names), values), ...);
    }

    const Field* begin() const { return _fields.data(); }
    const Field* end() const { return _fields.data() + _fields.size(); }
    /// Null when there is no such field.
    const Field* Find(std::string_view name) const;

    /// Sets the fields from the members of a JSON object. Throws `JsonError`, naming the field.
    void Read(const Json& json, const Reader& reader) const;
    Json Write() const;

private:
    FieldList();
    void Append(Field field);
    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> _fields;
};

template <class T>
    requires requires(T record, FieldList& fields) { record.Fields(fields); }
struct Serializer<T> {
    static void Read(const Json& json, T& record, const Reader& reader) {
        FieldList(record).Read(json, reader);
    }
    // Listing needs a record that may change, but writing changes nothing.
    static Json Write(const T& record) { return FieldList(const_cast<T&>(record)).Write(); }
};

template <class T>
Json ToJson(const T& value) {
    return Serializer<T>::Write(value);
}

/// A default `T` with `json` read into it. Throws `JsonError`, naming the field.
template <class T>
T FromJson(const Json& json, const Reader& reader = Readers::Default) {
    T value{};
    Serializer<T>::Read(json, value, reader);
    return value;
}

} // namespace Engine
