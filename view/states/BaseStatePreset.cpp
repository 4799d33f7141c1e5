/*
 * Registers the preset and applies its object presets in list order.
 */
#include "view/states/BaseStatePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseStatePreset, "Vanto.UI.BaseStatePreset", "Vanto", AStatePreset);

void BaseStatePreset::Apply() {
    for (std::size_t i = 0; i < ObjectPresets.size(); ++i) {
        // The shared_ptr copy keeps the preset alive should applying it change the list.
        const std::shared_ptr<ObjectStatePreset> preset = ObjectPresets[i];
        if (preset) preset->Apply();
    }
}

} // namespace quarnis
