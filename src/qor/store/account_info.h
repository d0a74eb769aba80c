#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/device.h"
#include "engine/device/web_request.h"
#include "qor/namespaces.h"

namespace Qor::AppStore {

/// Finds the application that a developer's page in a store shows first.
class AccountInfo {
public:
    /// Is given the store's id of that application, or none.
    using Callback = Action<const std::optional<std::string>&>;

    AccountInfo(Platform platform, Callback result)
        : _result(std::move(result)), _platform(platform) {}

    /// The download does not need this object to last.
    std::shared_ptr<WebRequest> LoadMostImportantApp(std::string_view accountID) const;

private:
    std::optional<std::string> FindApp(const WebRequest* request) const;

    Callback _result;
    Platform _platform;
};

} // namespace Qor::AppStore
