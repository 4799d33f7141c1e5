#pragma once
// The brain of an enemy: starts, pauses and stops its movement and behaviour. Here only the members a
// unit calls, which do nothing yet; the brains build on them.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class BaseBrain : public engine::ScriptBehaviour {
public:
    virtual void Initialize() {}
    virtual void StopMovementAndBehavior() {}
    virtual void PauseMovementAndBehavior() {}
    virtual void UnpauseMovementAndBehavior() {}
    virtual void ChangeMovementMultiplier(float multiplier) { (void)multiplier; }

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
