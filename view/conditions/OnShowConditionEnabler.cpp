/*
 * Evaluates the condition once per show, so a result that changes while the view is visible takes
 * effect at the next show.
 */
#include "view/conditions/OnShowConditionEnabler.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OnShowConditionEnabler, "Vanto.Conditions.OnShowConditionEnabler", "Vanto", AViewBehaviour);

void OnShowConditionEnabler::OnShow() {
    AViewBehaviour::OnShow();
    engine::SceneObject* target = ObjectToEnable.Get();
    if (target && Condition) target->SetActive(Condition->Evaluate());
}

} // namespace quarnis
