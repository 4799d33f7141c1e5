/*
 * Hands its own state to a list of other toggles, one index at a time. Going through the virtual
 * SetToggleableAt lets a derived class change how an item is set.
 */
#include "view/states/ToggleItems.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleItems, "Vanto.UI.ToggleItems", "Vanto", AToggleableBehaviour);

void ToggleItems::UpdateState() {
    // Re-reads the count: an item's update may change the list.
    for (std::size_t i = 0; i < Items.size(); ++i) SetToggleableAt(static_cast<int>(i), _state);
}

void ToggleItems::SetToggleableAt(int index, bool state) {
    // The sign is tested first, since -1 cast to an unsigned size would become a huge number. With
    // 3 items, 0 to 2 pass and 3 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size())
        throw std::out_of_range("index: " + std::to_string(index) + " is outside the " + std::to_string(Items.size()) +
                                " items");
    if (AToggleableBehaviour* item = Items[static_cast<std::size_t>(index)].Get()) item->SetState(state);
}

} // namespace quarnis
