#pragma once

#include "engine/core/ref.h"
#include "qor/scenes/loadable_list.h"

namespace Qor {
class ServiceMessage;
}

namespace Qor::SceneManagement {

/// Drives the unfinished loadables one after another, turning their progress into the
/// transition's and their byte counts into a toast.
class LoadResources {
public:
    using Loadable = LoadableList::Loadable;

    /// The list may change while the routine runs, and is emptied at its end.
    static Routine Run(std::vector<Loadable>& list);

private:
    explicit LoadResources(std::vector<Loadable>& list);

    Loadable TakeUpNext();
    Routine HandleLoadable(Loadable loadable);
    void UpdateLoadPercent(float progress);
    void HandleMessage(const std::string& text);

    std::vector<Loadable>& _list;
    std::string _loading_message;
    Ref<ServiceMessage> _service_mes;
    float _load_percent = 0;
    float _done_percent = 0; ///< The share of the loadables before the current one.
};

} // namespace Qor::SceneManagement
