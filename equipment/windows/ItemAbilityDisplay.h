#pragma once
// One ability row of the item and enchant windows: the ability's icon and name and a locked look that
// names the rarity that unlocks it. The icon and name may be missing; the locked toggle and text are
// required.

#include "equipment/items/ColorType.h"
#include "equipment/items/ItemAbility.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class ItemAbilityDisplay : public ParentViewBehaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<AToggleableBehaviour> lockedToggle;
    engine::Ref<engine::Text> lockedRarityText;
    ColorType rarityColor = ColorType::Default;

    void SetAbility(const InventorySystem::ItemInstance& item, const ItemAbility* ability);
    void SetUnlocked();
    void SetLocked(const std::shared_ptr<ItemRarityDefinition>& unlockRarity);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("icon", icon);
        v("nameText", nameText);
        v("infoButton", infoButton);
        v("lockedToggle", lockedToggle);
        v("lockedRarityText", lockedRarityText);
        v("rarityColor", rarityColor);
    }
};

} // namespace quarnis
