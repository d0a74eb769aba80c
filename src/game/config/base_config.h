#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "game/progress/remote_config_data.h"

namespace Game::Scripts::Infrastructure::Data {

/// A configuration that remote values may override.
class IRemoteConfigUpdatable {
public:
    virtual ~IRemoteConfigUpdatable() = default;

    virtual const std::string& ConfigId() const = 0;
    /// Keeps a copy of the values that can be overridden, which `RestoreProperties` puts back.
    virtual void CacheProperties() = 0;
    virtual void RestoreProperties() = 0;
    /// Takes the values meant for it, if there are any. With `debug` it logs what it took.
    virtual void ApplyRemoteConfig(const RemoteConfigData& remoteData, bool debug) = 0;
};

class BaseConfig : public Asset, public IRemoteConfigUpdatable {
public:
    CLASS_FIELDS(BaseConfig, Asset);
};

} // namespace Game::Scripts::Infrastructure::Data
