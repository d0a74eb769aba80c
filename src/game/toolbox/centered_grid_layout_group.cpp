/*
 * Lets the base grid place its children, then moves an incomplete last row to the middle.
 */
#include "game/toolbox/centered_grid_layout_group.h"

using namespace Engine;

void CenteredGridLayoutGroup::SetLayoutHorizontal() {
    GridLayoutGroup::SetLayoutHorizontal();
    AlignLastRow();
}

void CenteredGridLayoutGroup::SetLayoutVertical() {
    GridLayoutGroup::SetLayoutVertical();
    AlignLastRow();
}

void CenteredGridLayoutGroup::AlignLastRow() {
    const float pitch = CellSize().x + Spacing().x;
    if (pitch <= 0) return;
    // The last column has no spacing after it, hence the extra one: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3.
    const int columns = FloorToInt((GetRectTransform().Size().x + Spacing().x) / pitch);
    if (columns <= 0) return;

    // Seven children in 3 columns leave 1, moved by 110 * 2 / 2 = 110; six leave 0, and nothing
    // moves.
    const int inLastRow = static_cast<int>(RectChildren().size()) % columns;
    const Vector2 shift{pitch * static_cast<float>(columns - inLastRow) / 2, 0};
    for (RectTransform* child : RectChildren().last(inLastRow))
        child->SetAnchoredPosition(child->AnchoredPosition() + shift);
}
