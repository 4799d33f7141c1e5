#pragma once
// One step of an item's grade ladder: the grade, the tokens that step costs from the grade below, and
// the tokens from grade 0 up to it.

namespace quarnis {

struct GradeHelpItem {
    int Grade = 0;
    int NeededTokens = 0;
    int CumulativeNeededTokens = 0;
};

} // namespace quarnis
