/*
 * Answers clicks by opening a web page or changing the pause state. OpenPolicyURL reads its
 * address from the settings at each call, while OpenURL copies its default once, on construction.
 */
#include "qor/gui/buttons.h"

#include "engine/device/application.h"
#include "qor/core/pause_manager.h"
#include "qor/core/settings.h"

namespace Qor {

std::string OpenPolicyURL::GetURL() const {
    const QorSettingsData& settings = QorSettings::settings();
    // Any platform other than iOS gets the Android addresses.
    if (Application::Platform() == Platform::iOS) {
        return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    }
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Click(const PointerEventData&) {
    Application::OpenURL(GetURL());
}

void OpenPolicyURL::Start() {
    if (GetURL().empty()) GetGameObject().SetActive(false);
}

OpenURL::OpenURL() : URL(QorSettings::settings().maker_home_url) {}

void OpenURL::Click(const PointerEventData&) {
    // An empty override counts as none, so iOS then opens URL like the rest.
    const bool overridden = !overrideForIOS.empty() && Application::Platform() == Platform::iOS;
    Application::OpenURL(overridden ? overrideForIOS : URL);
}

void PauseButton::OnButtonClick() {
    PauseManager::SetPause(pause);
}

void PauseToggleButton::OnButtonClick() {
    PauseManager::TogglePause();
}

} // namespace Qor
