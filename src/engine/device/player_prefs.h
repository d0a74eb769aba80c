#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The key-value preference store. Every change reaches the disk within a second, off the main
/// thread. Reading a key that is missing, or holds another kind of value, gives the fallback.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// A value that is not finite is refused with an error in the log.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes what has changed and waits for the disk. A failure is logged and tried again later.
    static void Save();

    /// The text that the backup file held under `key` when this run began: the way back for a
    /// caller that cannot make sense of the current one.
    static std::optional<std::string> GetBackupString(std::string_view key);
};

} // namespace Engine
