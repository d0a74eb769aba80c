/*
 * Holds the plot list together with a full copy of it, from which a remote override can be undone.
 */
#pragma once

#include <vector>

#include "game/config/base_config.h"

namespace Game::Scripts::Infrastructure::Data {

/// The prices of the territory plots.
class PlaceCellConfig final : public BaseConfig {
public:
    CLASS_FIELDS(PlaceCellConfig, BaseConfig, Id, Cells);

    std::string Id;
    std::vector<CellConfig> Cells;

    const std::string& ConfigId() const override { return Id; }
    void CacheProperties() override { _cachedCells = Cells; }
    // The copy starts empty, so restoring before `CacheProperties` has run would clear the list.
    void RestoreProperties() override { Cells = _cachedCells; }
    void ApplyRemoteConfig(const RemoteConfigData& remoteData, bool debug) override;

private:
    std::vector<CellConfig> _cachedCells;
};

} // namespace Game::Scripts::Infrastructure::Data
