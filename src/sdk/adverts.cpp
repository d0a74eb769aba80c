/*
 * Turns a banner position into a point of the screen, with x growing to the right and y upwards.
 */
#include "sdk/adverts.h"

namespace Sdk {

Vector2 ScreenAnchor(AdPosition position) {
    switch (position) {
        case AdPosition::TopCenter: return {0.5f, 1};
        case AdPosition::TopLeft: return {0, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomLeft: return {0, 0};
        case AdPosition::BottomRight: return {1, 0};
        case AdPosition::MiddleCenter: return {0.5f, 0.5f};
        case AdPosition::MiddleLeft: return {0, 0.5f};
        case AdPosition::MiddleRight: return {1, 0.5f};
        // `BottomCenter` has no case of its own and shares this result with `Undefined`.
        default: return {0.5f, 0};
    }
}

} // namespace Sdk
