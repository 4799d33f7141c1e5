#pragma once
// A skill card that can be picked: its state behaviour shows Empty until the card has a skill, then
// Regular; the choice windows set Selected and Disabled. When created it only takes the Empty state:
// it neither links its children nor looks for its parent view then (it still relinks after a move).

#include "runs/skills/SelectableSkillState.h"
#include "runs/skills/SkillDisplayController.h"

#include "view/states/AMultiStateBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class SkillDisplaySelectableController : public SkillDisplayController {
public:
    engine::Ref<AMultiStateBehaviour> stateBehaviour;

    SelectableSkillState CurrentState() const { return _currentState; }
    void SetCurrentState(SelectableSkillState state) { _currentState = state; }
    // Stores the state and shows it.
    void SetState(SelectableSkillState state);

    using SkillDisplayController::SetSkill;
    // The card's parts, then Regular shown (Empty for no skill); CurrentState keeps its value.
    void SetSkill(const std::shared_ptr<SkillDefinition>& skill, int currentLevel) override;

    template <class V>
    void Fields(V& v) {
        SkillDisplayController::Fields(v);
        v("stateBehaviour", stateBehaviour);
    }

protected:
    void Awake() override;

private:
    void Show(SelectableSkillState state);

    SelectableSkillState _currentState = SelectableSkillState::Empty;
};

} // namespace quarnis
