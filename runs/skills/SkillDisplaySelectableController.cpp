/*
 * Adds a visible state to the skill card: SetState stores a state and shows it, while setting a
 * skill only changes what is shown.
 */
#include "runs/skills/SkillDisplaySelectableController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillDisplaySelectableController, "Quarnis.SkillDisplaySelectableController", "Quarnis",
                     SkillDisplayController);

void SkillDisplaySelectableController::Awake() { SetState(SelectableSkillState::Empty); }

void SkillDisplaySelectableController::SetState(SelectableSkillState state) {
    _currentState = state;
    Show(state);
}

void SkillDisplaySelectableController::SetSkill(const std::shared_ptr<SkillDefinition>& skill, int currentLevel) {
    SkillDisplayController::SetSkill(skill, currentLevel);
    // Uses Show, not SetState: after SetState(Selected), a new skill shows Regular while
    // CurrentState still answers Selected.
    Show(skill ? SelectableSkillState::Regular : SelectableSkillState::Empty);
}

void SkillDisplaySelectableController::Show(SelectableSkillState state) {
    if (AMultiStateBehaviour* states = stateBehaviour.Get()) states->ApplyState(state);
}

} // namespace quarnis
