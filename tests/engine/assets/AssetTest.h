#pragma once
// The engine test slate with the assets root at tests/fixtures/engine/assets and an empty hook log.

#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/assets/AssetTestTypes.h"

namespace engine::test {

class AssetTest : public EngineTest {
protected:
    AssetTest() {
        Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/engine/assets");
        HookLog().clear();
    }
};

} // namespace engine::test
