#pragma once
// The sacrifice offer of a boss room: one skill for a share of the player character's base maximum
// health. Accepting takes that much health in one hit that ignores invulnerability, lowers the maximum
// health by as much and adds the skill. The offer can be drawn again once per opening. An offer whose
// table had no skill to give shows none, and taking it adds and costs nothing.

#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillStaticDropTable.h"

#include "services/ads/VideoButton.h"

#include "view/windows/BaseWindowController.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class APlayer;

class SacrificeWindowController : public BaseWindowController {
public:
    // Designer settings.
    engine::Ref<SkillDisplayController> skillDisplay;
    std::shared_ptr<SkillStaticDropTable> dropTable;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<VideoButton> reRollButton;
    engine::Ref<engine::RichTextLabel> healthText;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("skillDisplay", skillDisplay);
        v("dropTable", dropTable);
        v("acceptButton", acceptButton);
        v("reRollButton", reRollButton);
        v("healthText", healthText);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;

    const std::shared_ptr<SkillDefinition>& CurrentSkill() const { return _currentSkill; }
    // The re-roll video was watched: a new skill, and the re-roll button hidden until the next opening.
    void RerollReward();
    void AcceptReward();

    // The run service's share times the run's base maximum health; 0 without either service.
    static float SacrificeCost();
    // The character takes a hit of `cost` through its damage intake, invulnerability aside, and its
    // maximum health is lowered by as much.
    static void PayWithHealth(APlayer& player, float cost);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GenerateReward();

    std::shared_ptr<SkillDefinition> _currentSkill;
};

} // namespace quarnis
