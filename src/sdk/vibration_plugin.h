#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/statics.h"

namespace Sdk {

/// The phone's vibration plug-in. Times are in milliseconds, and any call may throw.
class IVibrationPlugin {
public:
    static constexpr std::string_view androidClassName = "com.qorplugins.nativevibration.Vibration";

    virtual ~IVibrationPlugin() = default;

    /// The run's plug-in; null when there is none.
    static std::shared_ptr<IVibrationPlugin>& DefaultInstance() {
        return Engine::Static<std::shared_ptr<IVibrationPlugin>>();
    }

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void VibratePattern(std::span<const std::int64_t> pattern) = 0;
    virtual void Stop() = 0;
};

} // namespace Sdk
