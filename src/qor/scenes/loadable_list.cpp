/*
 * Keeps the one list of work that the next transition must wait for. Loadables join it while
 * unfinished, and `LoadResourcesAction` gives the list itself to `LoadResources`, so additions and
 * removals made during the run take effect there.
 */
#include "qor/scenes/loadable_list.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "qor/scenes/load_resources.h"
#include "qor/scenes/scene_log.h"

namespace Qor::SceneManagement {
namespace {

struct State {
    std::vector<LoadableList::Loadable> loadables;
};

} // namespace

void LoadableList::AddLoadable(Loadable loadable) {
    if (loadable && !loadable->isDone()) loaddable_list().push_back(std::move(loadable));
}

void LoadableList::RemoveLoadable(const ILoadable* loadable) {
    // Removal goes by identifier, so other loadables that share it are disposed and removed too.
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void LoadableList::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    // Iterates over a copy, since `Dispose` may change the list and the erase below would
    // invalidate the iteration. The copy also keeps each loadable alive through its own disposal.
    for (const Loadable& loadable : std::vector(loaddable_list())) {
        if (loadable->identifier() != identifier) continue;
        SceneLog.Try("Loadable", [&] { loadable->Dispose(); });
        std::erase(loaddable_list(), loadable);
    }
}

bool LoadableList::IsResourcesAreWaiting() {
    // An empty list counts as all done, so nothing is waiting.
    if (!std::ranges::all_of(loaddable_list(), &ILoadable::isDone)) return true;
    loaddable_list().clear();
    return false;
}

Routine LoadableList::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return LoadResources::Run(loaddable_list());
    SceneLog.Log("Not found waiting respurces for target scene");
    return {};
}

std::vector<LoadableList::Loadable>& LoadableList::loaddable_list() {
    return Static<State>().loadables;
}

} // namespace Qor::SceneManagement
