#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Overrules the room that its rectangle asks a layout for. A negative value overrules nothing.
class LayoutElement final : public UiComponent {
public:
    CLASS_FIELDS(LayoutElement, UiComponent, _min, _preferred, _flexible, _ignoreLayout);

    void SetMinSize(Vector2 size);
    void SetPreferredSize(Vector2 size);
    void SetFlexibleSize(Vector2 shares);
    /// Whether the parent's layout group leaves this rectangle alone.
    bool IgnoresLayout() const { return _ignoreLayout; }

    LayoutSize Overrule(LayoutSize size, RectAxis axis) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _min{-1}, _preferred{-1}, _flexible{-1};
    bool _ignoreLayout = false;
};

} // namespace Engine
