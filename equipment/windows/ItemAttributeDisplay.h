#pragma once
// One attribute row of the item and enchant windows: the stat's icon and name, the attribute's value
// for the item and what a given grade and level add, and a locked look that names the rarity that
// unlocks it. Every field may be missing; a step that uses a missing one is skipped.

#include "equipment/items/AItemAttribute.h"
#include "equipment/items/ColorType.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class ItemAttributeDisplay : public ParentViewBehaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::Text> nextLevelAddition;
    engine::Ref<AToggleableBehaviour> lockedToggle;
    engine::Ref<engine::Text> lockedRarityText;
    ColorType rarityColor = ColorType::Default;

    void SetAttribute(const InventorySystem::ItemInstance& item, const std::shared_ptr<AItemAttribute>& attribute,
                      int enhancedGrade, int upgradeLevel);
    void SetUnlocked();
    void SetLocked(const std::shared_ptr<ItemRarityDefinition>& unlockRarity);

    // The locked state and the unlocking rarity's name, shared with the ability rows.
    static void SetLocked(AToggleableBehaviour* toggle, engine::Text* text, const ItemRarityDefinition* rarity,
                          ColorType colorType);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("icon", icon);
        v("nameText", nameText);
        v("value", value);
        v("nextLevelAddition", nextLevelAddition);
        v("lockedToggle", lockedToggle);
        v("lockedRarityText", lockedRarityText);
        v("rarityColor", rarityColor);
    }
};

} // namespace quarnis
