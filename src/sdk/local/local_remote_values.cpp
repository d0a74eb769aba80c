/*
 * Keeps two sets of values: `_fetched`, read from a file at construction and replaced by each
 * successful fetch, and `_active`, which the getters read. Readers see no fetched value until
 * `Activate` copies the first set over the second. Both operations run as posts to the
 * `ServiceThread`, where the completion is called too.
 */
#include "sdk/local/local_remote_values.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "sdk/local/local_settings.h"
#include "sdk/local/service_thread.h"

namespace Sdk {
namespace {

constexpr const char* fileName = "remote-values.json";
constexpr double fetchSeconds = 0.1;

} // namespace

LocalRemoteValues::LocalRemoteValues() {
    const std::filesystem::path file = InDataFolder(fileName);
    try {
        // Fills only `_fetched`, so the values of an earlier run also need `Activate` before they
        // can be read.
        if (IsFile(file)) _fetched = FromJson<Values>(Json::Parse(ReadFile(file)));
    } catch (const std::exception& error) {
        Log::Warning("{} is ignored: {}", fileName, error.what());
    }
}

std::string LocalRemoteValues::GetString(const std::string& key) const {
    return Contains(key) ? _active.at(key) : "";
}

void LocalRemoteValues::Fetch(Completion completion) {
    const auto fetch = [this, completion] {
        std::optional<std::string> failure;
        try {
            Download();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Set before the completion runs, so that it can already read the new status.
        _status = failure ? FetchStatus::Failure : FetchStatus::Success;
        completion(failure);
    };
    ServiceThread::Post(fetch, fetchSeconds);
}

void LocalRemoteValues::Activate(Completion completion) {
    ServiceThread::Post([this, completion] {
        _active = _fetched;
        completion(std::nullopt);
    });
}

void LocalRemoteValues::Download() {
    const LocalSettings::Remote& remote = LocalSettings::Get().remote;
    if (remote.failFetch || !IsOnline()) throw std::runtime_error("The server did not answer.");

    Values values;
    // Values other than strings are kept as their JSON text, so the number 5 becomes the string 5.
    for (const auto& [key, value] : remote.values)
        values[key] = value.IsString() ? value.AsString() : value.Dump();
    // Written only when something changed, and before `_fetched` is replaced: if the write throws,
    // the fetch counts as failed and the old values stay.
    if (values != _fetched) WriteFile(InDataFolder(fileName), ToJson(values).Dump());
    _fetched = std::move(values);
    _fetchTime = Clock::UtcTicks();
}

} // namespace Sdk
