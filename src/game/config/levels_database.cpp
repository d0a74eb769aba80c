/*
 * Finds the data of a level by its scene. Both public lookups share `Find` and differ in how they
 * treat a miss: one throws, the other warns and gives null.
 */
#include "game/config/levels_database.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace Game::Scripts::Infrastructure::Data {
namespace {

std::string NotFoundMessage(Scenes scene) {
    return fmt::format("Данные уровня для сцены '{0}' не найдены.", scene);
}

// `Error` cannot be deduced from the message, so each call names it.
template <class Error>
[[noreturn]] void Fail(const std::string& message) {
    Log::Error(message);
    throw Error(message);
}

} // namespace

const LevelStaticData& LevelsDatabase::GetByScene(Scenes scene) const {
    // Checked first, so that an unfilled database is told apart from a scene that is absent.
    if (LevelStaticData.empty()) Fail<std::logic_error>("База уровней пуста.");

    const auto* level = Find(scene);
    if (!level) Fail<std::out_of_range>(NotFoundMessage(scene));
    return *level;
}

const LevelStaticData* LevelsDatabase::TryGetByScene(Scenes scene) const {
    const auto* level = Find(scene);
    if (!level) Log::Warning(NotFoundMessage(scene));
    return level;
}

const LevelStaticData* LevelsDatabase::Find(Scenes scene) const {
    const auto found = std::ranges::find(LevelStaticData, scene, &LevelStaticData::Scenes);
    // Points into the vector, so changing the list may leave the result dangling.
    return found == LevelStaticData.end() ? nullptr : &*found;
}

} // namespace Game::Scripts::Infrastructure::Data
