#include "runs/skills/SkillDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillDefinition, "Quarnis.SkillDefinition", "Quarnis", SavedDefinition);

} // namespace quarnis
