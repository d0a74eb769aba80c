/*
 * Lists a transform's children or descendants as copies, and reports missing references of a
 * component.
 */
#include "game/toolbox/find_component_extensions.h"

#include <algorithm>

namespace Game::Scripts::Additional::Extensions::FindComponentExtensions {

std::vector<Ref<Transform>> GetChildren(const Transform& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

std::vector<Ref<Transform>> GetAllChildren(const Transform& parent) {
    auto descendants = parent.GetGameObject().GetComponentsInChildren<Transform>(true);
    // The search includes the object it starts from, and its transform comes first.
    descendants.erase(descendants.begin()); // The parent itself.
    return descendants;
}

void ValidateForNull(const Component& component, std::initializer_list<Ref<const Object>> objects) {
    // Stops at the first missing reference, so the message names the component but not which
    // reference it lacks.
    if (std::ranges::any_of(objects, [](const Ref<const Object>& object) { return !object; }))
        Log::Error("Component have unassigned references! ({})", component.Name());
}

} // namespace Game::Scripts::Additional::Extensions::FindComponentExtensions
