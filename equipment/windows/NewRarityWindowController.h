#pragma once
// The new-rarity summary: the item at its new rarity in that rarity's colours and, when the merge gave
// materials back, those materials with their reveal.

#include "equipment/windows/EquipWindowController.h"

#include "equipment/screen/EquipItemDisplay.h"

#include "economy/records/MultiRewardInstance.h"
#include "economy/ui/RewardInstanceDisplayController.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class NewRarityWindowController : public EquipWindowController {
public:
    // Designer settings; all but the loot display may be missing.
    engine::Ref<EquipItemDisplay> newItemRecevedDisplay;
    engine::Ref<engine::Text> rarityUpReceiveItemName;
    engine::Ref<engine::Text> rarityUpReceiveItemRarity;
    engine::Ref<engine::Image> glowImage;
    engine::Ref<engine::Image> raysImage;
    engine::Ref<RewardInstanceDisplayController> lootDisplay;
    // A component that is an IRewardReveal.
    engine::Ref<engine::Component> revealController;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    const std::shared_ptr<MultiRewardInstance>& ReturnedMaterial() const { return returnedMaterial; }
    // A target for calls wired in the template.
    void NewRarityItemReceived() {}

    template <class V>
    void Fields(V& v) {
        EquipWindowController::Fields(v);
        v("newItemRecevedDisplay", newItemRecevedDisplay);
        v("rarityUpReceiveItemName", rarityUpReceiveItemName);
        v("rarityUpReceiveItemRarity", rarityUpReceiveItemRarity);
        v("glowImage", glowImage);
        v("raysImage", raysImage);
        v("lootDisplay", lootDisplay);
        v("revealController", revealController);
    }

protected:
    void OnShow() override;

private:
    void UpdateSlots();

    std::shared_ptr<MultiRewardInstance> returnedMaterial;
};

} // namespace quarnis
