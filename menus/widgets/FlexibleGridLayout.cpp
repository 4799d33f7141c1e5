/*
 * The horizontal input pass does all the work: it settles the row and column counts, then the cell
 * size, then places the children row by row. The counts and cell sizes it derives are written back
 * to the public fields, so a later pass starts from them. The other three layout passes are empty.
 */
#include "menus/widgets/FlexibleGridLayout.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(FlexibleGridLayout, "Quarnis.FlexibleGridLayout", "Quarnis", engine::Behaviour);

namespace {
// Rejects a value outside the nine anchors before it is split. Anchors run row by row, so the
// remainder by 3 is the column and the quotient the row: 5 gives column 2 (Right) and row 1
// (Middle).
int CheckedAnchor(engine::TextAnchor anchor) {
    const int value = static_cast<int>(anchor);
    if (value < 0 || value > 8) throw std::out_of_range("childAlignment must be an anchor from 0 to 8");
    return value;
}

// Rounds up so that a partial last row or column is counted: 7 children in 3 columns need 3 rows.
// The divisor must not be 0.
int CeilDiv(int n, int d) { return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(d))); }
} // namespace

FlexibleGridLayout::HorizontalAligmentOptions FlexibleGridLayout::ToHorizontal(engine::TextAnchor anchor) {
    return static_cast<HorizontalAligmentOptions>(CheckedAnchor(anchor) % 3);
}

FlexibleGridLayout::VerticalAlignmentOptions FlexibleGridLayout::ToVertical(engine::TextAnchor anchor) {
    return static_cast<VerticalAlignmentOptions>(CheckedAnchor(anchor) / 3);
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0) return;
    // These three types overwrite both expand flags and both counts. Five children give ceil(2.24)
    // = 3, a 3 by 3 grid for Uniform; Width then cuts the rows to ceil(5 / 3) = 2, and Height the
    // columns.
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        expandToFitX = true;
        expandToFitY = true;
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // A square grid keeps its count; the others derive one count from the other.
    const bool byColumns = fitType == FitType::Width || fitType == FitType::FixedColumns;
    const bool byRows = fitType == FitType::Height || fitType == FitType::FixedRows;
    if (byColumns || byRows) {
        int& fixed = byColumns ? columns : rows;
        // Stops before the divisions below, which need a count of at least 1. The children stay
        // where they are.
        if (fixed < 1) {
            if (!_countErrorLogged) {
                engine::Log::Error(byColumns ? "FlexibleGridLayout: columns must be at least 1"
                                             : "FlexibleGridLayout: rows must be at least 1",
                                   this);
                _countErrorLogged = true;
            }
            return;
        }
        // A valid count rearms the error, so a later bad one is logged again.
        _countErrorLogged = false;
        if (byColumns) {
            rows = CeilDiv(n, columns);
        } else {
            columns = CeilDiv(n, rows);
        }
    }
    const engine::RectTransform* rect = GetRectTransform();
    const engine::Vector2 size = rect ? rect->GetRect().Size() : engine::Vector2{};
    const auto& pad = Padding();
    const auto cols = static_cast<float>(columns);
    const auto rowCount = static_cast<float>(rows);
    // Without the flag, cellWidth keeps the value it was given; the height below works the same
    // way.
    if (expandToFitX) {
        cellWidth = size.x / cols - 2.0f * spacing.x / cols - static_cast<float>(pad.left + pad.right) / cols;
    }
    if (expandToFitY) {
        cellHeight =
            size.y / rowCount - 2.0f * spacing.y / rowCount - static_cast<float>(pad.top + pad.bottom) / rowCount;
    }
    const HorizontalAligmentOptions horizontal = ToHorizontal(ChildAlignment());
    const VerticalAlignmentOptions vertical = ToVertical(ChildAlignment());
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // The number of children in this row, which is less than columns just in a partial last
        // row: with 7 children in 3 columns, row 2 has min(7 - 6, 3) = 1.
        const int inRow = std::min(n - columns * row, columns);
        float x = 0.0f;
        if (horizontal == HorizontalAligmentOptions::Left ||
            (horizontal == HorizontalAligmentOptions::Center && inRow == columns)) {
            x = static_cast<float>(pad.left) + (cellWidth + spacing.x) * static_cast<float>(column);
        } else if (horizontal == HorizontalAligmentOptions::Center) {
            // Starts from the middle of the padded width and steps back half the row. With width
            // 300, cells of 100 and no padding or spacing, a lone child gets 150 - 50 = 100.
            x = (size.x + static_cast<float>(pad.left - pad.right)) / 2.0f +
                (static_cast<float>(column) - static_cast<float>(inRow) / 2.0f) * (cellWidth + spacing.x);
        } else {
            // Counts back from the right padding, so a partial row ends at the right edge: in the
            // same grid a lone child gets 300 - 100 = 200.
            x = size.x - static_cast<float>(pad.right) - static_cast<float>(inRow - column) * (cellWidth + spacing.x);
        }
        if (vertical != VerticalAlignmentOptions::Upper) {
            throw std::logic_error("FlexibleGridLayout: middle and lower alignments are not implemented");
        }
        const float y = static_cast<float>(pad.top) + (cellHeight + spacing.y) * static_cast<float>(row);
        engine::RectTransform* child = RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, x, cellWidth);
        SetChildAlongAxis(child, 1, y, cellHeight);
    }
}

} // namespace quarnis
