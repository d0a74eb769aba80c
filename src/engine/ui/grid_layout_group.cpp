/*
 * Derives columns from the width, rows from the columns and the child count, and cell places from
 * both. The width must therefore be settled before the height is measured.
 */
#include "engine/ui/grid_layout_group.h"

namespace Engine {

LayoutSize GridLayoutGroup::MeasureChildren(RectAxis axis) {
    if (axis == Vertical) return {Span(axis, Rows()), Span(axis, Rows())};
    if (_columns > 0) return {Span(axis, _columns), Span(axis, _columns)};
    const int squareColumns = CeilToInt(std::sqrt(RectChildren().size()));
    // Asks for at least one column and prefers a nearly square grid: ten children give four
    // columns.
    return {Span(axis, 1), Span(axis, squareColumns)};
}

int GridLayoutGroup::Columns() const {
    if (_columns > 0) return _columns;
    constexpr float rounding = 0.001f;
    const float step = std::max(_cellSize.x + _spacing.x, 1.0f);
    // The last column needs no spacing after it, so one is added to the room: 320 units with cells
    // of 100 and spacing of 10 give 330 / 110, three columns.
    return std::max(FloorToInt((Room(Horizontal) + _spacing.x + rounding) / step), 1);
}

int GridLayoutGroup::Rows() const {
    return CeilToInt(double(RectChildren().size()) / Columns());
}

float GridLayoutGroup::Span(RectAxis axis, int cells) const {
    return cells > 0 ? float(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0;
}

void GridLayoutGroup::PlaceCells() {
    const int columns = Columns();
    const Vector2 first{AlignedInset(Horizontal, Span(Horizontal, columns)),
                        AlignedInset(Vertical, Span(Vertical, Rows()))};
    int index = 0;
    for (RectTransform* child : RectChildren()) {
        const Vector2 cell{index % columns, index / columns};
        const Vector2 inset = first + cell * (_cellSize + _spacing);
        child->Place(Horizontal, inset.x, _cellSize.x);
        child->Place(Vertical, inset.y, _cellSize.y);
        ++index;
    }
}

} // namespace Engine
