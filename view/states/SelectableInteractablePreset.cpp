/*
 * Writes the stored bool to a UI selectable's interactable flag; a null target is passed over.
 */
#include "view/states/SelectableInteractablePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SelectableInteractablePreset, "Vanto.UI.SelectableInteractablePreset", "Vanto", AStateValuePreset);

void SelectableInteractablePreset::ApplyTo(engine::Selectable* target) {
    if (!target) return;
    target->SetInteractable(_presetState);
}

} // namespace quarnis
