#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/economy/item_types.h"
#include "game/progress/remote_config_data.h"

namespace Game::Scripts::Infrastructure::Data {

// The saved game. The names and the order of the fields are the stored format.

struct GameData {
    std::string SceneName = "GameScene"; ///< The scene that start-up loads.
    bool Sound = true;
    bool Music = true;
    bool Vibro = true;
    int CountScene = 0; ///< Scene switches over all runs.
    int PlayTime = 0;   ///< Seconds over all runs.
    bool RateGame = false;
    bool FirstStartLootGive = false;
    int RateGameStar = 0;
    bool NoADS = false;
    bool AutoCollected = false;
    RECORD_FIELDS(SceneName, Sound, Music, Vibro, CountScene, PlayTime, RateGame,
                  FirstStartLootGive, RateGameStar, NoADS, AutoCollected);
};

struct HotbarItem {
    std::string ItemId;
    int SlotIndex = 0; ///< Where the entry was added. The row is shown in list order.
    RECORD_FIELDS(ItemId, SlotIndex);
};

struct InventoryData {
    OrderedMap<int> Inventory; ///< Counts by item id; an id leaves with its last item.
    std::vector<HotbarItem> HotBar;
    RECORD_FIELDS(Inventory, HotBar);
};

struct TimeTrackData {
    OrderedMap<std::int64_t> TimeTracks; ///< Each timer's start, in ticks of the local clock.
    RECORD_FIELDS(TimeTracks);
};

struct DailyRewardData {
    int CountDay = 0; ///< 0 to 5.
    RECORD_FIELDS(CountDay);
};

struct SettingData {
    float CameraSensitivity = 0.5f;
    float MusicVolume = 0.5f;
    float EffectVolume = 0.5f;
    RECORD_FIELDS(CameraSensitivity, MusicVolume, EffectVolume);
};

struct PlaceCellData {
    int Id = 0;
    bool IsOpen = false;
    RECORD_FIELDS(Id, IsOpen);
};

struct PlaceCellsData {
    std::vector<Data::PlaceCellData> PlaceCellData;
    RECORD_FIELDS(PlaceCellData);
};

struct GardenCellData {
    int PlaceId = 0;
    int GardenId = 0;
    Data::GardenCellStatus GardenCellStatus = Data::GardenCellStatus::Free;
    std::optional<std::string> PlaceItemId; ///< None while the cell is free.
    std::int64_t PlaceTime = 0;             ///< Unix seconds; 0 while the cell is free.
    RECORD_FIELDS(PlaceId, GardenId, GardenCellStatus, PlaceItemId, PlaceTime);
};

struct GardenCellsData {
    std::vector<Data::GardenCellData> GardenCellData;
    RECORD_FIELDS(GardenCellData);
};

struct ConveyorData {
    static constexpr int firstLevel = 1;

    /// Loading appends to this default, so the list gains a leading 1 each time: read it as a set.
    std::vector<int> PurchasedConveyor{firstLevel};
    int Level = firstLevel;

    void Fields(FieldList& fields) {
        fields.Add("PurchasedСonveyor", PurchasedConveyor); // With a Cyrillic Es (U+0421).
        fields.Add("Level", Level);
    }
};

/// The album, in order of discovery.
struct CollectedData {
    std::vector<Type> FindEggType;
    std::vector<std::string> FindEgg;
    std::vector<PetType> FindPetType;
    std::vector<std::string> FindPet;
    RECORD_FIELDS(FindEggType, FindEgg, FindPetType, FindPet);
};

struct OfflineEarningData {
    std::int64_t LastSaveTime = 0; ///< Unix seconds; 0 when never stamped.
    int PendingCoins = 0;
    float MaxMinutes = 15; ///< The longest absence that is paid.
    RECORD_FIELDS(LastSaveTime, PendingCoins, MaxMinutes);
};

struct TutorialData {
    OrderedMap<int> StepIndexByTutorial;
    OrderedMap<bool> CompletedByTutorial;
    RECORD_FIELDS(StepIndexByTutorial, CompletedByTutorial);
};

/// Everything that the game remembers. A new or loaded record may lack sub-records until
/// `InitializeFields`; the live one has them all.
struct PlayerProgress {
    std::optional<Data::GameData> GameData;
    std::optional<Data::InventoryData> InventoryData;
    std::optional<Data::TimeTrackData> TimeTrackData;
    std::optional<Data::DailyRewardData> DailyRewardData;
    std::optional<Data::SettingData> SettingData;
    std::optional<Data::RemoteConfigData> RemoteConfigData;
    std::optional<Data::PlaceCellsData> PlaceCellsData;
    std::optional<Data::GardenCellsData> GardenCellsData;
    std::optional<Data::ConveyorData> ConveyorData;
    std::optional<Data::CollectedData> CollectedData;
    std::optional<Data::OfflineEarningData> OfflineEarningData;
    std::optional<Data::TutorialData> TutorialData;

    void Fields(FieldList& fields);

    /// Gives each missing sub-record its defaults.
    void InitializeFields();
};

} // namespace Game::Scripts::Infrastructure::Data
