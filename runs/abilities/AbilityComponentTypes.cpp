// The components that show the abilities on the player character, registered with the catalogue for
// the programs that link the runs library.
#include "runs/abilities/FireProtectorBall.h"
#include "runs/abilities/IceProtectorBall.h"
#include "runs/abilities/InvincibilityShieldController.h"
#include "runs/abilities/LightningProtectorBall.h"
#include "runs/abilities/OrbitersRotationController.h"
#include "runs/abilities/PoisonProtectorBall.h"

// A ball names its owner unit, read here.
#include "combat/units/Unit.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OrbitersRotationController, "Quarnis.OrbitersRotationController", "Quarnis",
                     engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(FireProtectorBall, "Quarnis.FireProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(IceProtectorBall, "Quarnis.IceProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(LightningProtectorBall, "Quarnis.LightningProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(PoisonProtectorBall, "Quarnis.PoisonProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(InvincibilityShieldController, "Quarnis.InvincibilityShieldController", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
