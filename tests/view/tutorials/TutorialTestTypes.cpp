/*
 * Registers the tutorial test types with the engine, each under a dotted name and with its base
 * types. The registrations stand at namespace scope in a source file, so including the header
 * elsewhere does not repeat them.
 */
#include "tests/view/tutorials/TutorialTestTypes.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::test {

ENGINE_REGISTER_TYPE(TestTutorialStep, "Tests.Tutorials.TestTutorialStep", "Tests", ATutorialStep);
// The bases are listed without the template: ATutorialStepList stands where the class itself
// derives from ATutorialStepListOf.
ENGINE_REGISTER_TYPE(TestTutorialStepList, "Tests.Tutorials.TestTutorialStepList", "Tests", ATutorialStepList,
                     engine::Asset);
ENGINE_REGISTER_TYPE(RecordingTutorialController, "Tests.Tutorials.RecordingTutorialController", "Tests",
                     ATutorialController, engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(RecordingTutorialsManager, "Tests.Tutorials.RecordingTutorialsManager", "Tests", ATutorialsManager,
                     engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(BubbleTextOnUpdate, "Tests.Tutorials.BubbleTextOnUpdate", "Tests", engine::StateMachineBehaviour);

} // namespace quarnis::test
