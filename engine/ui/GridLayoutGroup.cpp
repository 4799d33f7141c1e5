/*
 * Lays children out in equal cells, row by row. Columns() settles the column count from the
 * constraint or the available width, and Rows() follows from it. The two Calculate methods report
 * sizes to the layout system, and SetCellsAlongAxis places the children along one axis at a time.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Division rounded up, for non-negative a: 7 children in threes need (7 + 2) / 3 = 3. A divisor of
// zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

} // namespace

int GridLayoutGroup::Columns() const {
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0) return 0;
    switch (_constraint) {
    case Constraint::FixedColumnCount: return std::min(_constraintCount, n);
    case Constraint::FixedRowCount: return CeilDiv(n, _constraintCount);
    case Constraint::Flexible: break;
    }
    const RectTransform* rect = GetRectTransform();
    const float width = rect ? rect->GetRect().width : 0.0f;
    const float step = _cellSize.x + _spacing.x;
    // The small margin keeps a width that fits exactly from losing a column to rounding.
    const int fit =
        step > 0.0f ? static_cast<int>(
                          std::floor((width - static_cast<float>(Padding().Horizontal()) + _spacing.x + 0.001f) / step))
                    : n;
    return std::clamp(fit, 1, n);
}

int GridLayoutGroup::Rows() const {
    const int columns = Columns();
    return columns == 0 ? 0 : CeilDiv(static_cast<int>(RectChildren().size()), columns);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount: minColumns = preferredColumns = _constraintCount; break;
    case Constraint::FixedRowCount: minColumns = preferredColumns = std::max(1, CeilDiv(n, _constraintCount)); break;
    case Constraint::Flexible:
        // Prefers a roughly square grid: 10 children give 4 columns. The minimum stays at one
        // column.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        break;
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    const float step = _cellSize.x + _spacing.x;
    // Takes off the gap after the last column: padding 20 and 3 columns of 100 with spacing 10
    // make 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, 0.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    // With the flexible constraint Rows() depends on the current width, so the width must be
    // settled before this runs.
    const float height = Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(Rows()) -
                         (Rows() > 0 ? _spacing.y : 0.0f);
    SetLayoutInputForAxis(height, height, 0.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int columns = Columns();
    if (columns == 0) return;
    const int count = axis == 0 ? columns : Rows();
    const float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    const float spacing = axis == 0 ? _spacing.x : _spacing.y;
    const float start =
        GetStartOffset(axis, cell * static_cast<float>(count) + spacing * static_cast<float>(count - 1));
    const std::vector<RectTransform*>& children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // With 3 columns, child 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1, both counted from
        // 0.
        const int at = axis == 0 ? index % columns : index / columns;
        SetChildAlongAxis(children[i], axis, start + (cell + spacing) * static_cast<float>(at), cell);
    }
}

} // namespace engine
