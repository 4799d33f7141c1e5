// The catalogue registrations of the stat model and its displays.
#include "combat/units/ADynamicAttribute.h"
#include "combat/units/AnimatedFloatAttributeDisplay.h"
#include "combat/units/BaseValueModifier.h"
#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/FloatAttributeDisplay.h"
#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/IntAttributeDisplay.h"
#include "combat/units/IntDynamicAttribute.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/TriggerDynamicAttribute.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ADynamicAttribute, "Quarnis.ADynamicAttribute", "Quarnis", engine::Asset).Abstract();
ENGINE_REGISTER_TYPE(FloatDynamicAttribute, "Quarnis.FloatDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(IntDynamicAttribute, "Quarnis.IntDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(BoolDynamicAttribute, "Quarnis.BoolDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(TriggerDynamicAttribute, "Quarnis.TriggerDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(DynamicAttributesList, "Quarnis.DynamicAttributesList", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(DynamicAttributesManager, "Quarnis.DynamicAttributesManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);
ENGINE_REGISTER_TYPE(PlayerAttributesStatic, "Quarnis.PlayerAttributesStatic", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(AFloatValueModifier, "Quarnis.AFloatValueModifier", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(FloatAddModifier, "Quarnis.FloatAddModifier", "Quarnis", AFloatValueModifier);
ENGINE_REGISTER_TYPE(FloatMultiplyModifier, "Quarnis.FloatMultiplyModifier", "Quarnis", AFloatValueModifier);
ENGINE_REGISTER_TYPE(FloatAttributeDisplay, "Quarnis.FloatAttributeDisplay", "Quarnis", AViewBehaviour);
ENGINE_REGISTER_TYPE(IntAttributeDisplay, "Quarnis.IntAttributeDisplay", "Quarnis", AViewBehaviour);
ENGINE_REGISTER_TYPE(AnimatedFloatAttributeDisplay, "Quarnis.AnimatedFloatAttributeDisplay", "Quarnis",
                     FloatAttributeDisplay);

} // namespace quarnis
