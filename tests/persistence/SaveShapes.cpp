/*
 * Gives ShapesSave its empty start state and enters the asset and reward types in the type
 * catalogue, with the reward family also carrying short JSON names.
 */
#include "tests/persistence/SaveShapes.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "platform/json/JsonTypeRegistration.h"

namespace quarnis::test {

// Assigns every member instead of relying on the initialisers, so an object that already holds
// values loses them all; a member left out here would keep its old value.
void ShapesSave::WriteDefaults() {
    integer = 0;
    big = 0;
    real = 0;
    single = 0;
    flag = false;
    text.clear();
    difficulty = Difficulty::Normal;
    numbers.clear();
    versions.clear();
    rewards.clear();
    bestReward.reset();
    counts.clear();
    byLevel.clear();
    slots.clear();
    slotList.clear();
    optionalLevel.reset();
    gems = {};
    coins = {};
    energy = {};
    lastLogin = {};
    played = {};
    exact = {};
    stamp = {};
    span = {};
    position = {};
    tint = {};
    definition.reset();
    definitions.clear();
}

PLATFORM_REGISTER_TYPE(TestDefinition, "Tests.Persistence.TestDefinition", "Tests", engine::Asset);
PLATFORM_REGISTER_JSON_TYPE(Reward, "Tests.Persistence.Reward", "Tests")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "Rew");
// Names Reward as the base, which ties this type to members declared as pointers to Reward.
PLATFORM_REGISTER_JSON_TYPE(GemReward, "Tests.Persistence.GemReward", "Tests", Reward)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "GemRew");
PLATFORM_REGISTER_JSON_TYPE(CoinReward, "Tests.Persistence.CoinReward", "Tests", Reward)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "CoinRew");

} // namespace quarnis::test
