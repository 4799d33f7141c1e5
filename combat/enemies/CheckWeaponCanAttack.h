#pragma once
// Success when the field holds a weapon and that weapon can attack now; else failure.

#include "combat/enemies/SharedTaskTypes.h"

#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/TaskStatus.h"

namespace quarnis {

class CheckWeaponCanAttack : public platform::behaviour::Conditional {
public:
    SharedWeapon Weapon;

    platform::behaviour::TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Conditional::Fields(v);
        v("Weapon", Weapon);
    }
};

} // namespace quarnis
