/*
 * Runs an interstitial slot, a rewarded slot and one banner for each size asked for. `SetEnabled`
 * keeps the set of enabled types and passes it on to the slots and banners. `Show` only queues a
 * type; the next `Update` opens it, before the slots count down. `Open` uses up the loaded advert
 * and connects the placeholder's events to those of the slot, and the placeholder's end leads to
 * `Close`.
 */
#include "sdk/local/local_mediation_manager.h"

#include "engine/core/log.h"
#include "sdk/local/local_settings.h"

namespace Sdk {

LocalMediationManager::LocalMediationManager(LocalMediation& mediation,
                                             const MediationBuilder& builder)
    : _mediation(mediation), _builder(builder) {
    for (const AdType type : builder.kinds) SetEnabled(type, true);
    // Comes after the loop, so that the banner starts with the right enabled state. A size of
    // `None` creates nothing.
    GetBannerView(builder.bannerSize);
}

void LocalMediationManager::Update() {
    for (const AdType type : std::exchange(_asked, {})) Open(type);
    _interstitial.Update();
    _rewarded.Update();
    for (auto& [size, banner] : _banners) banner.Update();
}

bool LocalMediationManager::IsReady(AdType type) const {
    if (type == AdType::Rewarded) return _rewarded.IsLoaded();
    // An interstitial also has to wait out the interval, which the managers share through
    // `_mediation`. For a banner the answer is false.
    return type == AdType::Interstitial && _interstitial.IsLoaded() &&
           _mediation.HasIntervalPassed();
}

void LocalMediationManager::Show(AdType type) {
    _asked.push_back(type);
}

void LocalMediationManager::SetEnabled(AdType type, bool enabled) {
    if (enabled) {
        _enabled.insert(type);
    } else {
        _enabled.erase(type);
    }
    _interstitial.SetEnabled(IsEnabled(AdType::Interstitial));
    _rewarded.SetEnabled(IsEnabled(AdType::Rewarded));
    for (auto& [size, banner] : _banners) banner.SetEnabled(IsEnabled(AdType::Banner));
}

IBannerView* LocalMediationManager::GetBannerView(BannerSize size) {
    if (size == BannerSize::None) return nullptr;
    // The banner is built only if the size is new, so asking again gives the same one. Map nodes
    // don't move, so the pointer stays valid when other sizes are added.
    return &_banners.try_emplace(size, size, IsEnabled(AdType::Banner)).first->second;
}

void LocalMediationManager::OpenDebugger() {
    for (const AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        Log::Info("[LocalMediation] Manager {}, {}: enabled {}, ready {}", _builder.managerIndex,
                  type, IsEnabled(type), IsReady(type));
    }
}

void LocalMediationManager::Open(AdType type) {
    AdSlot& slot = Slot(type);
    if (!IsReady(type)) return slot.events.onFailedToShow("No advert is ready");
    // Comes before the placeholder is opened, so the advert is used up even if that fails, and the
    // next one can load while this one is on the screen.
    slot.Unload();

    Ref<PlaceholderAdvert> advert;
    if (!LocalSettings::Get().adverts.failShow)
        advert = PlaceholderAdvert::Open(type == AdType::Rewarded);
    if (!advert) return slot.events.onFailedToShow("The advert could not be shown");

    advert->onClicked += {this, [&slot] { slot.events.onClicked(); }};
    advert->onEnded += {this, [this, type](bool watched) { Close(type, watched); }};
    slot.ReportImpression();
}

void LocalMediationManager::Close(AdType type, bool watched) {
    // The interval counts from the end of an interstitial, not from its start.
    if (type == AdType::Interstitial) _mediation.RestartInterstitialInterval();
    // The reward is reported before the close, so a listener to `onClosed` can already know of it.
    if (type == AdType::Rewarded && watched) Events(type).onCompleted();
    Events(type).onClosed();
}

} // namespace Sdk
