#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "game/boot/factory_container.h"
#include "game/progress/progress_service.h"
#include "game/progress/save_load_data.h"

namespace Game::Scripts::Infrastructure::Service {

/// Stores the saved game: the whole live `PlayerProgress` as JSON under the preference key
/// "Progress", and each `ISaveLoadData` record in a file of its own. Main thread only.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    /// Replaces the data's own file.
    template <std::derived_from<ISaveLoadData> TData>
    void SaveCustomData(const TData& data) {
        WriteCustomFile(data.SaveDataPath(), ToJson(data));
    }
    /// A new `TData` when there is no such file. Throws when the file cannot be understood.
    template <std::derived_from<ISaveLoadData> TData>
    TData LoadCustomData(const std::string& path = TData().SaveDataPath()) {
        const std::optional<Json> json = ReadCustomFile(path);
        return json ? FromJson<TData>(*json) : TData();
    }

    /// Has the factories' products put their state into the live record, then puts the whole
    /// record into the preference store, which sees to the disk. Does nothing before the record
    /// has been loaded.
    virtual void SaveProgress() = 0;
    /// The stored record, or none. One that cannot be read is set aside under another key, and
    /// the backup's is taken in its place.
    virtual std::optional<PlayerProgress> LoadProgress() = 0;

protected:
    virtual void WriteCustomFile(const std::string& path, const Json& json) = 0;
    virtual std::optional<Json> ReadCustomFile(const std::string& path) = 0;
};

class SaveLoadService final : public Object, public ISaveLoadService {
public:
    static constexpr const char* progressKey = "Progress";

    SaveLoadService(IFactoryContainer& factoryContainer, IPlayerProgressService& progressService);

    void SaveProgress() override;
    std::optional<PlayerProgress> LoadProgress() override;

private:
    void WriteCustomFile(const std::string& path, const Json& json) override;
    std::optional<Json> ReadCustomFile(const std::string& path) override;

    IFactoryContainer& _factoryContainer;
    IPlayerProgressService& _progressService;
};

} // namespace Game::Scripts::Infrastructure::Service
