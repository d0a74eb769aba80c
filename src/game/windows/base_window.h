#pragma once

#include "engine/core/fields.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/offers/send_analytics_service.h"
#include "game/windows/ui_id.h"

namespace Game::Scripts::UI::Window {

/// The root component of every window, HUD strip and overlay. It fades in and out on unscaled
/// time. Show and hide windows through `IWindowService`, which also looks after the banner.
class BaseWindow : public Component {
public:
    CLASS_FIELDS(BaseWindow, Component, uiId, groupType, _fadeDuration, SendAnalytics,
                 _panelSounds);

    void Construct(ISendAnalyticsService& sendAnalyticsService);

    Window::UIId UIId() const { return uiId; }
    WindowGroupType GroupType() const { return groupType; }
    /// False from the moment of `Hide`, while the window is still fading out.
    bool IsVisible() const { return _isVisible; }

    /// Neither does anything before the window has woken.
    virtual void Show();
    virtual void Hide();

protected:
    BaseWindow() = default;

    void Awake() override;
    void OnDestroy() override;

    Window::UIId uiId{};
    WindowGroupType groupType{};
    bool SendAnalytics = false; ///< Reports each opening.

private:
    Tween FadeTo(float alpha);
    void SetTakesInput(bool takesInput);

    float _fadeDuration = 0.3f;
    /// Off for a strip that comes and goes with a window, which makes the sound for both.
    bool _panelSounds = true;
    Ref<CanvasGroup> _canvasGroup;
    Tween _fadeTween;
    bool _isVisible = false;
    Ref<ISendAnalyticsService> _sendAnalyticsService;
};

} // namespace Game::Scripts::UI::Window
