#pragma once

#include <string>

#include "qor/gui/click_handlers.h"

namespace Qor {

/// Opens the privacy policy or the terms of use; hides its object when there is no such page.
class OpenPolicyURL : public PointerClickBase {
public:
    bool openTermsOfUse = false;
    CLASS_FIELDS(OpenPolicyURL, PointerClickBase, openTermsOfUse);

    std::string GetURL() const;
    void Click(const PointerEventData&) override;

private:
    void Start() override;
};

/// Opens an address, by default the maker's home page.
class OpenURL : public PointerClickBase {
public:
    OpenURL();

    std::string URL;
    std::string overrideForIOS;
    CLASS_FIELDS(OpenURL, PointerClickBase, URL, overrideForIOS);

    void Click(const PointerEventData&) override;
};

/// Pauses the game, or resumes it.
class PauseButton : public ButtonClickHandler {
public:
    bool pause = false;
    CLASS_FIELDS(PauseButton, ButtonClickHandler, pause);

private:
    void OnButtonClick() override;
};

/// Turns the pause by hand on or off.
class PauseToggleButton : public ButtonClickHandler {
public:
    CLASS_FIELDS(PauseToggleButton, ButtonClickHandler);

private:
    void OnButtonClick() override;
};

/// Deprecated: it only hides its object.
class UpdateAppButton : public Component {
public:
    CLASS_FIELDS(UpdateAppButton, Component);

private:
    void Awake() override { GetGameObject().SetActive(false); }
};

} // namespace Qor
