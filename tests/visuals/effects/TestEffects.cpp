/*
 * Registers both test effects for JSON, each with its full name, its base type and a short
 * type-name attribute, so that code working through the registry can handle them.
 */
#include "tests/visuals/effects/TestEffects.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis::test {

PLATFORM_REGISTER_JSON_TYPE(TestTriggerEffect, "Tests.Effects.TestTriggerEffect", "Tests", ATriggerEffect)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "TestTrigEff");
PLATFORM_REGISTER_JSON_TYPE(TestStatEffect, "Tests.Effects.TestStatEffect", "Tests", AIntStatEffect)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "TestStatEff");

} // namespace quarnis::test
