/*
 * Builds the adverts section of the hidden menu, where adverts can be shown, moved and watched by
 * hand. OnCreateMenu makes one panel, and Build lays out its rows from the top down, then
 * subscribes to both the mediation service and AdsManager so that the text fields follow what
 * happens. While the panel is open the interstitial interval is held at zero; Close puts the saved
 * value back, so an opened panel must be closed before another is built. OnClosedMenu also has the
 * banner return to the scene's rules.
 */
#include "qor/ads/hidden_menu_ads_extension.h"

#include "qor/ads/ads_state.h"
#include "qor/core/debug.h"
#include "qor/core/delayed_call_handler.h"

namespace Qor::ADS {
namespace {

constexpr float bannerRoom = 0.17f; ///< Of the screen's height.
constexpr Color lightGrey{190 / 255.0f, 200 / 255.0f, 200 / 255.0f};
/// From a position at the top to the same place at the bottom.
constexpr int topToBottom = 3;

// Owns the one open panel, which OnCreateMenu fills and OnClosedMenu empties.
struct State {
    std::unique_ptr<HiddenMenuAdsExtension> instance;
};

// Relies on the order of AdPosition: the bottom positions must not come before BottomCenter.
bool IsBannerDown() {
    return AdsManager::GetAdPos() >= AdPosition::BottomCenter;
}

// Does no range check. Callers add topToBottom to a top position and subtract it from a bottom
// one, and anything else could give a value outside the enumeration.
AdPosition Shifted(AdPosition position, int steps) {
    return AdPosition{static_cast<int>(position) + steps};
}

Text& AddWhiteText(RectTransform& row) {
    Text& text = CanvasConstructor::AddText(row, Vector2(0), Vector2(1));
    text.SetColor(Colors::White);
    return text;
}

} // namespace

// The text widgets are null until AddScope has made them, so the setters skip a missing one.
void HiddenMenuAdsExtension::AdFormat::SetStatus(std::string_view status) const {
    if (adStatus) adStatus->SetText(status);
}

void HiddenMenuAdsExtension::AdFormat::SetReadiness(std::string_view readiness) const {
    if (adReadyInfo) adReadyInfo->SetText(readiness);
}

void HiddenMenuAdsExtension::AdFormat::SetNetwork(std::string_view network) const {
    if (!lastAdNetwork) return;
    lastAdNetwork->SetText(network.empty() ? fmt::format("Last {} information not found", type)
                                           : fmt::format("Last {}: {}", type, network));
}

void HiddenMenuAdsExtension::AdFormat::ShowStoredNetwork() const {
    SetNetwork(AdsManager::GetInfoLastActiveAd(type));
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& info) {
    const auto& mediation = IAdMediation::DefaultInstance();
    if (!mediation) return;
    const MediationSettings& settings = mediation->Settings();
    info += fmt::format(
        "Ads mediation: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}"
        "</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
        mediation->Version(), settings.audience, settings.interstitialInterval,
        settings.bannerRefreshInterval, settings.consent);
}

void HiddenMenuAdsExtension::AddDebugModeToggle(RectTransform& parent) {
    const auto& mediation = IAdMediation::DefaultInstance();
    if (!mediation) return;
    AddToggle(parent, "Debug Ads", mediation->Settings().debugMode, [](ChangeToggle&, bool on) {
        QorDebugExtensions::SetEnabled(QorDebug::ADS, on);
        IAdMediation::DefaultInstance()->Settings().debugMode = on;
    });
}

// Returns the height at which the next section of the menu can start, which is the given one if
// there is no mediation and nothing was added.
float HiddenMenuAdsExtension::OnCreateMenu(RectTransform& parent, float contentHeight) {
    const auto& mediation = IAdMediation::DefaultInstance();
    if (!mediation) return contentHeight;

    auto& instance = Static<State>().instance;
    if (instance) instance->Close(); // Or the lifted interval would be taken for the real one.
    instance = std::make_unique<HiddenMenuAdsExtension>(*mediation, parent);
    return instance->Build(contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    // Its status handlers go with it.
    const auto instance = std::move(Static<State>().instance);
    if (!instance) return;
    // The interval is put back before the interstitial time is reset.
    instance->Close();
    AdsManager::ResetLastInterstitialTime();
    // Show, hide and position buttons leave overrides on the banner lifecycle. This refresh drops
    // them and applies the active scene's rules again.
    DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, 1, true);
}

// The panel reports on manager 0, which may be null; the debugger buttons cover the other ids.
HiddenMenuAdsExtension::HiddenMenuAdsExtension(IAdMediation& mediation, RectTransform& content)
    : CanvasConstructor("Ads Manager", RectTransform::Of(*GameObject::Create("ads"))),
      _mediation(mediation),
      _contentRect(content),
      _adManager(mediation.Manager(0)) {}

float HiddenMenuAdsExtension::Build(float y) {
    LeaveRoomForBanner();
    AddText("- - - ADS - - -", *_contentRect, textLabelHeight, y).SetColor(Colors::White);
    y += textLabelHeight;
    // Each scope returns the y below itself, so the order of this list is the order on screen.
    for (const AdType kind : {AdType::Interstitial, AdType::Rewarded, AdType::Banner})
        y = AddScope(kind, y);
    AddServiceControls(AddHorizontal(*_contentRect, controlLineHeight, y));

    // With the interval at zero, interstitials can be tried one after another. The old value is
    // kept for Close.
    _interstiitalInterval = std::exchange(_mediation.Settings().interstitialInterval, 0);
    if (_adManager) {
        for (const AdType kind : {AdType::Interstitial, AdType::Rewarded})
            FollowService(FormatOf(kind), _adManager->Events(kind));
        // The service keeps a view for a size, so the size in use now decides whose events are
        // followed.
        if (IBannerView* view = _adManager->GetBannerView(AdsManager::GetAdSize()))
            FollowService(FormatOf(AdType::Banner), view->Events());
    }
    FollowAdsManager();
    return y + controlLineHeight;
}

// Takes one control row and one text line with a gap of 10, and the banner takes a second control
// row for its placement buttons. The returned y includes whichever were added.
float HiddenMenuAdsExtension::AddScope(AdType kind, float y) {
    AdFormat& format = FormatOf(kind);
    format.type = kind;
    RectTransform& row = AddHorizontal(*_contentRect, controlLineHeight, y);
    AddShowControl(kind, row);
    format.adReadyInfo = AddWhiteText(row);
    format.adStatus = AddWhiteText(row);
    y += controlLineHeight;

    if (kind == AdType::Banner) {
        AddPlacementControls(AddHorizontal(*_contentRect, controlLineHeight, y));
        y += controlLineHeight;
    }

    format.lastAdNetwork = AddInputField(*_contentRect);
    format.lastAdNetwork->GetComponent<Image>()->SetColor(lightGrey);
    RectTransform& field = format.lastAdNetwork->GetRectTransform();
    // Stretches the field across the full width and hangs it from the top edge. Height y is
    // counted downwards while the anchored position grows upwards, hence the minus sign below.
    field.SetAnchors({0, 1}, {1, 1});
    field.SetPivot({0.5f, 1});
    field.SetSizeDelta({0, textLabelHeight});
    field.SetAnchoredPosition({0, -y});

    // The full-screen kinds ask the manager directly, because IsAdReady also says yes to a free
    // reward when no advert is loaded.
    const bool ready = kind == AdType::Banner ? AdsManager::IsAdReady(kind)
                                              : _adManager && _adManager->IsReady(kind);
    if (ready) format.SetReadiness("Ready");
    format.ShowStoredNetwork();
    return y + textLabelHeight + 10;
}

void HiddenMenuAdsExtension::AddShowControl(AdType kind, RectTransform& row) {
    if (kind == AdType::Interstitial) {
        AddButton(row, "Interstitial", {this, &HiddenMenuAdsExtension::ShowInterstitial});
    } else if (kind == AdType::Rewarded) {
        AddButton(row, "Rewarded", {this, &HiddenMenuAdsExtension::ShowRewarded});
    } else {
        AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](ChangeToggle&, bool on) {
            // A toggle that merely catches up with the banner's present state must not store an
            // override.
            if (on == AdsManager::GetBannerVisible()) return;
            on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
        });
    }
}

void HiddenMenuAdsExtension::AddPlacementControls(RectTransform& row) {
    const auto onSide = [this](ChangeToggle&, bool bottom) { OnBannerSideChanged(bottom); };
    _bannerDownToggle = AddToggle(row, "Ad Bot|Top", IsBannerDown(), {this, onSide}).toggle;

    const auto addButton = [&](std::string_view label, AdPosition atTop) {
        // The button gives the column and the toggle gives the edge, read at the moment of the
        // press. With the toggle on, "Ad Right" asks for TopRight plus 3; with it off, for
        // TopRight itself.
        const auto place = [this, atTop] {
            AdsManager::SetBannerPosition(
                Shifted(atTop, _bannerDownToggle->IsOn() ? topToBottom : 0));
        };
        AddButton(row, label, {this, place});
    };
    addButton("Ad Left", AdPosition::TopLeft);
    addButton("Ad Center", AdPosition::TopCenter);
    addButton("Ad Right", AdPosition::TopRight);
}

void HiddenMenuAdsExtension::AddServiceControls(RectTransform& row) {
    for (int index = 0; index < _mediation.ManagerIdCount(); ++index) {
        // The index is copied into the handler, as the loop variable is gone by the time of a
        // press. The manager is looked up then too, and a null one is passed over.
        const auto open = [this, index] {
            if (IMediationManager* manager = _mediation.Manager(index)) manager->OpenDebugger();
        };
        AddButton(row, fmt::format("Open Debugger {}", index), {this, open});
    }
    AddButton(row, "ValidateAd", {this, [this] { _mediation.ValidateIntegration(); }});
}

// The handlers keep a reference to the format, so it must live as long as the subscriptions do.
void HiddenMenuAdsExtension::FollowService(AdFormat& format, AdEvents& events) {
    const auto onFailedToLoad = [&](const std::string& e) { format.SetReadiness("Failed: " + e); };
    const auto onFailedToShow = [&](const std::string& e) {
        format.SetStatus("Show failed: " + e);
    };
    const auto onBanner = [&](const AdImpression& impression) {
        format.SetStatus("Visible");
        format.SetNetwork(NetworkText(impression));
    };

    events.onLoaded += {this, [&] { format.SetReadiness("Ready"); }};
    events.onFailedToLoad += {this, onFailedToLoad};
    // A banner is followed by its loading and its impressions alone. Its shown and hidden states
    // come from AdsManager instead.
    if (format.type == AdType::Banner) return events.onImpression += {this, onBanner};
    events.onFailedToShow += {this, onFailedToShow};
    events.onClicked += {this, [&] { format.SetStatus("Clicked"); }};
}

// The events of AdsManager drive the status text. A completion sets completeCalled, and the
// closing that follows reads and resets it: shown, completed, closed ends in "Reward received",
// while shown, closed ends in "Reward failed". The reset keeps one advert's reward from counting
// for the next.
void HiddenMenuAdsExtension::FollowAdsManager() {
    const auto status = [this](AdType kind, bool completed) {
        // Both the format's address and the flag are fixed here, since the action outlives this
        // call.
        const auto set = [&format = FormatOf(kind), completed] {
            format.SetStatus(completed ? "Completed" : "Visible");
            format.completeCalled = completed;
        };
        return Action<>(this, set);
    };
    const auto onRewardedClosed = [&format = FormatOf(AdType::Rewarded)] {
        const bool completed = std::exchange(format.completeCalled, false);
        format.SetStatus(completed ? "Reward received" : "Reward failed");
    };

    AdsManager::OnBannerShown() += status(AdType::Banner, false);
    // For a banner, being hidden is reported as "Completed".
    AdsManager::OnBannerHidden() += status(AdType::Banner, true);
    AdsManager::OnInterstitialShown() += status(AdType::Interstitial, false);
    AdsManager::OnInterstitialClosed() += status(AdType::Interstitial, true);
    AdsManager::OnRewardedShown() += status(AdType::Rewarded, false);
    AdsManager::OnRewardedComplete() += status(AdType::Rewarded, true);
    AdsManager::OnRewardedClosed() += {this, onRewardedClosed};
}

void HiddenMenuAdsExtension::Close() {
    _mediation.Settings().interstitialInterval = _interstiitalInterval;
    if (baseTran) Destroy(baseTran->ParentRect()->GetGameObject());
}

// Shrinks the menu's view so that the banner does not cover it. With the banner at the bottom the
// view spans 0.17 to 1 of the height, with it at the top 0 to 0.83, so its height stays the same.
void HiddenMenuAdsExtension::LeaveRoomForBanner() const {
    RectTransform* view = _contentRect->ParentRect();
    if (!view) return;
    const float bottom = IsBannerDown() ? bannerRoom : 0;
    view->SetAnchors({view->AnchorMin().x, bottom}, {view->AnchorMax().x, bottom + 1 - bannerRoom});
}

void HiddenMenuAdsExtension::OnBannerSideChanged(bool bottom) const {
    // Past this test the banner is known to be on the opposite side, so the shift of 3 stays
    // within the enumeration.
    if (bottom == IsBannerDown()) return;
    AdsManager::SetBannerPosition(
        Shifted(AdsManager::GetAdPos(), bottom ? topToBottom : -topToBottom));
    // Comes after the move, as it reads the banner's position afresh.
    LeaveRoomForBanner();
}

void HiddenMenuAdsExtension::ShowInterstitial() {
    SetPanelActive(false);
    // Subscribed before the show, because a failure may be reported from inside it. An advert that
    // is not ready still brings a closing on the next frame, so the panel comes back.
    AdsManager::OnInterstitialClosed() += {this, &HiddenMenuAdsExtension::OnInterstitialOver};
    AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::OnInterstitialOver() {
    SetPanelActive(true);
    // Subscribed anew by each press, so it is taken off after one closing; otherwise interstitials
    // shown from elsewhere would bring the panel back too.
    AdsManager::OnInterstitialClosed() -= {this, &HiddenMenuAdsExtension::OnInterstitialOver};
    FormatOf(AdType::Interstitial).ShowStoredNetwork();
}

void HiddenMenuAdsExtension::ShowRewarded() {
    SetPanelActive(false);
    // Success and failure both lead to ReportRewarded, which brings the panel back. That includes
    // the case of no advert being ready, which ends in the failure handler.
    AdsManager::ShowRewardedAd({this, [this] { ReportRewarded("Success"); }},
                               {this, [this] { ReportRewarded("Fail"); }});
}

void HiddenMenuAdsExtension::ReportRewarded(std::string_view report) {
    SetPanelActive(true);
    // The report word keeps the text from being empty, so SetNetwork does not fall back to its
    // "not found" wording even when no network is stored.
    FormatOf(AdType::Rewarded)
        .SetNetwork(
            fmt::format("{} {}", report, AdsManager::GetInfoLastActiveAd(AdType::Rewarded)));
}

void HiddenMenuAdsExtension::SetPanelActive(bool active) const {
    if (baseObject) baseObject->SetActive(active);
}

} // namespace Qor::ADS
