#pragma once

#include <string>
#include <vector>

#include "game/config/prefab_config.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::Infrastructure::Data {

struct ToolsProperties {
    Data::ToolsType ToolsType{};
    RECORD_FIELDS(ToolsType);
};

/// The chance of one kind of pet, as a weight.
struct PetChange {
    Data::PetType PetType{};
    float Change = 0;
    RECORD_FIELDS(PetType, Change);
};

struct EggProperties {
    int BaseTimer = 0; ///< Seconds to hatch.
    Data::Type Type{};
    Data::Rare Rare{};
    int Price = 0;
    std::vector<Data::PetChange> PetChange;
    RECORD_FIELDS(BaseTimer, Type, Rare, Price, PetChange);
};

struct PetProperties {
    Data::PetType PetType{};
    Data::Type Type{};
    Data::Rare Rare{};
    int CoinPerSecond = 0;
    RECORD_FIELDS(PetType, Type, Rare, CoinPerSecond);
};

/// Describes one item that the player can own. Only the properties of its `ItemType` mean anything.
class ItemConfig final : public PrefabConfig {
public:
    CLASS_FIELDS(ItemConfig, PrefabConfig, Id, ItemType, ToolsProperties, EggProperties,
                 PetProperties);

    std::string Id;
    Data::ItemType ItemType{};
    Data::ToolsProperties ToolsProperties;
    Data::EggProperties EggProperties;
    Data::PetProperties PetProperties;

    const std::string& ConfigId() const override { return Id; }
    void CacheProperties() override;
    void RestoreProperties() override;
    /// No remote value concerns items.
    void ApplyRemoteConfig(const RemoteConfigData&, bool) override {}

private:
    Data::ToolsProperties _toolsProperties;
    Data::EggProperties _eggProperties;
    Data::PetProperties _petProperties;
};

/// Every item there is. Its order is the order in which items are listed.
class ItemsDatabase final : public Asset {
public:
    CLASS_FIELDS(ItemsDatabase, Asset, ItemsConfigs);

    std::vector<Ref<ItemConfig>> ItemsConfigs;

    /// The first item with that id, or none.
    Ref<ItemConfig> Find(std::string_view id) const;
};

} // namespace Game::Scripts::Infrastructure::Data
