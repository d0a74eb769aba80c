#pragma once

#include <map>

#include "sdk/remote_values.h"

namespace Sdk {

/// Stands in for remote configuration. A fetch takes the values of services.json and keeps them in
/// remote-values.json, where a later run finds them even if its own fetch fails.
class LocalRemoteValues final : public IRemoteValues {
public:
    LocalRemoteValues();

    std::string GetString(const std::string& key) const override;
    bool Contains(const std::string& key) const override { return _active.contains(key); }
    void Fetch(Completion completion) override;
    void Activate(Completion completion) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    std::int64_t LastFetchTime() const override { return _fetchTime; }

private:
    using Values = std::map<std::string, std::string>;

    /// Throws when the fetch fails.
    void Download();

    Values _fetched;
    Values _active;
    FetchStatus _status = FetchStatus::Pending;
    std::int64_t _fetchTime = 0;
};

} // namespace Sdk
