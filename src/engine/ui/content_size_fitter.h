#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Gives its rectangle the size that its text, image or layout group prefers, on the chosen axes.
class ContentSizeFitter final : public UiComponent {
public:
    CLASS_FIELDS(ContentSizeFitter, UiComponent, _horizontal, _vertical);

    bool Fits(RectAxis axis) const { return axis == Horizontal ? _horizontal : _vertical; }
    void SetFits(RectAxis axis, bool fits);
    void Fit(RectAxis axis);

protected:
    void OnEnable() override;
    void OnDisable() override { GetRectTransform().parts.fitter = nullptr; }

private:
    bool _horizontal = false;
    bool _vertical = false;
};

} // namespace Engine
