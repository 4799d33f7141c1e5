/*
 * Fills one ability row and switches its lock. The locked look is delegated to the static helper
 * of ItemAttributeDisplay, so a change there alters both kinds of row.
 */
#include "equipment/windows/ItemAbilityDisplay.h"

#include "equipment/windows/ItemAttributeDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemAbilityDisplay, "Quarnis.ItemAbilityDisplay", "Quarnis", ParentViewBehaviour);

void ItemAbilityDisplay::SetAbility(const InventorySystem::ItemInstance&, const ItemAbility* ability) {
    // Without a definition the row keeps whatever icon and name it had.
    if (ability == nullptr || !ability->Definition()) return;
    if (engine::Image* image = icon.Get()) image->SetSprite(ability->Definition()->Icon());
    if (engine::Text* text = nameText.Get()) text->SetText(ability->Definition()->NameLocalized().ToString());
}

void ItemAbilityDisplay::SetUnlocked() {
    if (AToggleableBehaviour* toggle = lockedToggle.Get()) toggle->SetState(false);
}

void ItemAbilityDisplay::SetLocked(const std::shared_ptr<ItemRarityDefinition>& unlockRarity) {
    // The helper takes plain pointers, so unset references arrive as null.
    ItemAttributeDisplay::SetLocked(lockedToggle.Get(), lockedRarityText.Get(), unlockRarity.get(), rarityColor);
}

} // namespace quarnis
