#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/fields.h"

namespace Engine {

/// One of the ways in which the player can turn a camera rig.
struct CameraAxis {
    /// Answers an axis's `inputValue` from its `inputName`.
    using Provider = Delegate<float(std::string_view)>;

    /// Serves every axis that has an input name. At first it knows "Mouse X" and "Mouse Y".
    static void SetProvider(Provider provider);

    /// How far the input turns the axis in a frame of that length.
    float TakeTurn(float seconds);

    float value = 0;
    /// This frame's drag, multiplied by the frame time. A drag is already a distance, so the axis
    /// divides the time out again and turns equally far at any frame rate.
    float inputValue = 0;
    /// When empty, `inputValue` is left to whoever sets it.
    std::string inputName;
    /// The change of `value` for one unit of drag; negative to invert it.
    float speed = 1;
    /// About how many seconds a turn is spread over, to hide the steps of a mouse or finger.
    float smoothing = 0;
    RECORD_FIELDS(value, inputName, speed, smoothing);

private:
    float _pendingTurn = 0;
};

/// The share of a gap that closes in `seconds` when about two thirds close in `damping` seconds.
float DampedShare(float damping, float seconds);

} // namespace Engine
