#pragma once

#include <string_view>
#include <vector>

namespace Engine {

struct QualityLevel {
    std::string_view name;
    int samples;      ///< For each pixel; more than 1 smooths edges.
    float coarseness; ///< How far, in pixels, a model's outline may be from its true shape.
};

/// The graphics quality of this run. Level 0 is the cheapest.
class QualitySettings {
public:
    static std::vector<std::string_view> Names();
    static int GetQualityLevel();
    /// A level that does not exist gives the nearest one that does.
    static void SetQualityLevel(int level);
    static const QualityLevel& Current();
};

} // namespace Engine
