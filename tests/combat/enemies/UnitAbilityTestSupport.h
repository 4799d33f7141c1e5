#pragma once
// A unit controller whose "Ability" trigger plays the ability slot from any state, with an idle clip
// of 3 s so that a task reading the clip now played tells the two apart.

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

namespace quarnis::test {

inline void ShapeAbilityController(engine::AnimatorController& controller) {
    engine::AnimatorStateMachine& base = controller.Layers()[0].stateMachine;
    for (engine::AnimatorState& state : base.states) {
        if (state.name == "Idle") state.clip = engine::AnimationClip::Create("DefaultIdle", 3.0f);
    }
    base.AddAnyStateTransition("DefaultAbility").AddCondition(engine::AnimatorConditionMode::If, "Ability");
}

} // namespace quarnis::test
