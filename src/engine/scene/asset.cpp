/*
 * Fills an asset's declared fields from JSON by default, and loads text assets as the file's whole
 * content.
 */
#include "engine/scene/asset.h"

#include "engine/core/files.h"

namespace Engine {

void Asset::Read(const Json& json, const Reader& reader) {
    FieldList(*this).Read(json, reader);
}

std::unique_ptr<TextAsset> TextAsset::LoadFile(const std::filesystem::path& file) {
    auto asset = std::make_unique<TextAsset>();
    asset->text = ReadFile(file);
    return asset;
}

} // namespace Engine
