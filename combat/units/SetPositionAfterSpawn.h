#pragma once
// Put on a spawn state of an avatar's animator: leaving the state sets the animator's object back to
// its anchor (local position zero), wherever the spawn animation moved it.

#include "engine/render/StateMachineBehaviour.h"

namespace quarnis {

class SetPositionAfterSpawn : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace quarnis
