#pragma once

#include "qor/gui/click_handlers.h"
#include "qor/gui/ordered_views.h"

namespace Qor {

/// A modal panel that scales in and out over a blocker, a click on which closes it. Every panel
/// starts closed. Put the component on an object that stays active, above the two.
class DialoguePanel : public Component, public IOrderedView {
public:
    Ref<RectTransform> pannel;
    Ref<GameObject> blocker;
    float anim_duration = 0.2f; ///< Seconds of real time.
    /// Makes it an ordered view while it is open.
    bool contains_external_links = false;
    /// Whether a higher view closes it, or only hides it for as long as that view is there.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;
    CLASS_FIELDS(DialoguePanel, Component, pannel, blocker, anim_duration, contains_external_links,
                 disable_on_overlap_view, order_of_view);

    /// The state last asked for, which the animation may not have reached yet.
    bool isVisible() const { return _pannelVisible; }

    virtual void ShowPannel(bool param, bool use_tween);
    void TogglePannel() { ShowPannel(!_pannelVisible, true); }
    void OpenSettingsPannel() { TogglePannel(); }
    void ActivateView();
    void DeactivateView();

    void OnVisibilityChanged(bool visible) override;

    /// Raised whenever the panel and the blocker are switched on or off.
    Event<bool> OnVisibleChanged;

protected:
    void Awake() override;
    void Start() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick() { ShowPannel(false, true); }
    virtual void TweenAnimation(bool show, Action<> complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void OnBlockerPointerClick(const PointerEventData&);
    void SetScale(Vector3 scale) { pannel->GetTransform().SetLocalScale(scale); }

    bool _pannelVisible = false;
    Ref<PointerClickHandler> _blocker_handler;
    double _timeAllowBlocker = 0; ///< Unscaled time.
    Coroutine _showRoutine;
};

/// Deprecated: use `DialoguePanel`.
class SettingsPanel : public DialoguePanel {
public:
    CLASS_FIELDS(SettingsPanel, DialoguePanel);

    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

namespace Linker {
using Qor::DialoguePanel;
using Qor::SettingsPanel;
} // namespace Linker

} // namespace Qor
