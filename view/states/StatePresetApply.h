#pragma once
// Applies the state preset of a state-preset component.

#include "view/states/AStateValuePresetOf.h"
#include "view/states/StatePresetBehaviour.h"

namespace quarnis {

class StatePresetApply : public AStateValuePresetOf<StatePresetBehaviour> {
public:
    using AStateValuePresetOf<StatePresetBehaviour>::ApplyTo;
    void ApplyTo(StatePresetBehaviour* target) override;
};

} // namespace quarnis
