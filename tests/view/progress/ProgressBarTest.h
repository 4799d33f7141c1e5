#pragma once
// The world of the progress bar tests: the engine test world (0.02 s frames), a global game object
// with a registered global sequencer, and the bar templates of tests/fixtures/view/progress.

#include "tests/engine/EngineTest.h"

#include "view/sequencer/GlobalSequencer.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <memory>
#include <string>

namespace quarnis::test {

class ProgressBarTest : public engine::test::EngineTest {
protected:
    explicit ProgressBarTest(bool withSequencer = true) {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/progress");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        if (withSequencer) {
            global = std::make_shared<GlobalSequencer>();
            RegisterService<IGlobalSequencer>(std::shared_ptr<IGlobalSequencer>(global));
        }
    }

    // An instance of templates/<name>, awake.
    static engine::SceneObject* Load(const std::string& name) {
        return engine::Instantiate(engine::Resources::Load<engine::Template>("templates/" + name));
    }
    // Frames of 0.02 s.
    void Frames(int n) { driver.Run(n); }
    std::size_t Immediate() const { return global ? global->ImmediateCount() : 0; }

    std::shared_ptr<GlobalSequencer> global;
};

} // namespace quarnis::test
