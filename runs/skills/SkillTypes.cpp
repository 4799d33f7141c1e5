// The skill service and its neighbours, registered with the catalogue for the programs that link the
// runs library.
#include "runs/skills/SkillDefinitionsStatic.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillLevelGrowthPreset.h"
#include "runs/skills/SkillManager.h"
#include "runs/skills/SkillRewardFilter.h"
#include "runs/skills/SkillRewardInstance.h"

#include "economy/records/ARewardInstance.h"
#include "economy/rewards/IRewardComparable.h"
#include "economy/rewards/IRewardFilter.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "persistence/loading/IHasLoadingRoutine.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillManager, "Quarnis.SkillManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);
ENGINE_REGISTER_TYPE(SkillDefinitionsTranslator, "Quarnis.SkillDefinitionsTranslator", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(SkillDefinitionsStatic, "Quarnis.SkillDefinitionsStatic", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(SkillLevelGrowthPreset, "Quarnis.SkillLevelGrowthPreset", "Quarnis", engine::Asset);

// Skill rewards live in saved reward trees under their short type name.
PLATFORM_REGISTER_JSON_TYPE(SkillRewardInstance, "Quarnis.SkillRewardInstance", "Quarnis", ARewardInstance,
                            IRewardComparable)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "SkillRew");
ENGINE_REGISTER_TYPE(SkillRewardFilter, "Quarnis.SkillRewardFilter", "Quarnis", IRewardFilter);

} // namespace quarnis
