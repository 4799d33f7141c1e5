/*
 * Stores the requested id through the base class, then applies the first entry that carries it.
 */
#include "view/states/MultiStatePresetBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MultiStatePresetBehaviour, "Vanto.UI.MultiStatePresetBehaviour", "Vanto", AMultiStateBehaviour);

bool MultiStatePresetBehaviour::ApplyState(const std::string& stateID) {
    AMultiStateBehaviour::ApplyState(stateID);
    for (std::size_t i = 0; i < _statePresets.size(); ++i) {
        // Later entries with the same id are not reached. The id stays stored even when the search
        // fails.
        if (_statePresets[i].StateID == currentState) {
            _statePresets[i].Apply();
            return true;
        }
    }
    return false;
}

} // namespace quarnis
