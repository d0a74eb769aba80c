#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "qor/remote/remote_config.h"
#include "sdk/remote_values.h"

namespace Qor {

/// Activates the values of an earlier run, then fetches and activates new ones.
class ConfigService final : public RemoteConfig::IService {
public:
    /// Throws when the run has no remote service.
    static std::shared_ptr<ConfigService> Start();

    explicit ConfigService(IRemoteValues& remote) : _remote(remote) {}

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return _isDone; }
    Routine GetEnumerator() override;

    std::string GetString(const std::string& key) const override;
    int GetInt(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    RemoteConfig::Dictionary GetDictionary(const std::string& key) const override;

private:
    void AddHandler(Action<> handler) override;
    void RemoveHandler(const Action<>& handler) override;
    /// Runs on the remote service's thread.
    void Complete();

    IRemoteValues& _remote;
    std::mutex _lock; ///< Puts each added handler either before the completion or after it.
    std::atomic<bool> _isDone = false;
    std::vector<Action<>> _onUpdated;
};

} // namespace Qor
