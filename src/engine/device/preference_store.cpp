/*
 * Holds the preferences in memory for the main thread and saves them from a second one. Changes go
 * to `_values`; a commit copies the whole map to `_committed` under `_mutex` and wakes the writer,
 * which takes its own copy and saves that without the lock, so a slow disk does not hold up the
 * next commit. `_isUnwritten` comes down as a save begins and goes up again if it fails. The
 * outcome travels back in `_failure`, for the main thread to log.
 */
#include "engine/device/preference_store.h"

#include <chrono>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// Long enough to gather a burst of changes, short enough to leave the disk most of the second.
/// It is also the pause between the tries of a save that fails.
constexpr std::chrono::milliseconds WriteDelay(400);

const PreferenceValue* FindIn(const PreferenceValues& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry != values.end() ? &entry->second : nullptr;
}

} // namespace

PreferenceStore::~PreferenceStore() {
    // Assigning an empty thread stops the writer and waits for it. The writer leaves without a
    // last save, so the two calls below make it.
    _writer = {};
    Commit();
    WriteChanges();
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    // The writer uses `_file`, so it has to be gone before that is replaced.
    _writer = {};
    {
        // What was committed before this lived in memory only, and must not overwrite the file.
        const std::scoped_lock lock(_mutex);
        _isUnwritten = false;
    }
    PreferenceFile::Contents contents = _file.emplace(folder).Load();
    _values = std::move(contents.current);
    _backup = std::move(contents.backup);
    // Recovered values count as a change, so the next commit writes them even if nobody sets
    // anything.
    _isChanged = contents.isRecovered;
    _writer = std::jthread([this](const std::stop_token& stop) { KeepWriting(stop); });
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    return FindIn(_values, key);
}

const PreferenceValue* PreferenceStore::FindInBackup(std::string_view key) const {
    return FindIn(_backup, key);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // Setting an equal value costs no save. The held type counts as well: an integer 1 over a
    // double 1.0 is a change.
    if (const PreferenceValue* old = Find(key); old && *old == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _isChanged = true;
}

void PreferenceStore::Erase(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _isChanged = true;
}

void PreferenceStore::Clear() {
    _values.clear();
    _isChanged = true;
}

void PreferenceStore::Commit() {
    if (!std::exchange(_isChanged, false)) return;
    const std::scoped_lock lock(_mutex);
    _committed = _values;
    MarkUnwritten();
}

bool PreferenceStore::Flush() {
    Commit();
    const bool isWritten = WriteChanges();
    ReportFailures();
    return isWritten;
}

void PreferenceStore::ReportFailures() {
    {
        const std::scoped_lock lock(_mutex);
        // A save that fails alike at every try is thus logged once.
        if (_failure == _reportedFailure) return;
        _reportedFailure = _failure;
    }
    if (_reportedFailure.empty()) {
        Log::Info("Preferences: saving works again");
    } else {
        Log::Error("Preferences: {}", _reportedFailure);
    }
}

void PreferenceStore::SetFault(SaveFault fault) {
    const std::scoped_lock lock(_fileMutex);
    _file.value().SetFault(std::move(fault));
}

// The caller holds `_mutex`.
void PreferenceStore::MarkUnwritten() {
    _isUnwritten = true;
    _changed.notify_one();
}

bool PreferenceStore::WriteChanges() {
    const std::scoped_lock fileLock(_fileMutex);
    std::unique_lock lock(_mutex);
    // Without a file the mark stays up, since the test stops at `_file`; `Open` then takes it
    // down.
    if (!_file || !std::exchange(_isUnwritten, false)) return true;
    const PreferenceValues values = _committed;
    lock.unlock();

    std::string failure;
    bool isWritten = true;
    try {
        if (const std::error_code backupError = _file->Save(values)) {
            // The values themselves are saved here, so this is reported but not tried again.
            failure = "saved, but without a backup: " + backupError.message();
        }
    } catch (const std::exception& error) {
        failure = fmt::format("not saved, will try again: {}", error.what());
        isWritten = false;
    }

    lock.lock();
    _failure = std::move(failure);
    // The next try takes `_committed` as it is by then, with any commit made during this save.
    if (!isWritten) MarkUnwritten();
    return isWritten;
}

void PreferenceStore::KeepWriting(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, stop, [this] { return _isUnwritten; });
        // The condition is never true, so this waits out the delay or ends at a stop. The lock is
        // free meanwhile, and further commits join the same save.
        _changed.wait_for(lock, stop, WriteDelay, [] { return false; });
        if (stop.stop_requested()) return;
        lock.unlock();
        WriteChanges();
    }
}

} // namespace Engine
