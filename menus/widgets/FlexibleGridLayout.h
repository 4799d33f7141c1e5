#pragma once
// Sizes and places its children in a grid that fills its parent: the fit type chooses the rows and
// columns (a square grid, a fixed count of rows or of columns), and with the expand flags the cells
// share the parent's width or height. Rows fill from the top; the alignment's column (left, centre,
// right) places each row, a partial row centred on its own. Only upper alignments are supported: a
// middle or lower one fails the layout pass. It computes and places at the horizontal input pass.
// Without children it places nothing; a fixed count below 1 places nothing and logs one error.

#include "base/runtime/EnumReflection.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"

namespace quarnis {

enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };
PLATFORM_REFLECT_ENUM(FitType, Uniform, Width, Height, FixedRows, FixedColumns);

class FlexibleGridLayout : public engine::LayoutGroup {
public:
    enum class HorizontalAligmentOptions { Left = 0, Center = 1, Right = 2 };
    enum class VerticalAlignmentOptions { Upper = 0, Middle = 1, Lower = 2 };

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    engine::Vector2 spacing;
    bool expandToFitX = false;
    bool expandToFitY = false;

    // Throw std::out_of_range for an anchor outside 0..8.
    static HorizontalAligmentOptions ToHorizontal(engine::TextAnchor anchor);
    static VerticalAlignmentOptions ToVertical(engine::TextAnchor anchor);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    template <class V>
    void Fields(V& v) {
        engine::LayoutGroup::Fields(v);
        v("fitType", fitType);
        v("rows", rows);
        v("columns", columns);
        v("cellWidth", cellWidth);
        v("cellHeight", cellHeight);
        v("spacing", spacing);
        v("expandToFitX", expandToFitX);
        v("expandToFitY", expandToFitY);
    }

private:
    // The error for a bad fixed count is logged once, not every pass.
    bool _countErrorLogged = false;
};

} // namespace quarnis
