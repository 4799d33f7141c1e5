/*
 * Registers the test records under the names "$type" carries; two of them also name AReward as
 * base, which lets them stand where a reward is declared.
 */
#include "JsonTestTypes.h"

#include "base/json/JsonTypeRegistration.h"

namespace json_test {

PLATFORM_REGISTER_JSON_TYPE(AReward, "Game.Rewards.AReward", "Game");
PLATFORM_REGISTER_JSON_TYPE(ItemReward, "Game.Rewards.ItemReward", "Game", AReward);
PLATFORM_REGISTER_JSON_TYPE(ChestReward, "Game.Rewards.ChestReward", "Game", AReward);
PLATFORM_REGISTER_JSON_TYPE(Stranger, "Game.Other.Stranger", "Game");

} // namespace json_test
