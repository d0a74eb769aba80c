#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace Engine {

/// Something loaded by resource path, and kept for the rest of the run.
///
/// By default an asset is a JSON file that sets the class's fields. A class with another format
/// declares `static constexpr std::string_view extensions[]` and
/// `static std::unique_ptr<Class> LoadFile(const std::filesystem::path&)`, which throws on a fault.
class Asset : public Object {
public:
    using Self = Asset;

    /// The resource path; empty for an asset made by code or written inside another.
    const std::string& Path() const { return _path; }
    /// The last part of the path, unless it has been given another name.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// Takes the asset's JSON. Override it for a layout that is not a list of fields.
    virtual void Read(const Json& json, const Reader& reader);
    /// Runs once the asset has been loaded or made.
    virtual void OnEnable() {}

private:
    friend class AssetStore;

    std::string _path;
    std::string _name;
};

/// What loading and references need to know about a class.
struct ObjectType {
    const std::type_info& info;
    bool (*accepts)(const Object&) = nullptr;

    /// These are set for assets only, and `make` and `loadFile` only where the class allows.
    std::span<const std::string_view> extensions;
    std::unique_ptr<Asset> (*make)() = nullptr;
    std::unique_ptr<Asset> (*loadFile)(const std::filesystem::path&) = nullptr;

    bool IsAsset() const { return !extensions.empty(); }

    template <class T>
    static ObjectType Of() {
        static constexpr std::string_view json[] = {".json"};
        ObjectType type{typeid(T)};
        type.accepts = [](const Object& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        if constexpr (requires { T::extensions; }) {
            type.extensions = T::extensions;
            type.loadFile = [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
                return T::LoadFile(file);
            };
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            type.extensions = json;
            if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<T, Asset>) {
                type.make = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
            }
        }
        return type;
    }
};

/// Turns the JSON of a `Ref` field into the object that it means.
class IReferences {
public:
    /// Null for a missing asset, which has been logged. Throws `JsonError` for any other fault.
    virtual Object* Resolve(const Json& json, const ObjectType& type) const = 0;

protected:
    ~IReferences() = default;
};

/// A reference is read from a resource path, from an asset written in place as a JSON object, or,
/// in a template, from "@Name" (see `Template`). It is written as the asset's path.
template <class T>
struct Serializer<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, const Reader& reader) {
        if (!reader.references && !json.IsNull()) throw JsonError("cannot hold a reference here");
        value = dynamic_cast<T*>(
            json.IsNull() ? nullptr : reader.references->Resolve(json, ObjectType::Of<T>()));
    }

    static Json Write(const Ref<T>& value) {
        const auto* asset = dynamic_cast<const Asset*>(value.Get());
        return asset ? Json(asset->Path()) : Json();
    }
};

/// The bytes of a text file.
class TextAsset : public Asset {
public:
    static constexpr std::string_view extensions[] = {".txt", ".json", ".xml", ".csv"};
    static std::unique_ptr<TextAsset> LoadFile(const std::filesystem::path& file);

    std::string text;
};

} // namespace Engine
