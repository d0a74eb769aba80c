/*
 * Lists the sub-records of the saved game for storage and creates those that a record lacks. A new
 * sub-record has to be added to both methods: the first gets it stored, the second makes sure that
 * it exists.
 */
#include "game/progress/player_progress.h"

namespace Game::Scripts::Infrastructure::Data {
namespace {

// Only empty optionals are filled, so loaded values survive and a repeated call changes nothing.
template <class... Records>
void FillMissing(std::optional<Records>&... records) {
    ((records ? *records : records.emplace()), ...);
}

} // namespace

void PlayerProgress::Fields(FieldList& fields) {
    fields.Add("GameData", GameData);
    fields.Add("InventoryData", InventoryData);
    fields.Add("TimeTrackData", TimeTrackData);
    fields.Add("DailyRewardData", DailyRewardData);
    fields.Add("SettingData", SettingData);
    fields.Add("RemoteConfigData", RemoteConfigData);
    fields.Add("PlaceCellsData", PlaceCellsData);
    fields.Add("GardenCellsData", GardenCellsData);
    fields.Add("ConveyorData", ConveyorData);
    fields.Add("CollectedData", CollectedData);
    fields.Add("OfflineEarningData", OfflineEarningData);
    fields.Add("TutorialData", TutorialData);
}

// Call this before the record goes live, because services dereference the sub-records without
// checking them.
void PlayerProgress::InitializeFields() {
    FillMissing(GameData, InventoryData, TimeTrackData, DailyRewardData, SettingData,
                RemoteConfigData, PlaceCellsData, GardenCellsData, ConveyorData, CollectedData,
                OfflineEarningData, TutorialData);
}

} // namespace Game::Scripts::Infrastructure::Data
