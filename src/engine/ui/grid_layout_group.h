#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Gives its children one size and sets them in rows, from the upper left. Each of the two passes
/// places every child anew, so a subclass may adjust the places after either.
class GridLayoutGroup : public LayoutGroup {
public:
    CLASS_FIELDS(GridLayoutGroup, LayoutGroup, _cellSize, _spacing, _columns);

    Vector2 CellSize() const { return _cellSize; }
    Vector2 Spacing() const { return _spacing; }

protected:
    LayoutSize MeasureChildren(RectAxis axis) override;
    void SetLayoutHorizontal() override { PlaceCells(); }
    void SetLayoutVertical() override { PlaceCells(); }

private:
    int Columns() const;
    int Rows() const;
    float Span(RectAxis axis, int cells) const;
    void PlaceCells();

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    int _columns = 0; ///< 0 for as many as fit.
};

} // namespace Engine
