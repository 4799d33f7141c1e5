/*
 * Start-up routine that makes sure an IGlobalSequencer service exists, yields one frame and then
 * destroys the scene object it sits on.
 */
#include "view/sequencer/SequencerInitializer.h"

#include "view/sequencer/GlobalSequencer.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include "engine/core/SceneObject.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(SequencerInitializer, "Vanto.Sequencer.SequencerInitializer", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

engine::Routine SequencerInitializer::LoadingRoutine() {
    // A sequencer registered earlier is kept, so running a second initializer does not replace it.
    if (!IsServiceRegistered<IGlobalSequencer>()) {
        std::shared_ptr<IGlobalSequencer> sequencer = std::make_shared<GlobalSequencer>();
        RegisterService<IGlobalSequencer>(std::move(sequencer));
    }
    co_await engine::NextFrame{};
    engine::Object::Destroy(GetSceneObject());
}

} // namespace quarnis
