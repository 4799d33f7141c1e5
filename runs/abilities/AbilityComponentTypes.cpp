// The components that show the abilities on the player character, registered with the catalogue for
// the programs that link the runs library.
#include "runs/abilities/OrbitersRotationController.h"
#include "runs/records/ProtectorShieldsController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OrbitersRotationController, "Quarnis.OrbitersRotationController", "Quarnis",
                     engine::ScriptBehaviour);
// The shield row follows a combat stat, so it is registered here with the runs, not with the records.
ENGINE_REGISTER_TYPE(ProtectorShieldsController, "Quarnis.ProtectorShieldsController", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
