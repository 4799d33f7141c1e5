/*
 * Registers the waves event flow with the JSON type system as a kind of EventLevelFlowInstance,
 * with a short type name attached.
 */
#include "runs/levels/WavesEventLevelFlowInstance.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis {

PLATFORM_REGISTER_JSON_TYPE(WavesEventLevelFlowInstance, "Quarnis.WavesEventLevelFlowInstance", "Quarnis",
                            EventLevelFlowInstance)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "WavesEventLevelFlowInstance");

} // namespace quarnis
