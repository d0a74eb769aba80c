/*
 * Gathers references to the configuration assets, so that code holding one root can reach the
 * others through it. The classes have no logic: they split the references into single
 * configurations, searchable databases and registries. A reference may be empty, and users must
 * check it where that can happen.
 */
#pragma once

#include "game/camera/camera_look_config.h"
#include "game/character/character_stats_config.h"
#include "game/config/ad_break_config.h"
#include "game/config/icon_database.h"
#include "game/config/levels_database.h"
#include "game/config/place_cell_config.h"
#include "game/config/remote_registry.h"
#include "game/economy/conveyor_config.h"
#include "game/economy/daily_reward_config.h"
#include "game/economy/item_config.h"
#include "game/tutorial/tutorial_config.h"
#include "game/windows/ui_registry.h"

namespace Game::Scripts::Infrastructure::Data {

// The three roots from which everything that a designer tunes is reached.

class ConfigsProvider final : public Asset {
public:
    // Names the same members as those declared below, so a rename has to touch both places.
    CLASS_FIELDS(ConfigsProvider, Asset, DailyRewardConfig, CharacterStatsConfig, CameraLookConfig,
                 AdBreakConfig, PlaceCellConfig);

    // The member bears the name of its type, which is why the type is written with its namespace.
    Ref<Scripts::DailyRewardConfig> DailyRewardConfig;
    Ref<Scripts::CharacterStatsConfig> CharacterStatsConfig;
    Ref<Scripts::CameraLookConfig> CameraLookConfig;
    Ref<Scripts::AdBreakConfig> AdBreakConfig;
    Ref<Scripts::PlaceCellConfig> PlaceCellConfig;
};

class DataProvider final : public Asset {
public:
    CLASS_FIELDS(DataProvider, Asset, ItemsDatabase, LevelsDatabase, ConveyorDatabase, IconDatabase,
                 TutorialsDatabase);

    Ref<Data::ItemsDatabase> ItemsDatabase;
    Ref<Data::LevelsDatabase> LevelsDatabase;
    Ref<Data::ConveyorDatabase> ConveyorDatabase;
    Ref<Data::IconDatabase> IconDatabase;
    Ref<Data::TutorialsDatabase> TutorialsDatabase;
};

// `RemoteApplier` goes through this root to the list of configurations that remote values may
// change, and it tests both the root and `RemoteRegistry` for null.
class RegistryProvider final : public Asset {
public:
    CLASS_FIELDS(RegistryProvider, Asset, RemoteRegistry, UiRegistry);

    Ref<Data::RemoteRegistry> RemoteRegistry;
    Ref<Data::UiRegistry> UiRegistry;
};

} // namespace Game::Scripts::Infrastructure::Data
