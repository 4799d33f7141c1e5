/*
 * Sets each item by its position rather than by the group's own state, through the inherited
 * SetToggleableAt.
 */
#include "view/states/ToggleItemsGroup.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstdint>

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleItemsGroup, "Vanto.UI.ToggleItemsGroup", "Vanto", ToggleItems);

void ToggleItemsGroup::UpdateState() {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // Wide: StartIndex + Count must not overflow.
        const std::int64_t end =
            Count < 0 ? static_cast<std::int64_t>(Items.size()) : static_cast<std::int64_t>(StartIndex) + Count;
        const auto index = static_cast<std::int64_t>(i);
        // StartIndex 1 and Count 2 give an end of 3, so items 1 and 2 go on and 0 and 3 off; Count
        // 0 turns every item off.
        SetToggleableAt(static_cast<int>(i), StartIndex <= index && index < end);
    }
}

void ToggleItemsGroup::Setup(bool state, int startIndex, int count) {
    // The range must be in place before SetState, whose update reads it.
    StartIndex = startIndex;
    Count = count;
    SetState(state);
}

} // namespace quarnis
