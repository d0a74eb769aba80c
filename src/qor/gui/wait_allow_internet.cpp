/*
 * Polls the network once per MoveNext until a permitted connection appears or the caller's
 * predicate calls the wait off. Meanwhile it can show one of two dialogs: a plain waiting message,
 * or on mobile data a WiFi-only question whose answer changes the static setting that the next
 * poll reads. Run drives the polling frame by frame.
 */
#include "qor/gui/wait_allow_internet.h"

#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "qor/localization/languages.h"

namespace Qor {

namespace {

struct State {
    bool isUseWiFiOnly = false;
};

std::string InLanguage(const char* russian, const char* other) {
    return Languages::GetLanguage() == Language::Russian ? russian : other;
}

bool Refuses(const WaitAllowInternet::Predicate& predicate) {
    // An empty predicate has no say, so it does not refuse.
    return predicate && !predicate();
}

} // namespace

WaitAllowInternet::WaitAllowInternet(Predicate IsStillWaitReachable, Predicate isDisplayDialog)
    : _isStillWaitReachable(std::move(IsStillWaitReachable)),
      _isDisplayDialog(std::move(isDisplayDialog)) {}

bool WaitAllowInternet::isUseWiFiOnly() {
    return Static<State>().isUseWiFiOnly;
}

void WaitAllowInternet::SetUseWiFiOnly(bool only) {
    Static<State>().isUseWiFiOnly = only;
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return InLanguage("Ожидание сетевого подключения", "Waiting for network connection");
}

bool WaitAllowInternet::MoveNext() {
    const NetworkReachability reachability = Application::InternetReachability();
    const bool onMobileData = reachability == NetworkReachability::MobileData;
    const bool allowed =
        reachability == NetworkReachability::LocalNetwork || (onMobileData && !isUseWiFiOnly());
    if (allowed || Refuses(_isStillWaitReachable)) {
        HideDialog();
        return false;
    }

    // The first call has no earlier reading and counts as a change, so a dialog appears on the
    // second call at the earliest. A later change closes the old dialog, whose text may no longer
    // fit.
    const bool changed = std::exchange(_currentReachability, reachability) != reachability;
    if (changed || Refuses(_isDisplayDialog)) {
        HideDialog();
    } else if (!std::exchange(_dialogVisible, true)) {
        _panel = onMobileData ? ShowWiFiDialog()
                              : WarningPanel::Show(LangTextWaitNetworcConnection(), true, true)
                                    .SetEndlessProgress(true);
    }
    return true;
}

// Taking the wait by value keeps it in the coroutine, so a temporary such as the one in
// WaitAllowLoading may end.
Routine WaitAllowInternet::Run(WaitAllowInternet wait) {
    while (wait.MoveNext()) co_yield NextFrame();
}

WarningPanel& WaitAllowInternet::ShowWiFiDialog() {
    const std::string message =
        InLanguage("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only");
    WarningPanel& panel = WarningPanel::Show(message, true, true);
    // The dialog is opened while WiFi-only is set. Accepting with the toggle off, or cancelling,
    // clears the setting, so the next poll on mobile data ends the wait; accepting with it on
    // leaves the wait running.
    const auto accept = [&panel] {
        if (bool only = true; panel.TryGetToggleValue(only)) SetUseWiFiOnly(only);
    };
    return panel.SetToggle(InLanguage("Использовать WiFi сеть", "Using WiFi only"), nullptr, true)
        .OnAccept({&panel, accept})
        .OnCancel([] { SetUseWiFiOnly(false); });
}

void WaitAllowInternet::HideDialog() {
    if (const auto panel = std::exchange(_panel, nullptr)) panel->HideMessage();
    _dialogVisible = false;
}

} // namespace Qor
