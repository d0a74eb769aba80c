#pragma once

#include "engine/scene/asset_store.h"
#include "engine/scene/instantiate.h"

namespace Testing {

/// A copy of a template that is written in the test itself.
inline Engine::GameObject& Spawn(std::string_view json,
                                 const Engine::InstantiateOptions& options = {}) {
    using namespace Engine;
    Asset& source =
        AssetStore::Get().LoadInline(Json::Parse(json), ObjectType::Of<Template>(), "test");
    return *Instantiate(static_cast<Template&>(source), options);
}

} // namespace Testing
