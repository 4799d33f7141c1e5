#pragma once
// Forwards its state to a list of further toggles.

#include "engine/core/Ref.h"
#include "view/states/AToggleableBehaviour.h"

#include <vector>

namespace quarnis {

class ToggleItems : public AToggleableBehaviour {
public:
    // Every index of Items in order.
    void UpdateState() override;
    // Sets State of the item at the index (an empty item is skipped); an index outside Items throws
    // std::out_of_range.
    virtual void SetToggleableAt(int index, bool state);

    std::vector<engine::Ref<AToggleableBehaviour>> Items;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("Items", Items);
    }
};

} // namespace quarnis
