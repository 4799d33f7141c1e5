/*
 * Sets a random integer parameter on entering the state machine and reports leaving it through a
 * delegate.
 */
#include "core/platform/RandomAnimationBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RandomAnimationBehaviour, "Vanto.Utils.RandomAnimationBehaviour", "Vanto",
                     engine::StateMachineBehaviour);

// Hashed once, so a later change of ParameterName has no effect on the parameter set.
void RandomAnimationBehaviour::Awake() { _parameterHash = engine::Animator::StringToHash(ParameterName); }

void RandomAnimationBehaviour::OnStateMachineEnter(engine::Animator& animator, int) {
    animator.SetInteger(_parameterHash, engine::Random::Range(0, AnimationsCount));
}

void RandomAnimationBehaviour::OnStateMachineExit(engine::Animator& animator, int stateMachinePathHash) {
    StateMachineBehaviour::OnStateMachineExit(animator, stateMachinePathHash);
    // The delegate may outlive the object it is bound to, so its target is checked before the
    // call.
    if (OnStateExitEvent && OnStateExitEvent.IsTargetAlive()) OnStateExitEvent();
}

} // namespace quarnis
