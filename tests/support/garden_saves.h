#pragma once

// Saved games to start tests and benchmarks from.

#include <filesystem>

#include "game/progress/player_progress.h"

namespace Testing {

using Game::Scripts::PlayerProgress;

inline constexpr int plotCount = 9;
inline constexpr int cellsPerPlot = 12;

/// A player with the hammer and some coins, past both tutorials, who has rated the game
/// already. The garden is empty.
PlayerProgress SeasonedPlayer(int coins);
/// The same with every plot open and 108 pets, of all kinds and rarities.
PlayerProgress FullGarden(int coins = 0);

/// Adds an item to the inventory and the hotbar.
void Give(PlayerProgress& progress, const std::string& itemId);
/// Puts an egg or a pet on a free cell, at that moment in Unix seconds.
void Plant(PlayerProgress& progress, int plot, int cell, const std::string& itemId,
           std::int64_t placeTime = 0);

/// Makes it the saved game of a data folder that no run is using. Other preferences stay.
void WriteSave(const std::filesystem::path& dataFolder, const PlayerProgress& progress);

} // namespace Testing
