#pragma once
// The clean slate of the remote-configuration tests: a reset world with a global game object whose
// first-open answer the test sets, an empty global data registry, and a remote table registered in it.

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "core/services/AGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis::test {

class FirstOpenGame : public AGame {
public:
    bool firstOpen = false;
    bool UseDontDestroyOnLoad() const override { return true; }
    bool IsFirstOpenInCurrentVersion() override { return firstOpen; }
};

class RemoteTestWorld : public engine::test::EngineTest {
protected:
    RemoteTestWorld() { BuildWorld(); }

    // The same slate again, for tables of cases that each need a fresh world.
    void ResetWorld() {
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        BuildWorld();
    }
    virtual void BuildWorld() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/remote");
        game = engine::SceneObject::Create("Game")->AddComponent<FirstOpenGame>();
        table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData(table);
    }

    void SetDefault(std::string key, std::string value) {
        table->DefaultValues.push_back(RemoteKeyValuePair{std::move(key), std::move(value)});
    }

    FirstOpenGame* game = nullptr;
    std::shared_ptr<RemoteConfigGlobalData> table;
};

} // namespace quarnis::test
