/*
 * Binds the generic value preset to a behaviour target and a bool.
 */
#pragma once
// Enables or disables any behaviour.

#include "engine/core/Behaviour.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

// A default-constructed preset holds false, so it disables its target.
class BehaviourEnabledPreset : public AStateValuePresetOf<engine::Behaviour, bool> {
public:
    using AStateValuePresetOf<engine::Behaviour, bool>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Behaviour, bool>::ApplyTo;
    void ApplyTo(engine::Behaviour* target) override;
};

} // namespace quarnis
