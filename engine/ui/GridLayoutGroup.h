#pragma once
// A grid: children in rows of cells of one size, left to right and then top to bottom, with `spacing`
// between cells. The column count is fixed, or the row count is fixed, or (flexible) as many columns
// as fit the group's width. The grid as a whole sits in the group by the child alignment; each child
// is given the cell's size.

#include "engine/ui/LayoutGroup.h"

#include "base/runtime/EnumReflection.h"
#include "engine/math/Vector2.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(_spacing, spacing); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
    // Columns or rows for a fixed constraint; at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { SetProperty(_constraintCount, count < 1 ? 1 : count); }

    // The columns and rows the children take at the group's present width.
    int Columns() const;
    int Rows() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("cellSize", _cellSize);
        v("spacing", _spacing);
        v("constraint", _constraint);
        v("constraintCount", _constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

PLATFORM_REFLECT_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);

} // namespace engine
