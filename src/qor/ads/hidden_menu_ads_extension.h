#pragma once

#include <array>

#include "qor/gui/canvas_constructor.h"
#include "sdk/adverts.h"

namespace Qor::ADS {

/// The developer menu's advert tools. An instance is the block of the open menu, and lifts the
/// interval between interstitials for as long as that is open.
class HiddenMenuAdsExtension final : public Object, public CanvasConstructor {
public:
    static void AddAdsInfo(std::string& info);
    static void AddDebugModeToggle(RectTransform& parent);
    static float OnCreateMenu(RectTransform& parent, float contentHeight);
    static void OnClosedMenu();

    HiddenMenuAdsExtension(IAdMediation& mediation, RectTransform& content);

private:
    static constexpr float textLabelHeight = 32;
    static constexpr float controlLineHeight = 75;

    /// The controls of one advert kind. They may be gone before the block is.
    struct AdFormat {
        AdType type = AdType::None;
        bool completeCalled = false;
        Ref<Text> adStatus;
        Ref<InputField> lastAdNetwork;
        Ref<Text> adReadyInfo;

        void SetStatus(std::string_view status) const;
        void SetReadiness(std::string_view readiness) const;
        void SetNetwork(std::string_view network) const;
        void ShowStoredNetwork() const;
    };

    float Build(float y);
    float AddScope(AdType kind, float y);
    void AddShowControl(AdType kind, RectTransform& row);
    void AddPlacementControls(RectTransform& row);
    void AddServiceControls(RectTransform& row);
    void FollowService(AdFormat& format, AdEvents& events);
    void FollowAdsManager();
    void Close();

    void LeaveRoomForBanner() const;
    void OnBannerSideChanged(bool bottom) const;
    void ShowInterstitial();
    void OnInterstitialOver();
    void ShowRewarded();
    void ReportRewarded(std::string_view report);
    void SetPanelActive(bool active) const;

    AdFormat& FormatOf(AdType kind) { return _adFormats.at(static_cast<size_t>(kind)); }

    IAdMediation& _mediation;
    Ref<RectTransform> _contentRect;
    IMediationManager* _adManager; ///< Null when the adverts have not started.
    Ref<Toggle> _bannerDownToggle;
    std::array<AdFormat, 3> _adFormats;
    int _interstiitalInterval = 0;
};

} // namespace Qor::ADS
