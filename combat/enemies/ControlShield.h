#pragma once
// Raises or lowers the shield of the tree's object at each update, then succeeds.

#include "combat/units/ShieldController.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class ControlShield : public platform::behaviour::Action {
public:
    platform::behaviour::SharedBool shieldState = true;

    void OnLoad() override;
    // Failure without a shield.
    platform::behaviour::TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("shieldState", shieldState);
    }

private:
    engine::Ref<ShieldController> _shieldController;
};

} // namespace quarnis
