/*
 * Hands out remote values through one shared service, chosen on first need. `GetService` tries
 * `ConfigService` on a mobile platform and otherwise settles for `InvalidService`, which is always
 * done and knows no keys. The typed getters all pass through `ValueOr`, which turns a failed
 * lookup into the caller's default unless asked to throw. So callers use the same calls on every
 * platform, and waiting for an update ends at once where nothing is fetched.
 */
#include "qor/remote/remote_config.h"

#include "engine/device/application.h"
#include "qor/remote/config_service.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {
namespace {

// Null until the first `GetService`; `IsUpdated` relies on that to tell that nothing was asked for
// yet.
struct State {
    std::shared_ptr<RemoteConfig::IService> service;
};

template <class T>
T ValueOr(T (RemoteConfig::IService::*get)(const std::string&) const, const std::string& key,
          T defaultValue, bool throwOnNotFound) {
    try {
        // `GetService` is called inside the `try` as well, so an exception from choosing the
        // service also ends in the default.
        return (*RemoteConfig::GetService().*get)(key);
    } catch (const std::exception&) {
        // Covers a value of another kind as well as an unknown key. The bare `throw` keeps the
        // type of the exception, such as `KeyNotFoundError`.
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

} // namespace

/// Always done, and knows no keys.
class RemoteConfig::InvalidService final : public IService {
public:
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    Routine GetEnumerator() override { return {}; }
    void AddHandler(Action<>) override {}
    void RemoveHandler(const Action<>&) override {}

    std::string GetString(const std::string& key) const override { throw KeyNotFoundError(key); }
    int GetInt(const std::string& key) const override { throw KeyNotFoundError(key); }
    bool GetBool(const std::string& key) const override { throw KeyNotFoundError(key); }
    Dictionary GetDictionary(const std::string& key) const override { throw KeyNotFoundError(key); }
};

const std::shared_ptr<RemoteConfig::IService>& RemoteConfig::GetService() {
    std::shared_ptr<IService>& service = Static<State>().service;
    if (!service && Application::IsMobilePlatform())
        Guard([&] { service = ConfigService::Start(); });
    if (!service) service = std::make_shared<InvalidService>();
    return service;
}

bool RemoteConfig::IsUpdated() {
    // Reads the state directly, because `GetService` would create the service and so start the
    // fetch.
    return Static<State>().service && Static<State>().service->isDone();
}

void RemoteConfig::Update(Action<> callback) {
    // With `InvalidService` this branch is always taken, so the callback runs before `Update`
    // returns.
    if (GetService()->isDone()) return callback();
    if (callback) GetService()->OnUpdated() += std::move(callback);
}

void RemoteConfig::UpdateWhileSceneLoading() {
    SceneLoaderBase::AddLoadable(GetService());
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue,
                                    bool throwOnNotFound) {
    return ValueOr(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return ValueOr(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return ValueOr(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

RemoteConfig::Dictionary RemoteConfig::GetDictionary(const std::string& key,
                                                     Dictionary defaultValue,
                                                     bool throwOnNotFound) {
    return ValueOr(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

} // namespace Qor
