#pragma once

#include <any>
#include <string>

namespace Qor {

/// Values of any type that one scene leaves for another, kept for the run.
class BufferManager {
public:
    static void SetVar(const std::string& key, std::any value);
    static void RemoveVar(const std::string& key);

    /// The stored value when there is one of exactly this type, or else `defVar`.
    template <class T>
    static T GetVar(const std::string& key, T defVar = {}) {
        const T* value = std::any_cast<T>(Find(key));
        return value ? *value : defVar;
    }

private:
    static const std::any* Find(const std::string& key);
};

} // namespace Qor
