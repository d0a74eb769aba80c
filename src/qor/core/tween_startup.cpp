/*
 * Pauses the running tweens when the game pauses and remembers them in static state, so that
 * resuming restarts only those.
 */
#include "qor/core/tween_startup.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/tween/tweens.h"
#include "qor/core/awake_static.h"
#include "qor/core/pause_manager.h"

namespace Qor::Initialize {
namespace {

struct State {
    std::vector<Tween> pausedTweens;
};

} // namespace

void TweenStartup::InitDefault() {
    AwakeStatic::Done(typeid(TweenStartup));
    PauseManager::OnPause() += &OnPause;
}

void TweenStartup::OnPause(bool paused) {
    std::vector<Tween>& pausedTweens = Static<State>().pausedTweens;
    if (!paused) {
        // The list is emptied before any tween plays, so a second resume finds nothing to restart.
        for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
        return;
    }
    const std::vector<Tween> before = Tweens::PausedTweens();
    Tweens::PauseAll();
    for (const Tween& tween : Tweens::PausedTweens()) {
        // If A was paused beforehand and `PauseAll` adds B, only B is stored. A repeated pause
        // does not store B twice.
        if (std::ranges::count(before, tween) == 0) pausedTweens.push_back(tween);
    }
}

} // namespace Qor::Initialize
