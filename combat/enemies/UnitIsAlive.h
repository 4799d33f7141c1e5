#pragma once
// Tests the tree's damageable unit: success while its being alive equals IsAlive, else failure.

#include "combat/units/DamagableUnit.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class UnitIsAlive : public platform::behaviour::Action {
public:
    platform::behaviour::SharedBool IsAlive = true;

    void OnLoad() override;
    // Failure without a damageable unit.
    platform::behaviour::TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("IsAlive", IsAlive);
    }

private:
    engine::Ref<DamagableUnit> _controlledUnit;
};

} // namespace quarnis
