#pragma once
// An animator state's behaviour that cancels a reward animation: entering the state sets the integer
// "RewardAnim" to 0.

#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/render/StateMachineBehaviour.h"

namespace quarnis {

class RewardAnimCancel : public engine::StateMachineBehaviour {
public:
    static constexpr const char* RewardAnimParameter = "RewardAnim";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.SetInteger(RewardAnimParameter, 0);
    }

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
