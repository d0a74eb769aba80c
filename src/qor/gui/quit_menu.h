#pragma once

#include <string>

#include "engine/input/key.h"
#include "qor/gui/warning_panel.h"

namespace Qor {

/// Asks whether to quit when the back key is pressed.
class QuitMenu : public Component {
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    CLASS_FIELDS(QuitMenu, Component, localizationKey, defaultMessage);

    /// Opens the dialog, or closes it while it exists.
    void ShowQuitDialogue();
    void ShowQuitDialogue(Key key);
    void HideDialogue();
    bool IsShown() const { return static_cast<bool>(_panel); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Action<Key> KeyHandler();

    Ref<WarningPanel> _panel;
};

namespace Linker {
using Qor::QuitMenu;
}

} // namespace Qor
