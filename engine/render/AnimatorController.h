#pragma once
// An animator controller asset: typed parameters with defaults, and layers of state machines whose
// states play clips, have transitions and, with their machines, carry behaviours. Animators bind to it
// when they take it (Animator.h); changes made to a controller afterwards reach an animator when it
// takes the controller again.
//
// Data: {"$type": "AnimatorController",
//        "parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 1}, ...],
//        "layers": [{"name": "Base", "stateMachine": {"name": "Base", "defaultState": "Idle",
//                    "states": [{"name": "Idle", "clip": "clips/Idle", "speed": 1,
//                                "transitions": [{"destinationState": "Attack", "hasExitTime": false,
//                                                 "conditions": [{"mode": "If", "parameter": "Shoot"}]}],
//                                "behaviours": [{"$type": ...}]}],
//                    "anyStateTransitions": [...], "stateMachines": [...], "behaviours": [...]}}]}

#include "engine/render/AnimatorControllerParameter.h"
#include "engine/render/AnimatorStateMachine.h"
#include "engine/render/DataCheck.h"
#include "engine/render/RuntimeAnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorController : public RuntimeAnimatorController {
public:
    AnimatorController() = default;

    const AnimatorController* Source() const override { return this; }
    std::shared_ptr<AnimationClip> ClipFor(const std::shared_ptr<AnimationClip>& authored) const override {
        return authored;
    }

    static std::shared_ptr<AnimatorController> Create(std::string name = "");

    // The references stay valid until the next parameter or layer is added.
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string name);

    std::vector<AnimatorControllerParameter>& Parameters() { return _parameters; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    std::vector<AnimatorControllerLayer>& Layers() { return _layers; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }

    // Why the controller cannot be used, or "" (the place in `field`): a parameter or layer without a
    // name or given twice, a type that is not listed, a state name given twice in one machine, a length
    // not above 0 for a state without a clip, a speed that is not finite, a default state that is not in
    // its machine, a transition to a state that is not in its layer, or a condition on a parameter that
    // does not exist or is of a kind its mode cannot test.
    std::string Problem(std::string& field) const;

    template <class V>
    void Fields(V& v) {
        v("parameters", _parameters);
        v("layers", _layers);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = Problem(field);
            if (!problem.empty()) RefuseData(v, field, problem);
        }
    }

private:
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorControllerLayer> _layers;
};

} // namespace engine
