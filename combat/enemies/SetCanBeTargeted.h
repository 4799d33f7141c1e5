#pragma once
// Makes the tree's unit targetable or not at each update, then succeeds.

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class SetCanBeTargeted : public platform::behaviour::Action {
public:
    platform::behaviour::SharedBool newState = true;

    void OnLoad() override;
    // Failure without a unit.
    platform::behaviour::TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("newState", newState);
    }

private:
    engine::Ref<Unit> _controlledUnit;
};

} // namespace quarnis
