#include "qor/core/application_event_agent.h"

#include "engine/device/player_prefs.h"

namespace Qor {
namespace {

struct State {
    SafeEvent<Action<bool>> applicationPause;
    SafeEvent<Action<bool>> applicationFocus;
    SafeEvent<Action<>> applicationQuit;
};

bool Listen() {
    ApplicationEventAgent::CheckAgent();
    return true;
}

} // namespace

AgentEvent<bool> ApplicationEventAgent::OnPause() {
    return {Static<State>().applicationPause, &Listen};
}

AgentEvent<bool> ApplicationEventAgent::OnFocus() {
    return {Static<State>().applicationFocus, &Listen};
}

AgentEvent<> ApplicationEventAgent::OnQuit() {
    return {Static<State>().applicationQuit, &Listen};
}

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    Static<State>().applicationPause.Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    Static<State>().applicationFocus.Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
    Static<State>().applicationQuit.Invoke();
    PlayerPrefs::Save();
}

} // namespace Qor
