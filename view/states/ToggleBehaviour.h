/*
 * Adds one target reference to the shared toggle component, whose state decides whether that
 * target is enabled.
 */
#pragma once
// Enables a behaviour while on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "view/states/AToggleableBehaviour.h"

namespace quarnis {

class ToggleBehaviour : public AToggleableBehaviour {
public:
    void UpdateState() override;

    // May stay empty, in which case an update changes nothing.
    engine::Ref<engine::Behaviour> TargetBehaviour;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("TargetBehaviour", TargetBehaviour);
    }
};

} // namespace quarnis
