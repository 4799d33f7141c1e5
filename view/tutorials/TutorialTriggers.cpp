// The views that assign tutorial references and start tutorials.
#include "view/tutorials/ATutorialReferencesAssigner.h"
#include "view/tutorials/ATutorialStartTrigger.h"
#include "view/tutorials/ITutorialsManager.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialReferencesAssigner, "Vanto.Tutorials.ATutorialReferencesAssigner", "Vanto",
                     AViewBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(TutorialAwakeReferencesAssigner, "Vanto.Tutorials.TutorialAwakeReferencesAssigner", "Vanto",
                     ATutorialReferencesAssigner, AViewBehaviour);
ENGINE_REGISTER_TYPE(ATutorialStartTrigger, "Vanto.Tutorials.ATutorialStartTrigger", "Vanto",
                     ATutorialReferencesAssigner, AViewBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(TriggerTutorialOnShow, "Vanto.Tutorials.TriggerTutorialOnShow", "Vanto", ATutorialStartTrigger,
                     ATutorialReferencesAssigner, AViewBehaviour);

// Entries are written in list order, so when two of them share a ReferenceID the later value
// stays.
void ATutorialReferencesAssigner::AssignReferences() {
    for (const TutorialReferencedObject& pair : ReferencedObjects) {
        // An entry without a reference is skipped, but whatever Value.Get() gives is written
        // without a check of its own.
        if (pair.ReferenceID) pair.ReferenceID->SetValue(pair.Value.Get());
    }
}

void ATutorialStartTrigger::TryStartTutorial() {
    // This test comes before the assignment, so a preset that is not ready leaves the references
    // as they were.
    if (!TutorialPreset || !TutorialPreset->IsReadyToStart()) return;
    // The references must be set before the manager is asked, since a tutorial started by that
    // call may read them at once.
    AssignReferences();
    // Without a manager the references stay assigned and nothing starts.
    if (ITutorialsManager* service = Service<ITutorialsManager>()) service->TryStartTutorialIfReady(TutorialPreset, {});
}

void TriggerTutorialOnShow::OnShow() {
    ATutorialStartTrigger::OnShow();
    // Readiness is judged in the next frame, not during the show itself.
    ComponentExtensions::InvokeNextFrame(*this, [this] { TryStartTutorial(); });
}

} // namespace quarnis
