/*
 * Defines the hook log and registers the header's types with their bases, so that asset files can
 * name them in "$type".
 */
#include "tests/engine/assets/AssetTestTypes.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine::test {

std::vector<std::string>& HookLog() {
    // Built on the first call and shared by the whole process, so AssetTest clears it for each
    // test.
    static std::vector<std::string> log;
    return log;
}

ENGINE_REGISTER_TYPE(Reward, "Tests.Reward", "Tests");
ENGINE_REGISTER_TYPE(CoinReward, "Tests.CoinReward", "Tests", Reward);
ENGINE_REGISTER_TYPE(Definition, "Tests.Definition", "Tests", Asset);
ENGINE_REGISTER_TYPE(OtherAsset, "Tests.OtherAsset", "Tests", Asset);
ENGINE_REGISTER_TYPE(Health, "Tests.Health", "Tests", ScriptBehaviour);
ENGINE_REGISTER_TYPE(VanishOnWake, "Tests.VanishOnWake", "Tests", ScriptBehaviour);
ENGINE_REGISTER_TYPE(Link, "Tests.Link", "Tests", ScriptBehaviour);

} // namespace engine::test
