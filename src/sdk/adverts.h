#pragma once

// The advert mediation service. It is called, and raises its events, on the main thread only.

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "sdk/service.h"

namespace Sdk {

NAMED_ENUM(AdType, Banner, Interstitial, Rewarded, AppOpen, Native, None);

/// Where the banner stands; `Undefined` sets no position.
NAMED_ENUM(AdPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight,
           MiddleCenter, MiddleLeft, MiddleRight, Undefined);

/// The point of the screen that a banner in that position keeps to, in fractions of the screen
/// from its lower left. `Undefined` gives the bottom centre, where a banner starts.
Vector2 ScreenAnchor(AdPosition position);

/// `Banner` is the standard size.
NAMED_ENUM(BannerSize, None, Banner, Large);
NAMED_ENUM(AdConsent, Undefined, Accepted, Denied);
NAMED_ENUM(AdAudience, Undefined, Children, NotChildren);

/// The service does not run on this platform.
class NotSupportedError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// An advert that was shown, and who filled it.
struct AdImpression {
    AdType type = AdType::None;
    std::string network;
    std::string creativeId; ///< May be empty.
};

/// What happens to the adverts of one kind. Every full-screen show ends in exactly one of
/// `onFailedToShow` and `onClosed`.
struct AdEvents {
    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;
    Event<const AdImpression&> onImpression;
    Event<const std::string&> onFailedToShow;
    Event<> onClicked;
    Event<> onCompleted; ///< A rewarded advert was watched to its end.
    Event<> onClosed;
};

/// A banner, which is on screen while it is both active and ready.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual AdEvents& Events() = 0;
    virtual bool IsReady() const = 0;
    virtual void SetActive(bool active) = 0;

    virtual BannerSize Size() const = 0;
    virtual AdPosition Position() const = 0;
    virtual void SetPosition(AdPosition position) = 0;
    /// Where it stands or would stand; empty until it is ready.
    virtual Rect RectInPixels() const = 0;
};

/// The adverts of one manager id. It keeps the next advert of each enabled kind loaded.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    /// These three are for interstitial and rewarded adverts.
    virtual AdEvents& Events(AdType type) = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type) = 0;

    virtual bool IsEnabled(AdType type) const = 0;
    virtual void SetEnabled(AdType type, bool enabled) = 0;
    virtual void SetAdsOnReturnToApp(bool enabled) = 0;

    /// The same view for the same size, for as long as the manager lives.
    virtual IBannerView* GetBannerView(BannerSize size) = 0;
    /// Does nothing where the service has no debugger.
    virtual void OpenDebugger() {}
};

/// How a manager is to be built.
struct MediationBuilder {
    static constexpr const char* facebookDataProcessing = "facebook.data_processing";
    static constexpr const char* facebookAdvertiserTracking = "facebook.advertiser_tracking";

    std::set<AdType> kinds;
    BannerSize bannerSize = BannerSize::None; ///< A banner to load ahead of its first use.
    int managerIndex = 0;
    std::map<std::string, std::string> extras; ///< For the advert networks behind the service.
    Action<> onInitialized;
};

/// The service's settings. The framework may change them at any time.
struct MediationSettings {
    int interstitialInterval = 0; ///< The least seconds from one interstitial to the next.
    int bannerRefreshInterval = 0;
    bool allowInterstitialsWhenVideoPaysLess = false;
    bool muteSounds = false;
    bool debugMode = false;
    AdConsent consent = AdConsent::Undefined;
    AdAudience audience = AdAudience::Undefined;
};

/// The service itself, which builds the managers.
class IAdMediation : public Service<IAdMediation> {
public:
    virtual std::string Version() const = 0;
    virtual MediationSettings& Settings() = 0;
    virtual void RestartInterstitialInterval() = 0;

    /// A builder with the service's own configuration: its `kinds` are all that are allowed.
    virtual MediationBuilder Preset() const = 0;
    virtual int ManagerIdCount() const = 0;
    /// The manager lives as long as the service. One that exists already stays as it is, and only
    /// the builder's listener is heeded. Throws when the service cannot start.
    virtual IMediationManager& Build(MediationBuilder builder) = 0;
    /// Null until it has been built; 0 is the main one.
    virtual IMediationManager* Manager(int index) = 0;

    /// Writes to the log whether the service is set up properly.
    virtual void ValidateIntegration() = 0;
};

} // namespace Sdk
