#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// Finds, loads and owns the assets of a run. Its everyday face is `Resources`.
class AssetStore {
public:
    static AssetStore& Get();

    /// Null when there is no such file, and after logging the fault when the file is broken.
    Asset* Load(std::string_view path, const ObjectType& type);
    /// The asset that a JSON object describes. Equal descriptions share one asset.
    Asset& LoadInline(const Json& json, const ObjectType& type, std::string_view file);
    Asset& Adopt(std::unique_ptr<Asset> asset);

    /// The resource paths below a folder that could hold a `type`, sorted.
    std::vector<std::string> List(std::string_view folder, const ObjectType& type) const;
    /// None when no asset folder has the file, or when the path would lead out of them.
    std::optional<std::filesystem::path> Find(std::string_view path, const ObjectType& type) const;

    void AddClass(const ObjectType& type);

private:
    std::unique_ptr<Asset> Make(Json& json, const ObjectType& type) const;
    void Read(Asset& asset, const Json& json, std::string_view file);
    Asset& LoadFile(std::string_view path, const std::filesystem::path& file,
                    const ObjectType& type);

    std::map<std::string, ObjectType, std::less<>> _classes;
    /// By resource path, or by JSON text for those written in place.
    std::multimap<std::string, std::unique_ptr<Asset>, std::less<>> _loaded;
    std::vector<std::unique_ptr<Asset>> _adopted;
};

/// Resolves the references to assets that are written in `file`.
class AssetReferences : public IReferences {
public:
    explicit AssetReferences(std::string_view file) : _file(file) {}
    virtual ~AssetReferences() = default;

    Object* Resolve(const Json& json, const ObjectType& type) const override;
    Reader GetReader() const { return {.rejectsUnknown = true, .references = this}; }

private:
    std::string_view _file;
};

} // namespace Engine
