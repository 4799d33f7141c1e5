/*
 * Registers StageConfig as a JSON type and attaches the type name "StageCf" as an attribute.
 */
#include "persistence/savedata/StageConfig.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis {

PLATFORM_REGISTER_JSON_TYPE(StageConfig, "Quarnis.StageConfig", "Quarnis")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "StageCf");

} // namespace quarnis
