#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qor/scenes/loadable.h"

namespace Qor::SceneManagement {

/// What the next transition waits for. Use it through `SceneLoaderBase`.
class LoadableList {
public:
    using Loadable = std::shared_ptr<ILoadable>;

    /// Both ignore a loadable that is done.
    static void AddLoadable(Loadable loadable);
    static void RemoveLoadable(const ILoadable* loadable);
    /// Disposes and removes every loadable with this identifier.
    static void RemoveLoadable(const std::string& identifier);

    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        for (const Loadable& loadable : loaddable_list()) {
            if (auto found = std::dynamic_pointer_cast<T>(loadable)) return found;
        }
        return nullptr;
    }

    /// Also empties the list when everything in it is done.
    static bool IsResourcesAreWaiting();
    /// The routine that sees every loadable through; none when nothing waits.
    static Routine LoadResourcesAction();

private:
    static std::vector<Loadable>& loaddable_list();
};

} // namespace Qor::SceneManagement
