#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Keeps a rectangle whose parent covers the screen clear of notches and rounded corners.
class SafeArea final : public UiComponent {
public:
    CLASS_FIELDS(SafeArea, UiComponent);

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace Engine
