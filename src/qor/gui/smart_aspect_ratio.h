#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "qor/namespaces.h"

namespace Qor {

/// Fits the orthographic camera on its object, once, to a screen of another shape than designed.
class SmartAspectRatio : public Component {
public:
    struct Aspect {
        int x = 0;
        int y = 0;
        float type = 0; ///< How much of the lost width is made up: 0 none, 1 half, 2 all.
        RECORD_FIELDS(x, y, type);
    };

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// The longest shape first; the first that is no longer than the screen counts.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
    CLASS_FIELDS(SmartAspectRatio, Component, defaultAspectX, defaultAspectY, aspects);

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

private:
    void Awake() override;
    const Aspect* Choose(float screenRatio) const;
};

namespace Linker {
using Qor::SmartAspectRatio;
}

} // namespace Qor
