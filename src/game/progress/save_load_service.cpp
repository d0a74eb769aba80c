/*
 * Moves the saved game between the live record and the preference store, and reads and writes
 * separate JSON files. Saving first collects state from the registered writers and then stores the
 * whole record as one text. Loading parses that text, and falls back to the backup if it cannot be
 * read.
 */
#include "game/progress/save_load_service.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

std::optional<PlayerProgress> ParseProgress(std::string_view text) {
    return FromJson<std::optional<PlayerProgress>>(Json::Parse(text));
}

/// Keeps a text under a key that holds no other, and answers the key.
std::string SetAside(const std::string& text) {
    std::string key = "BrokenProgress";
    // Stops at a free key or at one that already holds this text. The same broken record met at
    // every start therefore takes one key, while a different one moves on to "BrokenProgress2".
    for (int number = 2; PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) != text; ++number)
        key = fmt::format("BrokenProgress{}", number);
    PlayerPrefs::SetString(key, text);
    return key;
}

// A missing backup and an unreadable one both give none, so the caller needs no second error path.
std::optional<PlayerProgress> LoadBackup() {
    const auto text = PlayerPrefs::GetBackupString(SaveLoadService::progressKey);
    try {
        return text ? ParseProgress(*text) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

SaveLoadService::SaveLoadService(IFactoryContainer& factoryContainer,
                                 IPlayerProgressService& progressService)
    : _factoryContainer(factoryContainer), _progressService(progressService) {}

void SaveLoadService::SaveProgress() {
    if (!_progressService.HasProgress()) return; // Nothing was loaded, so nothing is overwritten.

    PlayerProgress& progress = _progressService.Progress();
    // The writers change the live record in place, so they must run before it is turned into JSON.
    for (ISavedProgress* writer : _factoryContainer.ProgressWriters())
        writer->UpdateProgress(progress);
    PlayerPrefs::SetString(progressKey, ToJson(progress).Dump());
}

// Only returns the record. The caller still has to fill in missing sub-records and hand it to the
// progress service.
std::optional<PlayerProgress> SaveLoadService::LoadProgress() {
    if (!PlayerPrefs::HasKey(progressKey)) return std::nullopt;

    // Read outside the try block, because the handler needs the text to set it aside.
    const std::string text = PlayerPrefs::GetString(progressKey);
    try {
        return ParseProgress(text);
    } catch (const JsonError& error) {
        std::optional<PlayerProgress> backup = LoadBackup();
        // SetAside runs as an argument of this call, so removing the log line would also stop the
        // broken text from being kept.
        Log::Error(
            "[SaveLoadService] The saved progress cannot be read ({}). It is kept under "
            "'{}', and the game goes on from {}.",
            error.what(), SetAside(text), backup ? "the backup" : "a new record");
        return backup;
    }
}

void SaveLoadService::WriteCustomFile(const std::string& path, const Json& json) {
    WriteFile(Application::PersistentDataPath() + path, json.Dump());
}

std::optional<Json> SaveLoadService::ReadCustomFile(const std::string& path) {
    const std::string file = Application::PersistentDataPath() + path;
    // A missing file gives none, whereas malformed content makes the parser throw.
    if (!IsFile(file)) return std::nullopt;
    return Json::Parse(ReadFile(file));
}

} // namespace Game::Scripts::Infrastructure::Service
