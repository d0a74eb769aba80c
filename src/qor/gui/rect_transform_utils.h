#pragma once

#include "engine/ui/rect_transform.h"
#include "qor/namespaces.h"

namespace Qor::RectTransformUtils {

/// The product of the vectors, component by component.
template <class... Vectors>
Vector2 MultiplyV2(Vectors... vectors) {
    return (Vector2(1) * ... * Vector2(vectors));
}

/// Moves the pivot to the middle and leaves the rectangle where it is.
inline void CenterPivot(RectTransform& rect) {
    const Vector2 middle(0.5f);
    const Vector2 position =
        rect.AnchoredPosition() +
        MultiplyV2(middle - rect.Pivot(), rect.SizeDelta(), rect.GetTransform().LocalScale());
    rect.SetPivot(middle);
    rect.SetAnchoredPosition(position);
}

} // namespace Qor::RectTransformUtils
