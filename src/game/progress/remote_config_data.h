#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Data {

/// What one territory plot costs.
struct CellConfig {
    int Id = 0;
    std::string PriceItemId;
    int Price = 0;
    RECORD_FIELDS(Id, PriceItemId, Price);
};

/// The remote value "AdBreak".
struct RemoteAdBreakWrapper {
    std::string ConfigName;
    int AdRefreshTime = 0; ///< Seconds.
    RECORD_FIELDS(ConfigName, AdRefreshTime);
};

/// The remote value "PlaceCell".
struct RemotePlaceCellWrapper {
    std::string ConfigName;
    std::vector<CellConfig> Cells;
    RECORD_FIELDS(ConfigName, Cells);
};

/// The last valid record of each remote value.
struct RemoteConfigData {
    std::optional<RemoteAdBreakWrapper> AdBreakConfig;
    std::optional<RemotePlaceCellWrapper> PlaceCellConfig;
    RECORD_FIELDS(AdBreakConfig, PlaceCellConfig);
};

} // namespace Game::Scripts::Infrastructure::Data
