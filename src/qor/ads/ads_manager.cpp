/*
 * Starts the mediation service and connects it to the interop layer, the preferences and the
 * banner. AwakeManager leads to CreateManager, which builds the main manager from a prepared
 * preset, subscribes to its events and may build a second one for interstitials. The shared state
 * sits in AdsState: while its current is null, handlers for initialization wait in a list that the
 * build takes over. A failed build leaves current null and returns before anything is subscribed.
 */
#include "qor/ads/ads_manager.h"

#include "engine/core/format.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/ads/ads_log.h"
#include "qor/ads/ads_state.h"
#include "qor/ads/banner_lifecycle.h"
#include "qor/core/awake_static.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/settings.h"

namespace Qor::ADS {
namespace {

constexpr float startDelay = 5;

// The conversions below read this table in both directions, so a kind missing here would be
// dropped by both.
constexpr std::pair<AdType, AdTypeFlags> kindFlags[] = {
    {AdType::Banner, AdTypeFlags::Small},
    {AdType::Interstitial, AdTypeFlags::Interstitial},
    {AdType::Rewarded, AdTypeFlags::Rewarded},
    {AdType::AppOpen, AdTypeFlags::AppOpen}};

AdTypeFlags FlagsOf(const std::set<AdType>& kinds) {
    AdTypeFlags flags = AdTypeFlags::None;
    for (const auto& [kind, flag] : kindFlags) {
        if (kinds.contains(kind)) flags = flags | flag;
    }
    return flags;
}

std::set<AdType> KindsOf(AdTypeFlags flags) {
    std::set<AdType> kinds;
    for (const auto& [kind, flag] : kindFlags) {
        if (HasFlag(flags, flag)) kinds.insert(kind);
    }
    return kinds;
}

std::string NamesOf(AdTypeFlags flags) {
    if (flags == AdTypeFlags::None || flags == AdTypeFlags::Everything) return EnumName(flags);
    std::vector<AdTypeFlags> each;
    for (const auto& [kind, flag] : kindFlags) {
        if (HasFlag(flags, flag)) each.push_back(flag);
    }
    return fmt::format("{}", fmt::join(each, ", "));
}

IAdMediation& Mediation() {
    return IAdMediation::Require();
}

// Saving and GetInfoLastActiveAd share this key, so a changed form would lose what earlier runs
// stored.
std::string LastNetworkKey(AdType kind) {
    return fmt::format("{}{}", AdsManager::lastNetworkPrefs, kind);
}

void CallbackSaveImpression(const AdImpression& meta) {
    PlayerPrefs::SetString(LastNetworkKey(meta.type), NetworkText(meta));
}

// Subscribed only once current is set, so it is used here without a check. The manager is updated
// before the event, so that listeners find it already switched.
void CallEnabledAdsChanged(AdTypeFlags flags) {
    AdsLog.Log("Call Enabled Ads Changed to {}", NamesOf(flags));
    for (const AdType kind : {AdType::Banner, AdType::Interstitial, AdType::Rewarded})
        AdsState::Get().current->SetEnabled(kind, KindsOf(flags).contains(kind));
    AdsManager::OnAdsEnabled().Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
    AdsLog.Log("Call Mute Sounds Changed to {}", Format::Bool(mute));
    Mediation().Settings().muteSounds = mute;
}

/// Sets the service up, and settles the banner's size and the enabled kinds on the way.
MediationBuilder PrepareMainManager() {
    const QorSettingsData& settings = QorSettings::settings();
    if (settings.interstitial_ad_startup_delay) Mediation().RestartInterstitialInterval();
    Mediation().Settings().allowInterstitialsWhenVideoPaysLess = true;

    AdsState& state = AdsState::Get();
    MediationBuilder builder = Mediation().Preset();
    // The size is taken out of the builder, because CreateBannerView asks for the banner later. A
    // size already in the state wins over the preset's, and Banner is the last resort.
    const BannerSize presetSize = std::exchange(builder.bannerSize, BannerSize::None);
    if (state.bannerSize == BannerSize::None) state.bannerSize = presetSize;
    if (state.bannerSize == BannerSize::None) state.bannerSize = BannerSize::Banner;

    const AdTypeFlags supported = FlagsOf(builder.kinds);
    // Only kinds in both sets stay: with Small and Interstitial supported and Interstitial and
    // Rewarded allowed, Interstitial is left.
    builder.kinds =
        KindsOf(AdsInterop::InitAndGetAd(supported, settings.keep_ad_after_purchase) & supported);
    builder.extras[MediationBuilder::facebookDataProcessing] = "LDU";
    builder.extras[MediationBuilder::facebookAdvertiserTracking] =
        Mediation().Settings().consent == AdConsent::Denied ? "0" : "1";
    // The callback holds a copy, so CreateManager can clear the list after the build.
    builder.onInitialized = [listeners = state.pendingListeners] {
        for (const Action<>& listener : listeners) Guard(listener);
    };
    return builder;
}

void CreateBannerView() {
    AdsState& state = AdsState::Get();
    state.bannerView = state.current->GetBannerView(state.bannerSize);
    if (!state.bannerView) return;

    state.bannerView->Events().onImpression += [](const AdImpression& meta) {
        AdsLog.Log("Callback Banner Ad Shown");
        CallbackSaveImpression(meta);
    };
    state.bannerView->Events().onFailedToLoad += [](const std::string& error) {
        AdsLog.Log("Callback Banner Ad Failed to Show with error: {}", error);
    };
}

} // namespace

// Network "net" with creative "42" gives "net(42)".
std::string NetworkText(const AdImpression& impression) {
    if (impression.creativeId.empty()) return impression.network;
    return fmt::format("{}({})", impression.network, impression.creativeId);
}

// Before the start the handler waits in the list. Afterwards the preset is built again with the
// handler as its onInitialized.
void AdsManager::MediationInitializedEvent::operator+=(Action<> handler) const {
    if (!AdsState::Get().current) return AdsState::Get().pendingListeners.push_back(handler);
    MediationBuilder builder = Mediation().Preset();
    builder.onInitialized = std::move(handler);
    Mediation().Build(std::move(builder));
}

// Takes out only a handler that still waits in the list.
void AdsManager::MediationInitializedEvent::operator-=(const Action<>& handler) const {
    std::erase(AdsState::Get().pendingListeners, handler);
}

void AdsManager::AwakeManager() {
    AwakeStatic::Done(typeid(AdsManager));
    if (const auto& mediation = IAdMediation::DefaultInstance())
        QorDebugExtensions::SetEnabled(QorDebug::ADS, mediation->Settings().debugMode);

    // The editor starts at once, other platforms after startDelay.
    if (Application::IsEditor()) return CreateManager();
    DelayedCallHandler::DelayedCallScaled(&CreateManager, startDelay, true);
}

void AdsManager::CreateManager() {
    AdsState& state = AdsState::Get();
    // CreateManager is public, so it may run before the delayed call, which then ends here and
    // subscribes nothing twice.
    if (state.current) return;

    // Declared outside the try, and not moved into Build, because its kinds are read at the end.
    MediationBuilder builder;
    try {
        builder = PrepareMainManager();
        state.current = &Mediation().Build(builder);
    } catch (const NotSupportedError& error) {
        return AdsLog.Error("{}", error.what());
    } catch (const std::exception& error) {
        return QorDebugExtensions::Exception(QorDebug::ADS, "Initialization", error);
    }
    state.pendingListeners.clear();

    AdsInterop::OnEnabledAdsChanged() += &CallEnabledAdsChanged;
    AdsInterop::OnMuteSoundsChanged() += &CallMuteSoundsChanged;
    CreateBannerView();
    state.current->Events(AdType::Interstitial).onImpression += &CallbackSaveImpression;
    state.current->Events(AdType::Rewarded).onImpression += &CallbackSaveImpression;
    FollowInterstitials(*state.current);
    FollowRewarded(*state.current);

    // Adverts on return to the app are switched on only for other audiences.
    if (Mediation().Settings().audience == AdAudience::Children) {
        AdsInterop::SetChildrenAudience(true);
    } else {
        state.current->SetAdsOnReturnToApp(true);
    }
    if (state.bannerLifecycle) state.bannerLifecycle->RestoreImpression();

    // Index 1 is the second manager, so at least two ids are needed. It is built for interstitials
    // alone.
    if (builder.kinds.contains(AdType::Interstitial) && Mediation().ManagerIdCount() >= 2) {
        state.promo = &Mediation().Build({.kinds = {AdType::Interstitial}, .managerIndex = 1});
        FollowInterstitials(*state.promo);
    }
}

SafeEvent<Action<AdTypeFlags>>& AdsManager::OnEnabledAdsChanged() {
    return AdsInterop::OnEnabledAdsChanged();
}

SafeEvent<Action<bool>>& AdsManager::OnAdsEnabled() {
    return AdsState::Get().adsEnabledEvent;
}

// Also false before the start or after a failed one, when current is null.
bool AdsManager::IsAdsProcessing(AdType kind) {
    return AdsState::Get().current && AdsState::Get().current->IsEnabled(kind);
}

std::string AdsManager::GetInfoLastActiveAd(AdType kind) {
    return PlayerPrefs::GetString(LastNetworkKey(kind));
}

void AdsManager::ResetLastInterstitialTime() {
    // Does nothing without a service.
    if (const auto& mediation = IAdMediation::DefaultInstance())
        mediation->RestartInterstitialInterval();
}

} // namespace Qor::ADS
