#pragma once
// Shows a skill reward on a skill card, at the level the skill would reach with it.

#include "runs/skills/SkillDisplayController.h"

#include "economy/ui/ABaseRewardInstanceDisplay.h"

#include "engine/core/Ref.h"

namespace quarnis {

class IRewardInstance;

class SkillRewardInstanceDisplay : public ABaseRewardInstanceDisplay {
public:
    engine::Ref<SkillDisplayController> skillDisplay;

    bool CanDisplay(const IRewardInstance* instance) const override;
    // A skill reward's skill, one level up. A reward of no skill (or of an id the game does not know)
    // leaves the card's parts as they were and empties its skill; anything else changes nothing.
    void DisplayRewardInstance(const IRewardInstance* instance) override;

    template <class V>
    void Fields(V& v) {
        ABaseRewardInstanceDisplay::Fields(v);
        v("skillDisplay", skillDisplay);
    }
};

} // namespace quarnis
