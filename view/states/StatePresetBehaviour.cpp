#include "view/states/StatePresetBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StatePresetBehaviour, "Vanto.UI.StatePresetBehaviour", "Vanto", engine::ScriptBehaviour);

void StatePresetBehaviour::Apply() {
    // A copy: applying may replace the preset.
    if (const std::shared_ptr<StatePreset> preset = _statePreset) preset->Apply();
}

} // namespace quarnis
