#pragma once
// A behaviour of an avatar's animator state machine that picks one of its attack animations at random:
// each time the machine is entered, its integer parameter gets a random index below the number of
// entries (0 without entries), which the machine's transitions read.

#include "engine/render/StateMachineBehaviour.h"

#include <string>
#include <vector>

namespace quarnis {

class AttackAnimSelector : public engine::StateMachineBehaviour {
public:
    std::string m_parameterName = "ShootID";
    // Only the number of entries counts.
    std::vector<int> m_stateIDArray = std::vector<int>(6);

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;

    template <class V>
    void Fields(V& v) {
        v("m_parameterName", m_parameterName);
        v("m_stateIDArray", m_stateIDArray);
    }
};

} // namespace quarnis
