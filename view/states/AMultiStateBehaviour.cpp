#include "view/states/AMultiStateBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AMultiStateBehaviour, "Vanto.UI.AMultiStateBehaviour", "Vanto", engine::ScriptBehaviour)
    .Abstract();

bool AMultiStateBehaviour::ApplyState(const std::string& stateID) {
    currentState = stateID;
    return true;
}

void AMultiStateBehaviour::Awake() {
    // A copy: applying stores the id into the field it is read from.
    const std::string designed = currentState;
    ApplyState(designed);
}

} // namespace quarnis
