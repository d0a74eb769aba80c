/*
 * Indexes the listed entries by id when the asset is enabled, so that a path is found without a
 * search through the list.
 */
#include "game/windows/ui_registry.h"

namespace Game::Scripts::Infrastructure::Data {

std::optional<std::string> UiRegistry::TryGetPath(UIId id) const {
    const auto found = _paths.find(id);
    return found == _paths.end() ? std::nullopt : std::optional(found->second);
}

void UiRegistry::OnEnable() {
    _paths.clear();
    // emplace leaves an existing key alone, which is why the first entry of an id counts.
    for (const UiEntry& entry : entries) _paths.emplace(entry.Id, entry.Path);
}

} // namespace Game::Scripts::Infrastructure::Data
