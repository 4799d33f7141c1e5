// The wave triggers' and their pack's type registrations, so that definition assets can name them.
#include "runs/levels/CompoundTrigger.h"
#include "runs/levels/LevelStateTrigger.h"
#include "runs/levels/WaveTriggerPack.h"
#include "runs/records/TimeTrigger.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATrigger, "Quarnis.ATrigger", "Quarnis");
ENGINE_REGISTER_TYPE(TimeTrigger, "Quarnis.TimeTrigger", "Quarnis", ATrigger);
ENGINE_REGISTER_TYPE(CompoundTrigger, "Quarnis.CompoundTrigger", "Quarnis", ATrigger);
ENGINE_REGISTER_TYPE(LevelStateTrigger, "Quarnis.LevelStateTrigger", "Quarnis", ATrigger);
ENGINE_REGISTER_TYPE(WaveTriggerPack, "Quarnis.WaveTriggerPack", "Quarnis", engine::Asset);

} // namespace quarnis
