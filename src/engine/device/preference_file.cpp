/*
 * Keeps preference values on the disk so that a save cut off midway leaves whole files. Saving
 * writes the text to a temporary file and syncs it, gives the old prefs.json a second name as the
 * backup, renames the temporary file over prefs.json and syncs the folder so that the rename lasts
 * too. Loading tries both files, falls back from the first to the second, and lists in
 * `_unreadable` those that would not parse. These are renamed away before a save touches either
 * name. The steps run through `Attempt`, where a fault can take the place of the action.
 */
#include "engine/device/preference_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/file_descriptor.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A path that cannot be examined, for want of permission say, is not "missing": reading it then
// fails and is logged, instead of passing for a first run.
bool IsMissing(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

// Takes the first free number, so earlier files stay: with prefs.json.unreadable-1 there, the next
// is prefs.json.unreadable-2.
fs::path AsideName(const fs::path& path) {
    fs::path name;
    std::error_code ignored;
    int number = 1;
    do {
        name = fmt::format("{}.unreadable-{}", path.string(), number++);
    } while (fs::exists(fs::symlink_status(name, ignored)));
    return name;
}

// These answer as the system calls under them do: false, with the reason in errno.

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    // One call may take only a part: if 4 of 10 bytes are written, the other 6 go round again. An
    // interrupted call is repeated with the same bytes.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncPath(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file && fsync(file.Get()) == 0;
}

/// A second name costs no write; a file system that has none gets a copy.
bool Duplicate(const fs::path& from, const fs::path& to) {
    // A link cannot be made over an existing name, and a save that was stopped may have left one.
    unlink(to.c_str());
    if (link(from.c_str(), to.c_str()) == 0) return true;

    std::error_code error;
    fs::copy_file(from, to, error);
    // `Attempt` takes the reason from errno, which `copy_file` does not promise to set.
    errno = error.value();
    return !error && SyncPath(to);
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : _folder(folder),
      _file(folder / "prefs.json"),
      _backup(folder / "prefs.json.bak"),
      _temporary(folder / "prefs.json.tmp") {}

PreferenceFile::Contents PreferenceFile::Load() {
    const std::optional<PreferenceValues> current = TryRead(_file);
    const std::optional<PreferenceValues> backup = TryRead(_backup);
    try {
        // A failure is only logged here, but the path stays in `_unreadable`, so the next save
        // meets it again.
        SetAsideUnreadable();
    } catch (const std::system_error& error) {
        Log::Error("Preferences: {}", error.what());
    }

    Contents contents{.backup = backup.value_or(PreferenceValues())};
    contents.current = current.value_or(contents.backup);
    // With both files gone this is false: the values are empty and there is nothing to restore.
    contents.isRecovered = !current && backup;
    if (contents.isRecovered) Log::Warning("Preferences: going on from {}", _backup.string());
    return contents;
}

std::error_code PreferenceFile::Save(const PreferenceValues& values) {
    // Comes first, or an unreadable prefs.json would become the backup or be replaced by the
    // rename.
    SetAsideUnreadable();
    WriteTemporary(FormatPreferences(values));
    // Must precede the rename, after which prefs.json holds the new values and the old ones have
    // no name.
    const std::error_code backupError = BackUp();
    Require(SaveStep::Rename, "cannot replace prefs.json",
            [&] { return std::rename(_temporary.c_str(), _file.c_str()) == 0; });
    Require(SaveStep::SyncFolder, "cannot sync the data folder", [&] { return SyncPath(_folder); });
    return backupError;
}

std::optional<PreferenceValues> PreferenceFile::TryRead(const fs::path& path) {
    if (IsMissing(path)) return std::nullopt;
    try {
        return ParsePreferences(ReadFile(path));
    } catch (const std::exception& error) {
        Log::Error("Preferences: {} is unreadable and is set aside as {}: {}", path.string(),
                   AsideName(path).filename().string(), error.what());
        _unreadable.push_back(path);
        return std::nullopt;
    }
}

void PreferenceFile::SetAsideUnreadable() {
    for (; !_unreadable.empty(); _unreadable.pop_back()) {
        const fs::path& path = _unreadable.back();
        Require(SaveStep::SetAside, "cannot set an unreadable file aside", [&] {
            // A file that has vanished since needs no new name; without this check its rename
            // would fail at every save.
            return IsMissing(path) || std::rename(path.c_str(), AsideName(path).c_str()) == 0;
        });
    }
}

void PreferenceFile::WriteTemporary(std::string_view text) {
    FileDescriptor file;
    Require(SaveStep::Create, "cannot create prefs.json.tmp", [&] {
        const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
        file = FileDescriptor(open(_temporary.c_str(), flags, 0644));
        return static_cast<bool>(file);
    });
    Require(SaveStep::Write, "cannot write prefs.json.tmp", [&] { return WriteAll(file, text); });
    // Without this the rename could reach the disk before the bytes, and a power cut would leave a
    // broken prefs.json.
    Require(SaveStep::Sync, "cannot sync prefs.json.tmp", [&] { return fsync(file.Get()) == 0; });
}

std::error_code PreferenceFile::BackUp() {
    if (IsMissing(_file)) return {};

    // Not by renaming prefs.json, which must be there at every moment.
    const fs::path next = _folder / "prefs.json.bak.tmp";
    const std::error_code error = Attempt(SaveStep::BackUp, [&] {
        return Duplicate(_file, next) && std::rename(next.c_str(), _backup.c_str()) == 0;
    });
    // That happens after a save that stopped between backup and rename: prefs.json and its backup
    // are then one file, and the new link is a third name for it.
    unlink(next.c_str()); // A rename between two names of one file leaves both.
    return error;
}

// A fault's error keeps the action from running. An action that returns false must leave errno
// set, as a zero there would read as success.
std::error_code PreferenceFile::Attempt(SaveStep step, const std::function<bool()>& action) const {
    if (const std::error_code fault = _fault ? _fault(step) : std::error_code()) return fault;
    return action() ? std::error_code() : std::error_code(errno, std::generic_category());
}

void PreferenceFile::Require(SaveStep step, const char* what,
                             const std::function<bool()>& action) const {
    if (const std::error_code error = Attempt(step, action)) throw std::system_error(error, what);
}

} // namespace Engine
