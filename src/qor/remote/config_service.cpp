/*
 * Brings remote values up to date in the background and reads them as typed values. `Start` chains
 * an activation, a fetch and a second activation, after which `Complete` marks the service done
 * and queues the waiting handlers through `NextFrameCall`. The getters do not wait for this: until
 * then they read the values in use at that moment. They all go through `GetString`, so a missing
 * key throws the same error from each.
 */
#include "qor/remote/config_service.h"

#include "engine/core/strings.h"
#include "qor/core/next_frame_call.h"

namespace Qor {

std::shared_ptr<ConfigService> ConfigService::Start() {
    IRemoteValues* remote = &IRemoteValues::Require();
    NextFrameCall::CheckAgent();

    // A failure at any step leaves the older values in use.
    auto service = std::make_shared<ConfigService>(*remote);
    // The callbacks share ownership of the service, so it lives until the chain is over even if
    // the caller lets go of it.
    const auto onActivated = [service](const auto&) { service->Complete(); };
    const auto onFetched = [=](const auto&) { remote->Activate(onActivated); };
    remote->Activate([=](const auto&) { remote->Fetch(onFetched); });
    return service;
}

Routine ConfigService::GetEnumerator() {
    while (!isDone()) co_yield NextFrame();
}

void ConfigService::AddHandler(Action<> handler) {
    const std::lock_guard guard(_lock);
    // Under the lock, a handler either joins the list before `Complete` empties it or sees
    // `_isDone`, so none is lost in between. A late one is queued too, not called from here.
    if (_isDone) return NextFrameCall::Add(std::move(handler));
    _onUpdated.push_back(std::move(handler));
}

void ConfigService::RemoveHandler(const Action<>& handler) {
    const std::lock_guard guard(_lock);
    // This reaches only handlers that still wait; those already handed to `NextFrameCall` are not
    // withdrawn.
    std::erase(_onUpdated, handler);
}

void ConfigService::Complete() {
    const std::lock_guard guard(_lock);
    _isDone = true;
    for (Action<>& handler : std::exchange(_onUpdated, {})) NextFrameCall::Add(std::move(handler));
}

std::string ConfigService::GetString(const std::string& key) const {
    if (!_remote.Contains(key)) throw KeyNotFoundError(key);
    return _remote.GetString(key);
}

int ConfigService::GetInt(const std::string& key) const {
    // Spaces around the number are accepted, but text that does not parse as an int throws instead
    // of passing for 0.
    if (const auto number = ParseNumber<int>(Trim(GetString(key)))) return *number;
    throw std::invalid_argument("The value of '" + key + "' is no 32-bit integer.");
}

bool ConfigService::GetBool(const std::string& key) const {
    // Case and outer spaces do not matter, so " TRUE " is true, while "yes" or an empty value
    // throws.
    const std::string text = ToLower(Trim(GetString(key)));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("The value of '" + key + "' is neither true nor false.");
}

RemoteConfig::Dictionary ConfigService::GetDictionary(const std::string& key) const {
    const Json object = Json::Parse(GetString(key));
    RemoteConfig::Dictionary dictionary;
    for (const auto& [name, value] : object.AsObject()) dictionary[name] = value;
    return dictionary;
}

} // namespace Qor
