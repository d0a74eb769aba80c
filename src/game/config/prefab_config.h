#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/config/base_config.h"

namespace Game::Scripts::Infrastructure::Data {

/// The configuration of something that is seen.
class PrefabConfig : public BaseConfig {
public:
    CLASS_FIELDS(PrefabConfig, BaseConfig, Icon, PrefabAsset, Prefab);

    Ref<Sprite> Icon;
    Ref<Template> PrefabAsset;
    std::string Prefab; ///< The resource path of its template in the world; may be empty.
};

} // namespace Game::Scripts::Infrastructure::Data
