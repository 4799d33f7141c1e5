#pragma once
// An animator state's behaviour that fits an attack clip to the unit's attack speed: on entering the
// state, the current multiplier parameter becomes the next clip's length over the default multiplier.
// Without a next clip on layer 0 (or with a default of 0) the parameter is left as it is, with one
// warning per animator.

#include "engine/render/AnimatorClipInfo.h"
#include "engine/render/StateMachineBehaviour.h"

#include <string>
#include <vector>

namespace quarnis {

class SetAnimSpeed : public engine::StateMachineBehaviour {
public:
    std::string m_defMultName = "DefAttackSpeedMultiplier";
    std::string m_curMultName = "CurAttackSpeedMultiplier";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    template <class V>
    void Fields(V& v) {
        v("m_defMultName", m_defMultName);
        v("m_curMultName", m_curMultName);
    }

private:
    // Kept, so that entering the state allocates nothing.
    std::vector<engine::AnimatorClipInfo> _clips;
    bool _warned = false;
};

} // namespace quarnis
