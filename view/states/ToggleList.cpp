#include "view/states/ToggleList.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleList, "Vanto.UI.ToggleList", "Vanto", AToggleableBehaviour);

void ToggleList::UpdateState() {
    // By index, re-reading the count: an update may change the lists.
    for (std::size_t i = 0; i < Toggles.size(); ++i) Toggles[i].SetState(_state);
    for (std::size_t i = 0; i < ToggleableBehaviours.size(); ++i) {
        if (AToggleableBehaviour* toggle = ToggleableBehaviours[i].Get()) toggle->SetState(_state);
    }
}

} // namespace quarnis
