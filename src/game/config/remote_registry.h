#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Data {

/// The configurations that remote values are offered to.
class RemoteRegistry final : public Asset {
public:
    CLASS_FIELDS(RemoteRegistry, Asset, Updatables);

    std::vector<Ref<Asset>> Updatables;
};

} // namespace Game::Scripts::Infrastructure::Data
