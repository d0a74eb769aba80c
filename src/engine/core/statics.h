#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace Engine {

/// Holds the state of the static facades for one run. The `Runtime` owns it.
class StaticStore {
public:
    using Make = void* (*)();
    using Unmake = void (*)(void*);

    /// Throws when another run is still going.
    StaticStore();
    /// Destroys the states, the newest first.
    ~StaticStore();

    static bool Exists();
    static int NewSlot();
    /// Throws when no run is going.
    static void* Get(int slot, Make make, Unmake unmake);

private:
    struct Made {
        int slot;
        Unmake unmake;
    };

    static constexpr int capacity = 512;

    std::array<std::atomic<void*>, capacity> _slots{};
    std::recursive_mutex _making;
    std::vector<Made> _made;
};

/// The run's one `T`, made on first use and destroyed with the `Runtime`. It takes the place of a
/// static variable, so that a second run in the same process starts afresh. Any thread may call it
/// while the run lasts; guarding the contents is up to `T`.
template <class T>
T& Static() {
    static const int slot = StaticStore::NewSlot();
    return *static_cast<T*>(StaticStore::Get(
        slot, []() -> void* { return new T(); },
        [](void* state) { delete static_cast<T*>(state); }));
}

} // namespace Engine
