#pragma once

#include "sdk/local/local_banner.h"
#include "sdk/local/local_mediation.h"

namespace Sdk {

/// Stands in for the adverts of one manager id, with placeholders on the screen. It lives as long
/// as its `LocalMediation`.
class LocalMediationManager final : public Object, public IMediationManager {
public:
    LocalMediationManager(LocalMediation& mediation, const MediationBuilder& builder);

    void Update();
    /// What it was built with.
    const MediationBuilder& Builder() const { return _builder; }
    /// Only remembered: a placeholder on every return would be a nuisance for nothing.
    bool HasAdsOnReturnToApp() const { return _adsOnReturnToApp; }

    AdEvents& Events(AdType type) override { return Slot(type).events; }
    bool IsReady(AdType type) const override;
    void Show(AdType type) override;
    bool IsEnabled(AdType type) const override { return _enabled.contains(type); }
    void SetEnabled(AdType type, bool enabled) override;
    void SetAdsOnReturnToApp(bool enabled) override { _adsOnReturnToApp = enabled; }
    IBannerView* GetBannerView(BannerSize size) override;
    void OpenDebugger() override;

private:
    AdSlot& Slot(AdType type) { return type == AdType::Rewarded ? _rewarded : _interstitial; }
    void Open(AdType type);
    void Close(AdType type, bool watched);

    LocalMediation& _mediation;
    MediationBuilder _builder;
    std::set<AdType> _enabled;
    AdSlot _interstitial{AdType::Interstitial};
    AdSlot _rewarded{AdType::Rewarded};
    std::map<BannerSize, LocalBanner> _banners;
    std::vector<AdType> _asked; ///< Shows begin with the next update, never inside `Show`.
    bool _adsOnReturnToApp = false;
};

} // namespace Sdk
