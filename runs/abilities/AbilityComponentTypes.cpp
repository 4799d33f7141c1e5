// The components that show the abilities on the player character, registered with the catalogue for
// the programs that link the runs library.
#include "runs/abilities/AProtectorBall.h"
#include "runs/abilities/FireProtectorBall.h"
#include "runs/abilities/IceProtectorBall.h"
#include "runs/abilities/InvincibilityShieldController.h"
#include "runs/abilities/LightningProtectorBall.h"
#include "runs/abilities/OrbitersRotationController.h"
#include "runs/abilities/PoisonProtectorBall.h"
#include "runs/records/ProtectorBallController.h"
#include "runs/records/ProtectorShieldsController.h"

// A ball names its owner unit, read here.
#include "combat/units/Unit.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OrbitersRotationController, "Quarnis.OrbitersRotationController", "Quarnis",
                     engine::ScriptBehaviour);
// The shield row follows a combat stat, so it is registered here with the runs, not with the records.
ENGINE_REGISTER_TYPE(ProtectorShieldsController, "Quarnis.ProtectorShieldsController", "Quarnis",
                     engine::ScriptBehaviour);

// The ball list names the balls, whose logic lives here with the runs.
ENGINE_REGISTER_TYPE(ProtectorBallController, "Quarnis.ProtectorBallController", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(AProtectorBall, "Quarnis.AProtectorBall", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(FireProtectorBall, "Quarnis.FireProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(IceProtectorBall, "Quarnis.IceProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(LightningProtectorBall, "Quarnis.LightningProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(PoisonProtectorBall, "Quarnis.PoisonProtectorBall", "Quarnis", AProtectorBall);
ENGINE_REGISTER_TYPE(InvincibilityShieldController, "Quarnis.InvincibilityShieldController", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
