/*
 * Shows the plug while the network is unreachable, checking once on enabling and then every
 * second.
 */
#include "qor/gui/no_internet_plug.h"

#include "engine/device/application.h"
#include "engine/ui/event_system.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/settings.h"

namespace Qor::Utility {

namespace {

bool IsOffline() {
    return Application::InternetReachability() == NetworkReachability::NotReachable;
}

} // namespace

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(IsOffline());
}

void NoInternetPlug::OnPointerDown(const PointerEventData&) {
    const Ref<EventSystem> events = EventSystem::Current();
    // _action is set only when the checks are started, so a plug that the settings leave idle does
    // not take the selection.
    if (_action && IsOffline() && events) events->SetSelectedGameObject(GetGameObject());
}

void NoInternetPlug::OnEnable() {
    // Returning here leaves the plug object in whatever state it had.
    if (forAssetBundlesOnly && !QorSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    _action = DelayedCallHandler::InvokeRepeating(this, {this, &NoInternetPlug::Refresh}, 1);
}

} // namespace Qor::Utility
