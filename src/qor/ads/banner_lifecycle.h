#pragma once

#include <limits>
#include <optional>
#include <string>

#include "qor/gui/ordered_views.h"
#include "qor/scenes/service_fade.h"
#include "sdk/adverts.h"

namespace Qor::ADS {

/// Decides whether the banner shows, and where: by scene, unless a call has overridden that since
/// the screen last faded, and never during a fade or under another ordered view.
class BaseBannerLifecycle : public Object, public IFadeCallbackReceiver, public IOrderedView {
public:
    /// Makes a lifecycle the current one. It carries on from the state of the one before.
    static void TakeOver(const std::shared_ptr<BaseBannerLifecycle>& next);

    void Show();
    void Hide();
    void SetPositionInternal(AdPosition position);
    void OverrideSettings(std::optional<bool> visible, AdPosition position);
    void RefreshForCurrentScene();
    /// Applies the overrides and the active scene's rules.
    void RestoreImpression();

    bool IsVisible() const { return _visibleNow; }
    bool IsVisible(const std::string& onScene) const;
    AdPosition GetPosition(const std::string& onScene) const;

    /// Lifecycles of one class are alike.
    bool Equals(const Object& other) const { return typeid(*this) == typeid(other); }
    size_t GetHashCode() const { return typeid(*this).hash_code(); }

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    virtual bool IsVisibleOnScene(const std::string& /*scene_name*/) const { return true; }
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual AdPosition GetPositionOnScene(const std::string& /*scene_name*/) const {
        return AdPosition::BottomCenter;
    }
    /// `Undefined` hides the banner during fades.
    virtual AdPosition GetPositionOnScreenFade() const { return AdPosition::Undefined; }
    virtual void OnPositionChanged(AdPosition) {}

private:
    enum Visibility : std::uint8_t { stateNotDefined, stateVisible, stateGone };

    void DropOverrides();
    void ShowInternal();
    void HideInternal();
    void SetPositionNative(AdPosition position);
    bool IsAllowedToShow() const;

    Visibility _visibleByAPI = stateNotDefined;
    AdPosition _positionByAPI = AdPosition::Undefined;
    bool _visibleNow = false;    ///< It has switched the view on.
    bool _shouldVisible = false; ///< It wants the banner, whatever lies above.
    bool _screenIsFaded = false;
};

/// The framework's own rules: at the bottom of every scene but the first.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

} // namespace Qor::ADS
