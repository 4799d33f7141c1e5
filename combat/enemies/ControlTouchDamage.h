#pragma once
// Switches the touch-damage area of the tree's enemy on or off at each update, then succeeds.

#include "combat/units/Enemy.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class ControlTouchDamage : public platform::behaviour::Action {
public:
    platform::behaviour::SharedBool TouchDamageState = true;

    void OnLoad() override;
    // Failure without an enemy or without its touch-damage area.
    platform::behaviour::TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("TouchDamageState", TouchDamageState);
    }

private:
    engine::Ref<Enemy> _controlledUnit;
};

} // namespace quarnis
