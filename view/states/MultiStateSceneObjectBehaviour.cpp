/*
 * Switches between groups of scene objects by hiding all groups and then showing the first match.
 */
#include "view/states/MultiStateSceneObjectBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MultiStateSceneObjectBehaviour, "Vanto.UI.MultiStateSceneObjectBehaviour", "Vanto",
                     AMultiStateBehaviour);

bool MultiStateSceneObjectBehaviour::ApplyState(const std::string& stateID) {
    AMultiStateBehaviour::ApplyState(stateID);
    // Hiding must come first: an object listed in both items A and B would otherwise be switched
    // off again by B after A was shown.
    for (std::size_t i = 0; i < statePresets.size(); ++i) statePresets[i].SetActive(false);
    for (std::size_t i = 0; i < statePresets.size(); ++i) {
        if (statePresets[i].StateID == currentState) {
            statePresets[i].SetActive(true);
            return true;
        }
    }
    return false;
}

} // namespace quarnis
