/*
 * Overwrites the refresh time when the remote data has an advert record. Without one the present
 * value stays and nothing is logged.
 */
#include "game/config/ad_break_config.h"

#include "engine/core/log.h"

namespace Game::Scripts::Infrastructure::Data {

void AdBreakConfig::ApplyRemoteConfig(const RemoteConfigData& remoteData, bool debug) {
    if (!remoteData.AdBreakConfig) return;

    AdRefreshTime = remoteData.AdBreakConfig->AdRefreshTime;
    if (debug) {
        Log::Info("[RemoteConfig] Applied AdBreakConfig to '{0}' → AdRefreshTime={1}", Id,
                  AdRefreshTime);
    }
}

} // namespace Game::Scripts::Infrastructure::Data
