#include "qor/core/orientation_monitor.h"

#include "engine/device/screen.h"

namespace Qor {
namespace {

using enum ScreenOrientation;

struct State {
    SafeEvent<Action<>> changed;
};

bool ListenIfScreenTurns() {
    const bool turns =
        (Screen::MayRotateTo(LandscapeLeft) || Screen::MayRotateTo(LandscapeRight)) &&
        (Screen::MayRotateTo(Portrait) || Screen::MayRotateTo(PortraitUpsideDown));
    if (turns) OrientationMonitor::CheckAgent().SetEnabled(true);
    return turns;
}

void Rest() {
    if (const auto agent = OrientationMonitor::Instance()) agent->SetEnabled(false);
}

} // namespace

AgentEvent<> OrientationMonitor::OnOrientationChanged() {
    return {Static<State>().changed, &ListenIfScreenTurns, &Rest};
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    return Screen::Orientation() == LandscapeLeft || Screen::Orientation() == LandscapeRight;
}

void OrientationMonitor::Awake() {
    AgentObject::Awake();
    _landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
    if (_landscape == CheckLandscapeOrientation() || !Static<State>().changed) return;
    _landscape = !_landscape;
    Static<State>().changed.Invoke();
}

} // namespace Qor
