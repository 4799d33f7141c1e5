/*
 * Flattens the states of the authored controller into one list of clips, passing each through the
 * virtual ClipFor so that an override controller lists its replacements. Source may be null, and
 * the list is then empty.
 */
#include "engine/render/RuntimeAnimatorController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimatorController.h"

namespace engine {

ENGINE_REGISTER_TYPE(RuntimeAnimatorController, "Engine.RuntimeAnimatorController", "Engine", Asset);

namespace {

void Collect(const RuntimeAnimatorController& controller, const AnimatorStateMachine& machine,
             std::vector<std::shared_ptr<AnimationClip>>& out) {
    for (const AnimatorState& state : machine.states) {
        // A state without a clip leaves no entry, so positions in the list need not match state
        // indices.
        if (state.clip) out.push_back(controller.ClipFor(state.clip));
    }
    for (const AnimatorStateMachine& sub : machine.stateMachines) Collect(controller, sub, out);
}

} // namespace

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    if (const AnimatorController* source = Source()) {
        for (const AnimatorControllerLayer& layer : source->Layers()) Collect(*this, layer.stateMachine, out);
    }
    return out;
}

} // namespace engine
