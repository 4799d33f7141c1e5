#pragma once
// The clean slate of the skin tests: the engine world with the skin fixtures as assets, whose registry
// names the settings asset with the skin "Skins/Main" as the current skin.

#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactorySettings.h"
#include "persistence/skins/QuarnisFactorySkin.h"

#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>

namespace quarnis::test {

class SkinTest : public engine::test::EngineTest {
protected:
    SkinTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/skins"); }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }
    template <class T>
    static std::shared_ptr<T> New() {
        return engine::Asset::CreateInstance<T>();
    }
};

} // namespace quarnis::test
