/*
 * Judges remote records once they are parsed, and logs what it finds. Each `IsValid` stops at the
 * first broken rule, logs it as an error and answers false. `WarnIfSuspect` gives no verdict:
 * `ValidateProperties` calls it field by field, and its warnings do not change that method's
 * answer. Nothing here alters a record or keeps state between calls.
 */
#include "game/config/remote_config_validator.h"

#include <cmath>

namespace Game::Scripts::Infrastructure::Service {
namespace {

// Returns false so that a check can log and fail in a single return statement.
bool Reject(std::string reason) {
    Log::Error(std::move(reason));
    return false;
}

} // namespace

bool RemoteConfigValidator::IsValid(const RemoteAdBreakWrapper& record) {
    // The name is tested first because the message below quotes it.
    if (record.ConfigName.empty())
        return Reject("[RemoteConfig] ConfigName is empty in RemoteAdBreakWrapper");
    // Zero is refused too, unlike the price of a cell, where 0 passes.
    if (record.AdRefreshTime <= 0) {
        return Reject(fmt::format("[RemoteConfig] Invalid AdRefreshTime={0} in config '{1}'",
                                  record.AdRefreshTime, record.ConfigName));
    }
    return true;
}

bool RemoteConfigValidator::IsValid(const RemotePlaceCellWrapper& record) {
    const std::string& name = record.ConfigName;
    if (name.empty()) return Reject("[RemoteConfig] PlaceCell ConfigName is empty");
    if (record.Cells.empty())
        return Reject("[RemoteConfig] Cells list is empty in config '" + name + "'");

    // The first bad cell ends the check, so later ones go unreported. The index in the message
    // counts from 0.
    for (size_t i = 0; i < record.Cells.size(); ++i) {
        const CellConfig& cell = record.Cells[i];
        if (cell.PriceItemId.empty()) {
            return Reject(fmt::format(
                "[RemoteConfig] Cell[{0}] has empty PriceItemId in config '{1}'", i, name));
        }
        if (cell.Price < 0) {
            return Reject(
                fmt::format("[RemoteConfig] Cell[{0}] has invalid price {1} in config '{2}'", i,
                            cell.Price, name));
        }
    }
    return true;
}

void RemoteConfigValidator::WarnIfSuspect(const Field& field, std::string_view type,
                                          std::string_view configName, std::string_view id) {
    // The tests exclude one another, so a field gets one warning at most.
    if (field.IsMissing()) {
        Log::Warning("[RemoteConfig] Field '{}' in {} is null for {} ({})", field.Name(), type, id,
                     configName);
    } else if (const int* whole = field.As<int>(); whole && *whole < 0) {
        Log::Warning("[RemoteConfig] Field '{0}' has invalid int value {1} for {2} ({3})",
                     field.Name(), *whole, id, configName);
    } else if (const float* number = field.As<float>(); number && std::isnan(*number)) {
        // NaN compares false with every number, so a sign test could not find it.
        Log::Warning("[RemoteConfig] Field '{}' is NaN for {} ({})", field.Name(), id, configName);
    }
}

} // namespace Game::Scripts::Infrastructure::Service
