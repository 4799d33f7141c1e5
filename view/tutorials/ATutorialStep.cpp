#include "view/tutorials/ATutorialStep.h"

#include "view/tutorials/ATutorialStepList.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialStep, "Vanto.Tutorials.ATutorialStep", "Vanto").Abstract();
ENGINE_REGISTER_TYPE(ATutorialStepList, "Vanto.Tutorials.ATutorialStepList", "Vanto", engine::Asset).Abstract();

bool ATutorialStep::CheckAlreadyCompleted() const {
    for (const auto& condition : SkipStepIfAnyTrue) {
        if (condition && condition->Evaluate()) return true;
    }
    return false;
}

} // namespace quarnis
