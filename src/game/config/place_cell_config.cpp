/*
 * Replaces the whole list of plots with the remote one, without merging. An empty remote list
 * counts as none, so it cannot wipe the local plots.
 */
#include "game/config/place_cell_config.h"

#include "engine/core/log.h"

namespace Game::Scripts::Infrastructure::Data {

void PlaceCellConfig::ApplyRemoteConfig(const RemoteConfigData& remoteData, bool debug) {
    if (!remoteData.PlaceCellConfig || remoteData.PlaceCellConfig->Cells.empty()) return;

    Cells = remoteData.PlaceCellConfig->Cells;
    if (debug) {
        Log::Info("[RemoteConfig] Applied PlaceCell config to '{0}' → Count={1}", Id, Cells.size());
    }
}

} // namespace Game::Scripts::Infrastructure::Data
