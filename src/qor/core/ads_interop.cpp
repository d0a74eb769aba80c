/*
 * Keeps the shared advert state in one State object and raises events when parts of it change. The
 * enabled kinds are restored from the preferences when the state is built, then worked out again
 * by InitAndGetAd for the real supported and minimum kinds. Later changes go through
 * SetEnabledAds, which limits, saves and announces them. The flags for muting, fullscreen adverts
 * and a children's audience are not saved.
 */
#include "qor/core/ads_interop.h"

#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/core/next_frame_call.h"

namespace Qor::ADS::Core {
namespace {

struct State {
    // The member defaults are already set here, so until InitAndGetAd runs the result is
    // Everything, or None after a removal.
    State() { enabledAdsFlags = Restored(); }

    // Adds the minimum first and then cuts to the supported kinds, so support wins. With minimum 1
    // and supported 5, a request for 6 gives (6 | 1) & 5 = 5.
    AdTypeFlags Limited(AdTypeFlags kinds) const { return (kinds | minimumAds) & supportedAds; }
    /// What is left once adverts are removed: the minimum within the supported kinds, or a
    /// minimum beyond them would forget the purchase.
    AdTypeFlags Removed() const { return Limited(AdTypeFlags::None); }

    /// Only whether adverts were removed is restored, so that newly supported kinds come on.
    AdTypeFlags Restored() const {
        if (PlayerPrefs::HasKey(AdsInterop::enabledAdTypesInPrefs)) {
            const bool removed = PlayerPrefs::GetInt(AdsInterop::enabledAdTypesInPrefs, 1) <= 0;
            // The stored kinds themselves are not used: a saved 5 with 7 now supported gives 7.
            return removed ? minimumAds : supportedAds;
        }
        return enabledAdsFlags == AdTypeFlags::None ? supportedAds : enabledAdsFlags;
    }

    AdTypeFlags supportedAds = AdTypeFlags::Everything;
    AdTypeFlags minimumAds = AdTypeFlags::None;
    AdTypeFlags enabledAdsFlags = AdTypeFlags::None;
    bool muteSoundsField = false;
    bool fullscreenAdVisibleField = false;
    bool children_audience = false;
    SafeEvent<Action<AdTypeFlags>> enabledAdsChange;
    SafeEvent<Action<bool>> mutedSoundsChange;
    SafeEvent<Action<bool>> fullscreenAdVisibilityChanged;
};

} // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    State& state = Static<State>();
    // Both limits must be in place before Restored and Limited read them.
    state.supportedAds = supportedAds;
    state.minimumAds = minimumAds;

    const AdTypeFlags candidate = state.Restored();
    // None is what a restored removal leaves, as the minimum was still None then. It is filled in
    // without a save or an event.
    if (state.enabledAdsFlags == AdTypeFlags::None) {
        return state.enabledAdsFlags = state.Limited(candidate);
    }
    SetEnabledAds(candidate);
    return candidate;
}

AdTypeFlags AdsInterop::enabledAds() {
    return Static<State>().enabledAdsFlags;
}

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
    State& state = Static<State>();
    value = state.Limited(value);
    if (value == state.enabledAdsFlags) return;

    const bool removed = value == state.Removed();
    // With a minimum of 1, removal leaves the value 1. Saved as it is, it would look positive to
    // Restored and bring every supported kind back, hence the 0.
    PlayerPrefs::SetInt(enabledAdTypesInPrefs, removed ? 0 : static_cast<int>(value));
    NextFrameCall::SavePrefs();
    // Set before the event, so that a listener that asks enabledAds gets the new value.
    state.enabledAdsFlags = value;
    state.enabledAdsChange.Invoke(value);
}

SafeEvent<Action<AdTypeFlags>>& AdsInterop::OnEnabledAdsChanged() {
    return Static<State>().enabledAdsChange;
}

AdTypeFlags AdsInterop::minimumAds() {
    return Static<State>().minimumAds;
}

void AdsInterop::SetMinimumAds(AdTypeFlags value) {
    // The enabled kinds stay as they are until they are next set, but AllowAdditionalAd reckons
    // with the new minimum at once.
    Static<State>().minimumAds = value;
}

AdTypeFlags AdsInterop::supportedAds() {
    return Static<State>().supportedAds;
}

void AdsInterop::SetSupportedAds(AdTypeFlags value) {
    Static<State>().supportedAds = value;
}

bool AdsInterop::AllowAdditionalAd() {
    const State& state = Static<State>();
    const AdTypeFlags enabled = state.enabledAdsFlags;
    // None needs its own test, because Removed is not None when a supported kind belongs to the
    // minimum.
    if (enabled == AdTypeFlags::None || enabled == state.Removed()) return false;
    return Application::IsEditor() || Application::IsMobilePlatform();
}

bool AdsInterop::isFullscreenAdVisible() {
    return Static<State>().fullscreenAdVisibleField;
}

void AdsInterop::SetFullscreenAdVisible(bool value) {
    Static<State>().fullscreenAdVisibleField = value;
    OnFullscreenAdVisibilityChanged().Invoke(value);
}

SafeEvent<Action<bool>>& AdsInterop::OnFullscreenAdVisibilityChanged() {
    return Static<State>().fullscreenAdVisibilityChanged;
}

bool AdsInterop::muteSounds() {
    return Static<State>().muteSoundsField;
}

void AdsInterop::SetMuteSounds(bool value) {
    // Stores the new value and compares the old one in a single step, so listeners hear of real
    // changes only and already find the new value in place.
    if (std::exchange(Static<State>().muteSoundsField, value) != value) {
        OnMuteSoundsChanged().Invoke(value);
    }
}

SafeEvent<Action<bool>>& AdsInterop::OnMuteSoundsChanged() {
    return Static<State>().mutedSoundsChange;
}

bool AdsInterop::isChildrenAudience() {
    return Static<State>().children_audience;
}

void AdsInterop::SetChildrenAudience(bool value) {
    Static<State>().children_audience = value;
}

} // namespace Qor::ADS::Core
