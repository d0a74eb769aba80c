#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"
#include "game/windows/ui_id.h"

namespace Game::Scripts::Infrastructure::Data {

struct UiEntry {
    UIId Id{};
    std::string Path; ///< The resource path of the window's template.
    RECORD_FIELDS(Id, Path);
};

/// Where each window's template is. The first entry of an id counts.
class UiRegistry final : public Asset {
public:
    CLASS_FIELDS(UiRegistry, Asset, entries);

    std::vector<UiEntry> entries;

    std::optional<std::string> TryGetPath(UIId id) const;

private:
    void OnEnable() override;

    std::map<UIId, std::string> _paths;
};

} // namespace Game::Scripts::Infrastructure::Data
