#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/enums.h"
#include "sdk/service.h"

namespace Sdk {

NAMED_ENUM(FetchStatus, Success, Failure, Pending);

/// The remote-configuration service: values by key, which are fetched and then activated.
/// Call it on the main thread or from a completion.
class IRemoteValues : public Service<IRemoteValues> {
public:
    /// Called once, on any thread, with the reason when the work failed.
    using Completion = std::function<void(std::optional<std::string> error)>;

    /// The value last activated; empty for an unknown key.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool Contains(const std::string& key) const { return !GetString(key).empty(); }

    virtual void Fetch(Completion completion) = 0;
    virtual void Activate(Completion completion) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// In ticks since 0001-01-01 00:00 UTC.
    virtual std::int64_t LastFetchTime() const = 0;
};

} // namespace Sdk
