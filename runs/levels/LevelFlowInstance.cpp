#include "runs/levels/LevelFlowInstance.h"

#include "runs/levels/FlowDefinitions.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/json/JsonTypeRegistration.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(FlowDefinitions, "Quarnis.FlowDefinitions", "Quarnis", engine::Asset);
PLATFORM_REGISTER_TYPE(ILevelFlow, "Quarnis.ILevelFlow", "Quarnis");
PLATFORM_REGISTER_JSON_TYPE(LevelFlowInstance, "Quarnis.LevelFlowInstance", "Quarnis", ILevelFlow)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "LevelFlowInstance");
PLATFORM_REGISTER_JSON_TYPE(EventLevelFlowInstance, "Quarnis.EventLevelFlowInstance", "Quarnis", LevelFlowInstance)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "EventLevelFlowInstance");

} // namespace quarnis
