#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// How a partly filled image grows: rightwards, upwards, or clockwise from the top.
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A sprite, or a plain rectangle without one. A sprite with a border is sliced: its corners keep
/// their shape while the rest stretches.
class Image : public Graphic {
public:
    CLASS_FIELDS(Image, Graphic, _sprite, _preserveAspect, _borderScale, _fillMethod, _fillAmount);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shows the whole sprite undistorted, as large as fits.
    void SetPreserveAspect(bool preserve);
    void SetFillMethod(FillMethod method);
    /// How much of it is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    LayoutSize Measure(RectAxis axis) override;

protected:
    void BuildMesh(DrawList& mesh) override;

private:
    Rect ShownRect() const;
    float UnitsPerPixel() const;
    void AddSlices(DrawList& mesh, Rect rect) const;

    Ref<Sprite> _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};

} // namespace Engine
