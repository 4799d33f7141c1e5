#pragma once
// The cell of one tier: its number, the free and the bought-track reward with their states, and a claim
// button per side that only a ReadyToClaim side enables.

#include "meta/battlepass/BattlePassItemDisplay.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class MultiStatePresetBehaviour;
class RewardDefinitionDisplayController;

class BattlePassRewardItemDisplay : public BattlePassItemDisplay {
public:
    engine::Ref<engine::RichTextLabel> tierText;
    engine::Ref<engine::SceneObject> currentTierDisplay;
    engine::Ref<AToggleableBehaviour> activeTierToggle;
    engine::Ref<RewardDefinitionDisplayController> freeRewardDisplay;
    engine::Ref<RewardDefinitionDisplayController> passRewardDisplay;
    engine::Ref<engine::Button> freeClaimButton;
    engine::Ref<engine::Button> passClaimButton;
    engine::Ref<MultiStatePresetBehaviour> freeRewardState;
    engine::Ref<MultiStatePresetBehaviour> passRewardState;

    void SetData(const std::shared_ptr<BattlePassDisplayItemData>& data) override;
    // Empties both reward displays.
    void Clear() override;

    template <class V>
    void Fields(V& v) {
        BattlePassItemDisplay::Fields(v);
        v("tierText", tierText);
        v("currentTierDisplay", currentTierDisplay);
        v("activeTierToggle", activeTierToggle);
        v("freeRewardDisplay", freeRewardDisplay);
        v("passRewardDisplay", passRewardDisplay);
        v("freeClaimButton", freeClaimButton);
        v("passClaimButton", passClaimButton);
        v("freeRewardState", freeRewardState);
        v("passRewardState", passRewardState);
    }

private:
    void ClaimFree();
    void ClaimPass();
};

} // namespace quarnis
