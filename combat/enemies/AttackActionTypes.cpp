// The catalogue registrations of the enemies' attack actions and the shared field types they add.
#include "combat/enemies/AreaAttack.h"
#include "combat/enemies/Attack.h"
#include "combat/enemies/BatchAttack.h"
#include "combat/enemies/CheckWeaponCanAttack.h"
#include "combat/enemies/DigAttack.h"
#include "combat/enemies/DirectionalAttack.h"
#include "combat/enemies/Explode.h"
#include "combat/enemies/LeapAttack.h"
#include "combat/enemies/SlideAttack.h"
#include "combat/enemies/SpinStarAttack.h"
#include "combat/enemies/WhirlwindAttack.h"

#include "combat/attack/WeaponDirections.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

using platform::behaviour::SharedVariable;
using platform::behaviour::VariableOf;

// These wrap the two direction enums as shared variables, so that an action's field can hold them
// like any other shared value.
ENGINE_REGISTER_TYPE(VariableOf<BHWeaponDirections>, "Quarnis.SharedBHWeaponDirections", "Quarnis", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<Space>, "Quarnis.SharedSpace", "Quarnis", SharedVariable);

// Attack is registered without being marked abstract, so it can serve as an action by itself as
// well as the base of the ones below.
ENGINE_REGISTER_TYPE(Attack, "Quarnis.Attack", "Quarnis", BaseUnitAction);
ENGINE_REGISTER_TYPE(DirectionalAttack, "Quarnis.DirectionalAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(SpinStarAttack, "Quarnis.SpinStarAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(AreaAttack, "Quarnis.AreaAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(BatchAttack, "Quarnis.BatchAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(LeapAttack, "Quarnis.LeapAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(WhirlwindAttack, "Quarnis.WhirlwindAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(SlideAttack, "Quarnis.SlideAttack", "Quarnis", Attack);
ENGINE_REGISTER_TYPE(Explode, "Quarnis.Explode", "Quarnis", Attack);
// Registered directly under BaseUnitAction, so it does not inherit Attack's fields, such as the
// weapon and the waiting options, nor its handling of the avatar's signals.
ENGINE_REGISTER_TYPE(DigAttack, "Quarnis.DigAttack", "Quarnis", BaseUnitAction);
// A conditional and not an action: it shares the catalogue with the attacks but none of their base
// classes.
ENGINE_REGISTER_TYPE(CheckWeaponCanAttack, "Quarnis.CheckWeaponCanAttack", "Quarnis", platform::behaviour::Conditional);

} // namespace quarnis
