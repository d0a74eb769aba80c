/*
 * Holds the time between advert breaks, with one spare copy for undoing a remote override.
 */
#pragma once

#include "game/config/base_config.h"

namespace Game::Scripts::Infrastructure::Data {

class AdBreakConfig final : public BaseConfig {
public:
    CLASS_FIELDS(AdBreakConfig, BaseConfig, Id, AdRefreshTime);

    std::string Id;
    int AdRefreshTime = 0; ///< Seconds between advert breaks.

    const std::string& ConfigId() const override { return Id; }
    void CacheProperties() override { _cachedAdRefreshTime = AdRefreshTime; }
    // Needs an earlier `CacheProperties`: without it the spare copy is still 0, and 0 is what gets
    // written.
    void RestoreProperties() override { AdRefreshTime = _cachedAdRefreshTime; }
    void ApplyRemoteConfig(const RemoteConfigData& remoteData, bool debug) override;

private:
    int _cachedAdRefreshTime = 0;
};

} // namespace Game::Scripts::Infrastructure::Data
