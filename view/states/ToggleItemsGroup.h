#pragma once
// Turns on the items of a range and every other item off, whatever its own state.

#include "view/states/ToggleItems.h"

namespace quarnis {

class ToggleItemsGroup : public ToggleItems {
public:
    // The range is StartIndex up to StartIndex + Count, or to the end of the list while Count is
    // negative; a range past the end sets only the items that exist.
    void UpdateState() override;
    // Stores the range, then sets State (which updates the items).
    virtual void Setup(bool state, int startIndex, int count);

    int StartIndex = 0;
    int Count = -1;

    template <class V>
    void Fields(V& v) {
        ToggleItems::Fields(v);
        v("StartIndex", StartIndex);
        v("Count", Count);
    }
};

} // namespace quarnis
