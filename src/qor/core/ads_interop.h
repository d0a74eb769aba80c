#pragma once

#include <string_view>

#include "qor/core/ad_type_flags.h"
#include "qor/core/safe_event.h"

namespace Qor::ADS::Core {

/// The advert state that the core, sound, purchases and adverts share without knowing each other.
class AdsInterop {
public:
    /// Holds 0 once adverts are removed, and the enabled kinds otherwise.
    static constexpr std::string_view enabledAdTypesInPrefs = "typesadsavailable";
    /// An older key, which must not be given a new meaning.
    static constexpr std::string_view deprecatedAdStateInPrefs = "AdmobDisabled";

    /// Takes the kinds that can be shown and those that outlast a purchase, and restores the
    /// enabled kinds from the preferences.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    static AdTypeFlags enabledAds();
    /// Keeps the value between the minimum and the supported kinds, and saves a change.
    static void SetEnabledAds(AdTypeFlags value);
    static SafeEvent<Action<AdTypeFlags>>& OnEnabledAdsChanged();

    static AdTypeFlags minimumAds();
    static void SetMinimumAds(AdTypeFlags value);
    static AdTypeFlags supportedAds();
    static void SetSupportedAds(AdTypeFlags value);
    /// False once adverts are removed, and on a desktop.
    static bool AllowAdditionalAd();

    static bool isFullscreenAdVisible();
    /// Raises the event even when nothing changes: that is how a refused advert is reported.
    static void SetFullscreenAdVisible(bool value);
    static SafeEvent<Action<bool>>& OnFullscreenAdVisibilityChanged();

    static bool muteSounds();
    static void SetMuteSounds(bool value);
    static SafeEvent<Action<bool>>& OnMuteSoundsChanged();

    static bool isChildrenAudience();
    static void SetChildrenAudience(bool value);
};

} // namespace Qor::ADS::Core
