/*
 * Builds saved games in memory and writes them where the next start reads its preferences.
 * `SeasonedPlayer` is the base that `FullGarden` fills up, and `Give` and `Plant` add single
 * things to either. Call `WriteSave` before the start that is to load it.
 */
#include "support/garden_saves.h"

#include "engine/core/files.h"

namespace Testing {

using namespace Game::Scripts;

PlayerProgress SeasonedPlayer(int coins) {
    PlayerProgress progress;
    progress.InitializeFields();
    progress.GameData->FirstStartLootGive = true;
    progress.GameData->RateGame = true;
    for (const char* tutorial : {"EggStart", "PlaceStart"})
        progress.TutorialData->CompletedByTutorial[tutorial] = true;

    Give(progress, hammerId);
    // Without coins there is no entry at all, rather than one of 0.
    if (coins > 0) progress.InventoryData->Inventory[coinId] = coins;
    return progress;
}

PlayerProgress FullGarden(int coins) {
    PlayerProgress progress = SeasonedPlayer(coins);
    for (int plot = 1; plot < plotCount; ++plot)
        progress.PlaceCellsData->PlaceCellData.push_back({plot, true});

    const std::vector<PetType> kinds = EnumValues<PetType>();
    for (int i = 0; i < plotCount * cellsPerPlot; ++i) {
        // Diamond wins where both fit: 45 % 13 is 6 and 45 % 7 is 3.
        const Rare rare = i % 13 == 6 ? Rare::Diamond : i % 7 == 3 ? Rare::Gold : Rare::Common;
        Plant(progress, i / cellsPerPlot, i % cellsPerPlot,
              GetPetId(kinds[i * 5 % kinds.size()], rare));
    }
    return progress;
}

void Give(PlayerProgress& progress, const std::string& itemId) {
    InventoryData& inventory = *progress.InventoryData;
    ++inventory.Inventory[itemId];
    // The slot is the size before the push, so the first item gets 0. Giving an item twice takes
    // two slots.
    inventory.HotBar.push_back({itemId, static_cast<int>(inventory.HotBar.size())});
}

void Plant(PlayerProgress& progress, int plot, int cell, const std::string& itemId,
           std::int64_t placeTime) {
    // Goes by the prefix alone: "EggRareGold" is an egg, and anything that does not start with
    // "Egg" counts as a pet.
    const auto status = itemId.starts_with("Egg") ? GardenCellStatus::Egg : GardenCellStatus::Pet;
    progress.GardenCellsData->GardenCellData.push_back({plot, cell, status, itemId, placeTime});
}

void WriteSave(const std::filesystem::path& dataFolder, const PlayerProgress& progress) {
    const std::filesystem::path file = dataFolder / "prefs.json";
    // Starts from the file that is there, so that other preferences survive. The progress goes in
    // as JSON text within the JSON.
    Json prefs = Json::Parse(IsFile(file) ? ReadFile(file) : "{}");
    prefs.Set("Progress", ToJson(progress).Dump());
    WriteFile(file, prefs.Dump());
}

} // namespace Testing
