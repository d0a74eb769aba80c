#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/toggle.h"
#include "qor/core/agent_object.h"
#include "qor/gui/ordered_views.h"

namespace Qor {

/// A modal dialog, made anew from the template "WarningPanel" for each message. Its elements are
/// hidden until a call asks for them:
///
///     WarningPanel::Show("Really?").OnAccept({this, &Shop::Buy}).OnCancel(nullptr);
///
/// The agent is the dialog shown last. Without the template that is a stand-by dialog with no
/// elements, on which every call is harmless. Keep a `Ref` to a dialog that is needed later.
class WarningPanel : public AgentObject<WarningPanel>,
                     public IOrderedView,
                     public IPointerClickHandler {
public:
    CLASS_FIELDS(WarningPanel, Component, _animator, _panel, _tigle_text, _warning_text, _toggle,
                 _toggle_text, _image, _process_indicator, _accept_button, _cancel_button);

    static bool IsShown() { return static_cast<bool>(agent()); }
    /// A dialog above the fade layer is never an ordered view.
    static WarningPanel& Show(bool layer_above_fade = false, bool isOrderedView = false);
    static WarningPanel& Show(std::string_view message, bool layer_above_fade = false,
                              bool isOrderedView = false);
    /// Keeps a literal from being taken for a flag.
    static WarningPanel& Show(const char* message, bool layer_above_fade = false,
                              bool isOrderedView = false) {
        return Show(std::string_view(message), layer_above_fade, isOrderedView);
    }
    /// Closes the current dialog.
    static void Hide();

    static WarningPanel& ShowPleaseWait(bool layer_above_fade = false, bool externalLink = false);
    static WarningPanel& ShowNoConnection(bool layer_above_fade = false,
                                          bool isOrderedView = false);
    /// Answers the current dialog unchanged when there is one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = false,
                                             bool isOrderedView = false);
    static WarningPanel& ShowUpdateApplication();

    WarningPanel& SetTitle(std::string_view title);
    WarningPanel& SetMessage(std::string_view message);
    /// An empty message hides the option. `on_toggle` is not called for the default.
    WarningPanel& SetToggle(std::string_view toggle_message, Action<bool> on_toggle,
                            bool def_value = false);
    bool TryGetToggleValue(bool& value) const;
    /// A click on the picture counts as one on the accept button.
    WarningPanel& SetImage(Ref<Sprite> picture, bool isBlinking = false);

    /// Each of these adds to what a click does.
    WarningPanel& OnAccept(Action<> on_accept, bool close_on_accept = true);
    WarningPanel& OnCancel(Action<> on_cancel, bool cloase_on_cancel = true);
    WarningPanel& OnFadeClick(Action<> on_fade_click, bool close_on_click = true);

    WarningPanel& SetEndlessProgress(bool with_rotation);
    /// From 0 to 1.
    WarningPanel& SetProgress(float percent);
    WarningPanel& HideProgressIndicator();

    /// Closes the dialog after that many seconds of real time. A delay of -10 or less calls off
    /// the close that is waiting.
    WarningPanel& HideMessage(float delay);
    /// Closes it now. It is destroyed half a second later, once it has animated out.
    void HideMessage();

    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const PointerEventData&) override { _click_on_fade(); }

private:
    void Update() override;

    Action<> CloseAction();
    void AddHandler(Event<>& event, Action<> handler, bool closes);
    void PlaceBelowFade();
    void Trigger(std::string_view name);
    void Remove();
    void OnAcceptUpdate();
    void OnImageClick(const PointerEventData&);
    void StartBlinking();
    void StopEndlessProgress();
    Routine EndlessIndicatorAction();

    Ref<Animator> _animator; ///< Is sent "Show" and "Hide".
    Ref<RectTransform> _panel;
    Ref<Text> _tigle_text;
    Ref<Text> _warning_text;
    Ref<Toggle> _toggle;
    Ref<Text> _toggle_text;
    Ref<Image> _image;
    Ref<Image> _process_indicator;
    Ref<Button> _accept_button;
    Ref<Button> _cancel_button;

    Event<> _click_on_fade;
    bool _standBy = false;
    bool _belowFade = false;
    bool _endless_process_enabled = false;
    std::optional<float> _close_delay;
    bool _disposed = false;
};

namespace Linker {
using Qor::WarningPanel;
}

} // namespace Qor
