#pragma once
// The clean slate of the save data tests: a storage test world with a global game object, and a
// loader component whose loading routine runs the whole load.

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveDataLoader.h"

#include "tests/persistence/StorageTest.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

namespace quarnis::test {

class SaveDataTest : public StorageTest {
protected:
    SaveDataTest() { game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    // Starts the save-data loader's routine; the first storage loads at once. The save-data tests need
    // no registry: without one in their assets an empty one is used, said so.
    SaveDataLoader* StartLoader() {
        if (!engine::Resources::HasFile(GlobalData::FILE_PATH)) GlobalData::UseEmptyRegistry();
        auto* loader = engine::SceneObject::Create("SaveDataLoader")->AddComponent<SaveDataLoader>();
        loader->StartRoutine(loader->LoadingRoutine());
        return loader;
    }
    // Runs the whole load to its end.
    void LoadAll() {
        StartLoader();
        driver.Run(11);
    }

    DefaultGame* game = nullptr;
};

} // namespace quarnis::test
