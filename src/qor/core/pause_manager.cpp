#include "qor/core/pause_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "qor/core/ads_interop.h"
#include "qor/core/application_event_agent.h"
#include "qor/core/awake_static.h"
#include "qor/core/coroutine_handler.h"
#include "qor/scenes/scene_log.h"

namespace Qor {
namespace {

struct State {
    SafeEvent<Action<bool>> pauseEvent;
    bool pauseState = false;
    bool allowAppPause = true;
};

/// Stops time again should other code start it during the pause.
Routine UpdateTimeScale() {
    while (PauseManager::IsPaused()) {
        Time::SetTimeScale(0);
        co_yield WaitForFixedUpdate();
    }
}

} // namespace

SafeEvent<Action<bool>>& PauseManager::OnPause() {
    return Static<State>().pauseEvent;
}

bool PauseManager::IsPaused() {
    return Static<State>().pauseState;
}

void PauseManager::SetPause(bool pause) {
    if (std::exchange(Static<State>().allowAppPause, !pause) == pause) {
        SceneLog.Log("App pause {}", pause ? "locked" : "unlocked");
    }
    ApplyPauseState(pause);
}

void PauseManager::OnApplicationPause(bool appPause) {
    if (!Static<State>().allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    SceneLog.Log("App pause changed to {} by the application event", Format::Bool(appPause));
    ApplyPauseState(appPause);
}

void PauseManager::ApplyPauseState(bool newState) {
    if (std::exchange(Static<State>().pauseState, newState) == newState) return;
    Time::SetTimeScale(newState ? 0 : 1);
    AudioListener::SetPause(newState);
    if (newState) CoroutineHandler::Start(UpdateTimeScale());
    OnPause().Invoke(newState);
}

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause() += &OnApplicationPause;
}

} // namespace Qor
