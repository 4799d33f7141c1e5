// The skill service and its neighbours, registered with the catalogue for the programs that link the
// runs library.
#include "runs/skills/RunPopupNotificationManager.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillManager.h"

#include "persistence/startup/IHasLoadingRoutine.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillManager, "Quarnis.SkillManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);
ENGINE_REGISTER_TYPE(SkillDefinitionsTranslator, "Quarnis.SkillDefinitionsTranslator", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(RunPopupNotificationManager, "Quarnis.RunPopupNotificationManager", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
