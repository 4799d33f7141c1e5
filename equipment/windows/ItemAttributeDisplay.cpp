/*
 * Fills one attribute row from an item and an attribute, and switches its lock. The static
 * SetLocked does the work for the member overload and for the ability rows, which pass in their
 * own toggle and text.
 */
#include "equipment/windows/ItemAttributeDisplay.h"

#include "combat/units/ADynamicAttribute.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemAttributeDisplay, "Quarnis.ItemAttributeDisplay", "Quarnis", ParentViewBehaviour);

void ItemAttributeDisplay::SetAttribute(const InventorySystem::ItemInstance& item,
                                        const std::shared_ptr<AItemAttribute>& attribute, int enhancedGrade,
                                        int upgradeLevel) {
    if (!attribute) return;
    const std::shared_ptr<ADynamicAttribute> stat = attribute->Attribute();
    // An attribute without a stat leaves icon and name as they were, but its value and gain are
    // still written below.
    if (engine::Image* image = icon.Get(); image && stat) image->SetSprite(stat->Icon());
    if (engine::Text* text = nameText.Get(); text && stat) text->SetText(stat->NameLocalized().ToString());
    if (engine::Text* text = value.Get()) text->SetText(attribute->GetFormattedValue(item));
    if (engine::Text* text = nextLevelAddition.Get()) {
        // Hidden first, so a row filled earlier doesn't go on showing an old gain when there is no
        // next value to format.
        text->GetSceneObject()->SetActive(false);
        std::string next;
        if (attribute->TryGetFormattedNextValue(item, enhancedGrade, upgradeLevel, next)) {
            text->SetText(next);
            text->GetSceneObject()->SetActive(true);
        }
    }
}

void ItemAttributeDisplay::SetUnlocked() {
    if (AToggleableBehaviour* toggle = lockedToggle.Get()) toggle->SetState(false);
}

void ItemAttributeDisplay::SetLocked(const std::shared_ptr<ItemRarityDefinition>& unlockRarity) {
    SetLocked(lockedToggle.Get(), lockedRarityText.Get(), unlockRarity.get(), rarityColor);
}

void ItemAttributeDisplay::SetLocked(AToggleableBehaviour* toggle, engine::Text* text,
                                     const ItemRarityDefinition* rarity, ColorType colorType) {
    // The toggle comes before the rarity check: with a null rarity the row still looks locked, and
    // its text and colour stay unchanged.
    if (toggle != nullptr) toggle->SetState(true);
    if (text == nullptr || rarity == nullptr) return;
    text->SetText(rarity->NameLocalized().ToString());
    text->SetColor(rarity->GetColor(colorType));
}

} // namespace quarnis
