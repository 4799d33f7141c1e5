#include "view/states/ObjectStatePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AStatePreset, "Vanto.UI.AStatePreset", "Vanto");
ENGINE_REGISTER_TYPE(ObjectStatePreset, "Vanto.UI.ObjectStatePreset", "Vanto", AStatePreset);

void ObjectStatePreset::Apply() {
    // By index: a preset may change the list it is in.
    for (std::size_t i = 0; i < ValuePresets.size(); ++i) {
        const std::shared_ptr<AStateValuePreset> preset = ValuePresets[i];
        if (preset) preset->ApplyTo(Target.Get());
    }
}

} // namespace quarnis
