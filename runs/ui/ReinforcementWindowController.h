#pragma once
// The reinforcement offer of room 1: one skill, shown at the level it would reach, that a watched video
// adds. An offer whose table had no skill to give shows none and the video then adds nothing.

#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillStaticDropTable.h"

#include "services/ads/VideoButton.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class SkillManager;

class ReinforcementWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    std::shared_ptr<SkillStaticDropTable> dropTable;
    engine::Ref<SkillDisplayController> skillDisplay;
    engine::Ref<VideoButton> claimButton;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("dropTable", dropTable);
        v("skillDisplay", skillDisplay);
        v("claimButton", claimButton);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;

    const std::shared_ptr<SkillDefinition>& SelectedSkill() const { return _selectedSkill; }
    // The claim video was watched: the skill is added with its notification and the window closes.
    void OnVideoWatched();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SkillDefinition> _selectedSkill;
    SkillManager* _skillManager = nullptr;
};

} // namespace quarnis
