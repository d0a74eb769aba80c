#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"
#include "game/facades/scenes.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Data {

struct SpawnPointData {
    std::string Id;
    Vector3 Position{0};
    Vector3 Rotation{0}; ///< Euler angles.
    RECORD_FIELDS(Id, Position, Rotation);
};

struct LevelStaticData {
    Qor::Scenes Scenes{};
    std::vector<SpawnPointData> SpawnPoints;
    RECORD_FIELDS(Scenes, SpawnPoints);
};

class LevelsDatabase final : public Asset {
public:
    CLASS_FIELDS(LevelsDatabase, Asset, LevelStaticData);

    std::vector<Data::LevelStaticData> LevelStaticData;

    /// The first record of a scene. Logs and throws when there is none.
    const Data::LevelStaticData& GetByScene(Scenes scene) const;
    /// The same, but a miss is only a warning and gives null.
    const Data::LevelStaticData* TryGetByScene(Scenes scene) const;

private:
    const Data::LevelStaticData* Find(Scenes scene) const;
};

} // namespace Game::Scripts::Infrastructure::Data
