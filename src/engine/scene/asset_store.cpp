/*
 * Loads assets on request and keeps them for reuse. Load looks among those already loaded, then
 * searches the asset folders and hands the file to LoadFile, which makes the object, lists it,
 * fills it and enables it. References met while reading JSON come back through
 * AssetReferences::Resolve into Load or LoadInline, so one load can set off others.
 */
#include "engine/scene/asset_store.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Only whole parts equal to ".." are refused, so "a..b" passes.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           std::ranges::count(Split(path, '/'), "..") == 0;
}

template <class Map>
Asset* FindLoaded(const Map& loaded, std::string_view key, const ObjectType& type) {
    // One path can hold several assets of different classes, such as a picture and a text of the
    // same name, so the type decides among them.
    for (auto [entry, end] = loaded.equal_range(key); entry != end; ++entry) {
        if (type.accepts(*entry->second)) return entry->second.get();
    }
    return nullptr;
}

} // namespace

AssetStore& AssetStore::Get() {
    return Static<AssetStore>();
}

Asset* AssetStore::Load(std::string_view path, const ObjectType& type) {
    if (Asset* loaded = FindLoaded(_loaded, path, type)) return loaded;
    // A missing file gives null without a message here; Resolve adds the warning for references.
    const std::optional<fs::path> file = Find(path, type);
    if (!file) return nullptr;
    try {
        return &LoadFile(path, *file, type);
    } catch (const std::exception& error) {
        Log::Error("{}{}: {}", path, file->extension().string(), error.what());
        return nullptr;
    }
}

Asset& AssetStore::LoadFile(std::string_view path, const fs::path& file, const ObjectType& type) {
    Json json = type.loadFile ? Json() : Json::Parse(ReadFile(file));
    // It is listed before it is read, so that assets can refer to each other.
    const auto entry =
        _loaded.emplace(path, type.loadFile ? type.loadFile(file) : Make(json, type));
    Asset& asset = *entry->second;
    asset._path = path;
    asset._name = file.stem().string();
    try {
        // If A refers to B and B back to A, B gets the listed A while A's fields are still being
        // read.
        if (!type.loadFile) Read(asset, json, asset._path + ".json");
        asset.OnEnable();
    } catch (...) {
        // Without this, the next Load of the path would find the half-read asset instead of trying
        // the file again.
        _loaded.erase(entry);
        throw;
    }
    return asset;
}

Asset& AssetStore::LoadInline(const Json& json, const ObjectType& type, std::string_view file) {
    // The JSON text itself is the key, so equal objects written in several places share one asset
    // if the type accepts it. It is taken before Make removes "class".
    std::string key = json.Dump();
    if (Asset* loaded = FindLoaded(_loaded, key, type)) return *loaded;

    Json fields = json;
    std::unique_ptr<Asset> asset = Make(fields, type);
    Read(*asset, fields, file);
    asset->OnEnable();
    // Listed only once it is read and enabled, so a failure above leaves nothing to take out.
    return *_loaded.emplace(std::move(key), std::move(asset))->second;
}

Asset& AssetStore::Adopt(std::unique_ptr<Asset> asset) {
    Asset& adopted = *_adopted.emplace_back(std::move(asset));
    adopted.OnEnable();
    return adopted;
}

/// Makes the class that the member "class" names, taking that member out, or else `type` itself.
std::unique_ptr<Asset> AssetStore::Make(Json& json, const ObjectType& type) const {
    const Json* named = json.Find("class");
    if (!named && type.make) return type.make();

    const std::string name = json["class"].AsString();
    const auto found = _classes.find(name);
    std::unique_ptr<Asset> asset = found == _classes.end() ? nullptr : found->second.make();
    // The requested type may be named outright even if AddClass was never called for it.
    if (!asset && type.make && name == TypeName(type.info)) asset = type.make();
    // Also refuses a registered class that is not of the requested type.
    if (!asset || !type.accepts(*asset)) {
        throw JsonError(fmt::format("\"{}\" is no {}", name, TypeName(type.info))).Within("class");
    }
    Json::Members members = json.AsObject();
    std::erase_if(members, [](const Json::Member& member) { return member.first == "class"; });
    json = std::move(members);
    return asset;
}

void AssetStore::Read(Asset& asset, const Json& json, std::string_view file) {
    const AssetReferences references(file);
    asset.Read(json, references.GetReader());
}

std::vector<std::string> AssetStore::List(std::string_view folder, const ObjectType& type) const {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges repeats: "hero.png" and "hero.jpg", or the same file in
    // two asset folders, give one "hero".
    std::set<std::string> paths;
    for (const fs::path& root : Runtime::GetSettings().assetFolders) {
        // With an error code, a folder that is absent under one root yields an empty walk instead
        // of an exception.
        std::error_code error;
        for (fs::recursive_directory_iterator entry(root / folder, error), end; entry != end;
             entry.increment(error)) {
            if (std::ranges::count(type.extensions, entry->path().extension().string()) == 0)
                continue;
            paths.insert(entry->path().lexically_relative(root).replace_extension().string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<fs::path> AssetStore::Find(std::string_view path, const ObjectType& type) const {
    if (path.empty() || !StaysInside(path)) return std::nullopt;
    // The order of the folders decides first, then that of the extensions: a ".jpg" in the first
    // folder wins over a ".png" in the second.
    for (const fs::path& root : Runtime::GetSettings().assetFolders) {
        for (const std::string_view extension : type.extensions) {
            if (fs::path file = root / fmt::format("{}{}", path, extension); IsFile(file))
                return file;
        }
    }
    return std::nullopt;
}

void AssetStore::AddClass(const ObjectType& type) {
    _classes.emplace(TypeName(type.info), type);
}

Object* AssetReferences::Resolve(const Json& json, const ObjectType& type) const {
    if (!type.IsAsset()) throw JsonError("expected \"@\" and the name of an object");
    AssetStore& store = AssetStore::Get();
    // An asset can be written in place only if its class is read from JSON; for one with its own
    // loadFile the value has to be a path.
    if (json.IsObject() && !type.loadFile) return &store.LoadInline(json, type, _file);

    const std::string& path = json.AsString();
    Asset* asset = store.Load(path, type);
    // Searching again tells a missing file from a faulty one, which Load has already logged. An
    // empty path quietly means no asset.
    if (!asset && !path.empty() && !store.Find(path, type)) {
        Log::Warning("{}: the {} \"{}\" is missing", _file, TypeName(type.info), path);
    }
    return asset;
}

} // namespace Engine
