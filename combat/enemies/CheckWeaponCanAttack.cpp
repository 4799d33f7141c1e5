/*
 * Reads the shared weapon afresh at each update, testing for null first so that an empty field
 * fails without a call.
 */
#include "combat/enemies/CheckWeaponCanAttack.h"

namespace quarnis {

platform::behaviour::TaskStatus CheckWeaponCanAttack::OnUpdate() {
    const quarnis::Weapon* weapon = Weapon.Value().Get();
    return weapon && weapon->CanAttack() ? platform::behaviour::TaskStatus::Success
                                         : platform::behaviour::TaskStatus::Failure;
}

} // namespace quarnis
