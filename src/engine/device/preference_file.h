#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/device/preference_values.h"

namespace Engine {

/// The steps of a save, in order.
enum class SaveStep { SetAside, Create, Write, Sync, BackUp, Rename, SyncFolder };

/// Asked before each step; an error that it answers with stands for the step's own failure.
using SaveFault = std::function<std::error_code(SaveStep)>;

/// prefs.json and its backup on the disk. Whenever a save stops, by an error or by the end of the
/// process, prefs.json is whole: either the old one or the new. For one thread at a time.
class PreferenceFile {
public:
    struct Contents {
        PreferenceValues current; ///< The backup's where prefs.json is missing or unreadable.
        PreferenceValues backup;
        bool isRecovered = false; ///< `current` is the backup's, so it has yet to be written.
    };

    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Logs what is wrong with the files and never throws. An unreadable file is set aside under
    /// another name; for as long as that fails, so does every save.
    Contents Load();
    /// Throws `std::system_error`, naming the step that failed. Gives the error of a backup that
    /// could not be made, which is no reason to keep the newer values from the disk.
    [[nodiscard]] std::error_code Save(const PreferenceValues& values);

    void SetFault(SaveFault fault) { _fault = std::move(fault); }

private:
    std::optional<PreferenceValues> TryRead(const std::filesystem::path& path);
    void SetAsideUnreadable();
    void WriteTemporary(std::string_view text);
    std::error_code BackUp();
    std::error_code Attempt(SaveStep step, const std::function<bool()>& action) const;
    void Require(SaveStep step, const char* what, const std::function<bool()>& action) const;

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::filesystem::path _temporary;
    std::vector<std::filesystem::path> _unreadable; ///< Files that have yet to be set aside.
    SaveFault _fault;
};

} // namespace Engine
