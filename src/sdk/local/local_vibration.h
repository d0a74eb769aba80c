#pragma once

#include <deque>
#include <string>

#include "sdk/vibration_plugin.h"

namespace Sdk {

/// Stands in for the vibration plug-in: nothing shakes, and the latest calls are kept.
class LocalVibration : public IVibrationPlugin {
public:
    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(std::span<const std::int64_t> pattern) override;
    void Stop() override;

    /// Oldest first, such as "Vibrate 20", "VibratePattern 0 50 100" and "Stop".
    const std::deque<std::string>& Calls() const { return _calls; }

private:
    void Record(std::string call);

    std::deque<std::string> _calls;
};

} // namespace Sdk
