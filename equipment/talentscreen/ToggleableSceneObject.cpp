/*
 * Listens to the toggle from Awake to OnDestroy and passes each new value on to the visual. Awake
 * subscribes without applying the toggle's present value, and an unset toggle or visual is
 * skipped.
 */
#include "equipment/talentscreen/ToggleableSceneObject.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleableSceneObject, "Quarnis.ToggleableSceneObject", "Quarnis", engine::ScriptBehaviour);

void ToggleableSceneObject::Awake() {
    if (engine::Toggle* toggle = assignedToggle.Get()) toggle->OnValueChanged().AddListener(ChangeListener());
}

void ToggleableSceneObject::OnDestroy() {
    if (engine::Toggle* toggle = assignedToggle.Get()) toggle->OnValueChanged().RemoveListener(ChangeListener());
    engine::ScriptBehaviour::OnDestroy();
}

void ToggleableSceneObject::UpdateState(bool active) {
    if (AToggleableBehaviour* visual = toggleBehaviour.Get()) visual->SetState(active);
}

} // namespace quarnis
