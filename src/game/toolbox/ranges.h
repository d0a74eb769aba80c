#pragma once

#include "engine/core/fields.h"
#include "game/namespaces.h"

namespace Game::Scripts::DataTypes {

struct FloatRange {
    float Min = 0;
    float Max = 0;
    RECORD_FIELDS(Min, Max);

    /// Both ends included.
    float GetRandom() const;
    float GetDistance() const;
    /// `delta` is clamped to 0..1.
    float Lerp(float delta) const;
    /// Where `value` lies, from 0 to 1. For an empty range these give 0 and 1 respectively.
    float InverseLerp(float value) const;
    float GetDelta(float value) const;
};

struct IntRange {
    int Min = 0;
    int Max = 0;
    RECORD_FIELDS(Min, Max);

    int GetRandom(bool lastExclusive = false) const;
};

} // namespace Game::Scripts::DataTypes
