#pragma once
// Sets a toggle's state.

#include "view/states/AStateValuePresetOf.h"
#include "view/states/AToggleableBehaviour.h"

namespace quarnis {

class ToggleableStatePreset : public AStateValuePresetOf<AToggleableBehaviour, bool> {
public:
    using AStateValuePresetOf<AToggleableBehaviour, bool>::AStateValuePresetOf;
    using AStateValuePresetOf<AToggleableBehaviour, bool>::ApplyTo;
    void ApplyTo(AToggleableBehaviour* target) override;
};

} // namespace quarnis
