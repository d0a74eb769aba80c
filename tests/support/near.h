#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace Testing {

/// For `EXPECT_TRUE`: says where the point is when it is not where it should be.
inline testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected,
                                       float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

} // namespace Testing
