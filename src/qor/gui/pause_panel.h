#pragma once

#include <optional>

#include "engine/input/key.h"
#include "qor/gui/dialogue_panel.h"

namespace Qor {

/// A panel that is open while the game is paused, and keeps the screen awake meanwhile.
class PausePanel : public DialoguePanel {
public:
    bool show_on_esc = true; ///< Whether the back key toggles the pause.
    /// When false, the game stays paused after a visit to the background.
    bool ignore_application_pause = true;
    CLASS_FIELDS(PausePanel, DialoguePanel, show_on_esc, ignore_application_pause);

    void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
    void ShowPannel(bool param, bool use_tween) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnBlockerClick() override;

private:
    void OnPause(bool pause);
    void OnKey(Key key);
    void KeepScreenAwake(bool awake);

    std::optional<int> _defaultSleepTimeout;
};

namespace Linker {
using Qor::PausePanel;
}

} // namespace Qor
