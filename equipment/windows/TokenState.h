#pragma once
// Where a token total stands on an item's grade ladder: the step being filled (NextGrade), the tokens
// gathered towards it and what it costs, and the position on the whole ladder (the index of the step
// below plus the fraction gathered).

namespace quarnis {

struct TokenState {
    float TotalFill = 0.0f;
    float CurrentProgress = 0.0f;
    int NextNeededValue = 0;
    int NextGrade = 0;

    // The grade the total reaches: the next one once its cost is gathered.
    int CurrentGrade() const {
        return CurrentProgress >= static_cast<float>(NextNeededValue) ? NextGrade : NextGrade - 1;
    }
    // The bar's fill fraction towards NextGrade.
    float CurrentFill() const { return TotalFill - static_cast<float>(NextGrade) + 1.0f; }
};

} // namespace quarnis
