#pragma once
// Sets whether a UI selectable is interactable.

#include "engine/ui/Selectable.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class SelectableInteractablePreset : public AStateValuePresetOf<engine::Selectable, bool> {
public:
    using AStateValuePresetOf<engine::Selectable, bool>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Selectable, bool>::ApplyTo;
    void ApplyTo(engine::Selectable* target) override;
};

} // namespace quarnis
