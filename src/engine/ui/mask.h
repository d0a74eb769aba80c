#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Cuts everything below it to its rectangle, for the eye and for pointers.
class Mask final : public UiComponent {
public:
    CLASS_FIELDS(Mask, UiComponent);

protected:
    void OnEnable() override { GetRectTransform().parts.mask = this; }
    void OnDisable() override { GetRectTransform().parts.mask = nullptr; }
};

} // namespace Engine
