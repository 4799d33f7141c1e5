// The action and the condition on completion flags, both through the tutorials service.
#include "view/tutorials/ITutorialsManager.h"
#include "view/tutorials/IsTutorialFlagCompleted.h"
#include "view/tutorials/MarkTutorialFlagCompleted.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialAction, "Vanto.Tutorials.ATutorialAction", "Vanto").Abstract();
ENGINE_REGISTER_TYPE(MarkTutorialFlagCompleted, "Vanto.Tutorials.MarkTutorialFlagCompleted", "Vanto", ATutorialAction);
ENGINE_REGISTER_TYPE(IsTutorialFlagCompleted, "Vanto.Tutorials.IsTutorialFlagCompleted", "Vanto", ABoolCondition,
                     ICondition);

void MarkTutorialFlagCompleted::Execute() {
    // An empty identifier counts as no flag, so an asset named just TutorialFlag never reaches the
    // service.
    if (!Flag || Flag->Identifier().empty()) return;
    // This action can only set a flag; it never passes false to clear one.
    if (ITutorialsManager* service = Service<ITutorialsManager>()) service->SetTutorialFlagCompleted(*Flag, true);
}

bool IsTutorialFlagCompleted::GetValue() {
    if (!Flag || Flag->Identifier().empty()) return false;
    ITutorialsManager* service = Service<ITutorialsManager>();
    // The service is looked up on each call and not kept, so the answer is false while there is
    // none and follows the service once it exists.
    return service != nullptr && service->IsTutorialFlagCompleted(*Flag);
}

} // namespace quarnis
