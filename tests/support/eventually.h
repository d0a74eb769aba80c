#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Testing {

/// Waits for something that another thread or process does. The limit is far beyond what a loaded
/// machine needs: it is there to end a test that has failed, not to time one.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace Testing
