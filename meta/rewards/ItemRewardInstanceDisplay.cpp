/*
 * Shows an item reward in a set of optional widgets: name, rarity, icon, frame, slot icon, level
 * and grade. Values come from the item and from its definition, rarity and type, and each widget
 * is skipped when not assigned. A missing definition or rarity clears the matching texts and
 * sprites, so a reused display does not keep those of the previous item.
 */
#include "meta/rewards/ItemRewardInstanceDisplay.h"

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemRewardInstanceDisplay, "Quarnis.ItemRewardInstanceDisplay", "Quarnis",
                     ABaseRewardInstanceDisplay);

// A null instance fails the cast and gives false.
bool ItemRewardInstanceDisplay::CanDisplay(const IRewardInstance* instance) const {
    return dynamic_cast<const ItemRewardInstance*>(instance) != nullptr;
}

void ItemRewardInstanceDisplay::DisplayRewardInstance(const IRewardInstance* instance) {
    const auto* reward = dynamic_cast<const ItemRewardInstance*>(instance);
    // Returns before touching any widget, so the display keeps what it showed before.
    if (reward == nullptr || !reward->Item()) return;
    const InventorySystem::ItemInstance& item = *reward->Item();
    const ItemDefinition* definition = item.Definition().get();
    const ItemRarityDefinition* rarity = item.Rarity().get();
    // The type is reached through the definition, so without a definition the slot icon is cleared
    // as well.
    const ItemTypeDefinition* type = definition != nullptr ? definition->Type().get() : nullptr;

    if (engine::RichTextLabel* name = Name.Get()) {
        name->SetText(definition != nullptr ? definition->NameLocalized().ToString() : std::string());
        // Without a rarity the text is emptied but the label keeps its earlier colour.
        if (UpdateNameColor && rarity != nullptr) name->SetColor(rarity->GetColor(NameColor));
    }
    if (engine::RichTextLabel* rarityName = RarityName.Get()) {
        rarityName->SetText(rarity != nullptr ? rarity->NameLocalized().ToString() : std::string());
        if (UpdateRarityColor && rarity != nullptr) rarityName->SetColor(rarity->GetColor(RarityColor));
    }
    if (engine::Image* image = ItemImage.Get()) image->SetSprite(definition != nullptr ? definition->Icon() : nullptr);
    if (engine::Image* frame = ItemBkg.Get()) frame->SetSprite(rarity != nullptr ? rarity->FrameImage() : nullptr);
    if (engine::Image* slot = SlotIcon.Get()) slot->SetSprite(type != nullptr ? type->SmallIcon() : nullptr);
    if (engine::RichTextLabel* level = levelText.Get()) {
        // Level 1 hides the panel and level 2 shows it with "2". While hidden, the label keeps its
        // old text, which is rewritten before the panel is shown again.
        const bool shown = item.Level() > 1;
        if (shown) level->SetText(std::to_string(item.Level()));
        // The panel is switched only when the level label is assigned too.
        if (engine::Transform* panel = levelPanelRoot.Get()) panel->GetSceneObject()->SetActive(shown);
    }
    if (StarsDisplay* stars = gradeDisplay.Get()) stars->SetStars(item.Grade());
}

} // namespace quarnis
