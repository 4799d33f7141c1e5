#pragma once
// Picks a random animation each time its animator enters the state machine that carries it: the
// integer parameter named ParameterName gets a whole number from 0 to AnimationsCount - 1 from the
// engine's random generator. Leaving the machine calls OnStateExitEvent when a caller has set it.

#include "base/runtime/Delegate.h"
#include "engine/render/StateMachineBehaviour.h"

#include <string>
#include <vector>

namespace quarnis {

class RandomAnimationBehaviour : public engine::StateMachineBehaviour {
public:
    std::string ParameterName;
    // Kept with the designer data; not read.
    std::vector<int> Values{0, 1, 2};
    int AnimationsCount = 3;
    base::runtime::Delegate<void()> OnStateExitEvent;

    void Awake() override;
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(engine::Animator& animator, int stateMachinePathHash) override;

    template <class V>
    void Fields(V& v) {
        v("ParameterName", ParameterName);
        v("Values", Values);
        v("AnimationsCount", AnimationsCount);
    }

private:
    int _parameterHash = 0;
};

} // namespace quarnis
