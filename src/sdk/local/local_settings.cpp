#include "sdk/local/local_settings.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/application.h"

namespace Sdk {
namespace {

LocalSettings ReadSettings() {
    const std::filesystem::path file = InDataFolder("services.json");
    // The file is optional, so its absence gives the defaults without a log entry.
    if (!IsFile(file)) return {};
    try {
        // A misspelt name throws and is logged, where it would otherwise leave a default in place
        // unnoticed.
        return FromJson<LocalSettings>(Json::Parse(ReadFile(file)), {.rejectsUnknown = true});
    } catch (const std::exception& error) {
        Log::Error("services.json is ignored: {}", error.what());
        return {};
    }
}

struct State {
    LocalSettings settings = ReadSettings();
};

} // namespace

LocalSettings& LocalSettings::Get() {
    return Static<State>().settings;
}

std::filesystem::path InDataFolder(std::string_view file) {
    return std::filesystem::path(Application::PersistentDataPath()) / file;
}

bool IsOnline() {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

} // namespace Sdk
