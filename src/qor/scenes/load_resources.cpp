/*
 * Runs the loadables of a transition one at a time while its cover is up. `Run` keeps asking
 * `TakeUpNext` for the first unfinished entry and passes it to `HandleLoadable`, which steps its
 * routine and reports progress and byte counts after each step. The list belongs to the caller and
 * may grow or shrink between steps, so it is searched afresh each time. Finished entries stay in
 * it until the end, since the overall progress is counted from their positions.
 */
#include "qor/scenes/load_resources.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "qor/gui/service_message.h"
#include "qor/localization/languages.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"

namespace Qor::SceneManagement {

LoadResources::LoadResources(std::vector<Loadable>& list)
    : _list(list),
      _loading_message(Languages::GetLanguage() == Language::Russian
                           ? " Пожалуйста, подождите, скачивается обновление."
                           : " Please wait, the update is downloading.") {}

Routine LoadResources::Run(std::vector<Loadable>& list) {
    LoadResources loader(list);
    SceneLog.Log("Load resources for scene count: {}", list.size());
    do {
        // The copied pointer keeps the loadable alive even if it is taken off the list meanwhile.
        while (const Loadable loadable = loader.TakeUpNext()) {
            co_yield loader.HandleLoadable(loadable);
        }
        co_yield NextFrame();
    } while (loader.TakeUpNext()); // One may have joined during that last frame.

    // An empty text takes down the toast if one is still up.
    loader.HandleMessage("");
    list.clear();
    SceneLog.Log("Load resources for scene done!");
}

LoadResources::Loadable LoadResources::TakeUpNext() {
    const auto next = std::ranges::find(_list, false, &ILoadable::isDone);
    if (next == _list.end()) return nullptr;
    // With four entries of which the first two are done, `next` is at index 2 and the share is 2 /
    // 4 = 0.5.
    _done_percent = static_cast<float>(next - _list.begin()) / static_cast<float>(_list.size());
    return *next;
}

Routine LoadResources::HandleLoadable(Loadable loadable) {
    SceneLog.Log("Load resources for scene: {}", loadable->identifier());

    // Stepped by hand, so that an error ends only the routine that threw it.
    std::vector<Routine> stack;
    // If `GetEnumerator` throws, the stack stays empty, the loop is skipped and `sound` is false.
    bool sound = SceneLog.Try("Loadable", [&] { stack.push_back(loadable->GetEnumerator()); });
    // Being removed from the list is what stops a loadable half way; its remaining routines are
    // dropped with the stack.
    while (!stack.empty() && std::ranges::count(_list, loadable) > 0) {
        bool yielded = false;
        // A throw leaves `yielded` false, so the routine is popped like a finished one and its
        // parent goes on. `&=` remembers the failure even if later steps succeed.
        sound &= SceneLog.Try("Loadable", [&] { yielded = stack.back().MoveNext(); });
        if (!yielded) {
            stack.pop_back();
            continue;
        }
        UpdateLoadPercent(loadable->progress());
        if (Routine nested = stack.back().TakeNested()) {
            // The nested routine gets its first step in the next pass of the loop, without a frame
            // in between.
            stack.push_back(std::move(nested));
        } else {
            co_yield stack.back().CurrentWait();
            HandleMessage(loadable->GetProgressBytesString());
        }
    }

    // Taken up again, it would fail for ever behind the cover.
    if (!sound && !loadable->isDone()) std::erase(_list, loadable);
    co_yield WaitForEndOfFrame();
}

void LoadResources::UpdateLoadPercent(float progress) {
    // With four entries, 0.5 done before this one and its own progress at 0.5, the target is 0.5 +
    // 0.5 / 4 = 0.625. The lower bound of 1 avoids a division by zero when the step just taken has
    // emptied the list.
    const float target = _done_percent + progress / std::max<float>(_list.size(), 1);
    // The shown value follows the target by at most the frame's time, so a jump in progress
    // appears as a glide.
    _load_percent = MoveTowards(_load_percent, target, Time::DeltaTime());
    SceneLoaderBase::ChangeLoadProgress(_load_percent);
}

void LoadResources::HandleMessage(const std::string& text) {
    if (text.empty()) {
        // The exchange forgets the toast as it is hidden, so repeated empty texts hide it only
        // once.
        if (std::exchange(_service_mes, nullptr)) ServiceMessage::Hide(0);
        return;
    }
    if (!_service_mes) {
        _service_mes = ServiceMessage::Show(_loading_message, 0)
                           .SetPosition(TextAnchor::LowerCenter)
                           .SetAlligment(TextAnchor::UpperRight);
    }
    _service_mes->SetMessage(text + _loading_message);
}

} // namespace Qor::SceneManagement
