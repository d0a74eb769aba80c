#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/device/preference_file.h"

namespace Engine {

/// The values behind `PlayerPrefs`, kept as `Static<PreferenceStore>()`, and the thread that writes
/// them. Until it is opened the store lives in memory only. Its operations are the main thread's.
class PreferenceStore {
public:
    /// Writes what is left to write.
    ~PreferenceStore();

    /// Reads the folder's file and from then on keeps it up to date.
    void Open(const std::filesystem::path& folder);

    /// Null for a missing key; good until the next change.
    const PreferenceValue* Find(std::string_view key) const;
    /// The same in the backup, as it was when the store was opened.
    const PreferenceValue* FindInBackup(std::string_view key) const;

    void Set(std::string_view key, PreferenceValue value);
    void Erase(std::string_view key);
    void Clear();

    /// Hands the changes so far to the writer. The host does so after each frame, so that the
    /// file never holds half of an action: the coins paid, say, without the egg.
    void Commit();
    /// Writes now what has changed. False when that failed; the writer will try again.
    bool Flush();
    /// Logs how the writer has fared: each new failure once, and the recovery.
    void ReportFailures();

    /// Makes steps of the saves fail, for tests. `fault` may be called on the writer's thread.
    void SetFault(SaveFault fault);

private:
    void MarkUnwritten();
    bool WriteChanges();
    void KeepWriting(const std::stop_token& stop);

    PreferenceValues _values;
    bool _isChanged = false; ///< Since the last commit.
    PreferenceValues _backup;
    std::string _reportedFailure;

    std::mutex _fileMutex; ///< Held through a whole save, and taken before `_mutex`.
    std::optional<PreferenceFile> _file;

    std::mutex _mutex; ///< Guards the rest.
    std::condition_variable_any _changed;
    PreferenceValues _committed;
    bool _isUnwritten = false;
    std::string _failure; ///< Of the last save; empty when it went well.

    std::jthread _writer;
};

} // namespace Engine
