/*
 * Fills the new-rarity summary in two stages. PrepareToOpenWindow draws the item and stores the
 * returned materials, and OnShow then hands those to the loot display and starts their reveal.
 */
#include "equipment/windows/NewRarityWindowController.h"

#include "equipment/windows/NewRarityContext.h"
#include "runs/ui/IRewardReveal.h"

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NewRarityWindowController, "Quarnis.NewRarityWindowController", "Quarnis", EquipWindowController);

namespace {

// The colour with the graphic's own alpha kept.
void Tint(engine::Graphic* graphic, engine::Color color) {
    if (graphic == nullptr) return;
    // The graphic's alpha wins over the rarity colour's, so a half-transparent glow stays half
    // transparent.
    color.a = graphic->GetColor().a;
    graphic->SetColor(color);
}

} // namespace

void NewRarityWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    EquipWindowController::PrepareToOpenWindow(context);
    const NewRarityContext* summary = context.As<NewRarityContext>();
    // Validity is checked here because the definition and rarity are dereferenced below without
    // further tests.
    if (!AcceptContext(summary != nullptr && summary->CurrentItem && summary->CurrentItem->IsValid())) {
        // Clears materials of an earlier opening, so UpdateSlots has nothing to show for a refused
        // context.
        returnedMaterial.reset();
        return;
    }
    returnedMaterial = summary->MaterialReturn;
    const InventorySystem::ItemInstance& item = *summary->CurrentItem;
    // The display gets its own copy, so later changes to the item don't reach it.
    if (EquipItemDisplay* display = newItemRecevedDisplay.Get()) display->SetItem(item.GetCopy(), false);
    const ItemRarityDefinition& rarity = *item.Rarity();
    if (engine::Text* text = rarityUpReceiveItemName.Get()) {
        text->SetText(item.Definition()->NameLocalized().ToString());
        Tint(text, rarity.LightTextColor());
    }
    if (engine::Text* text = rarityUpReceiveItemRarity.Get()) {
        text->SetText(rarity.NameLocalized().ToString());
        Tint(text, rarity.LightTextColor());
    }
    Tint(glowImage.Get(), rarity.Color());
    Tint(raysImage.Get(), rarity.Color());
}

void NewRarityWindowController::OnShow() {
    EquipWindowController::OnShow();
    UpdateSlots();
}

void NewRarityWindowController::UpdateSlots() {
    RewardInstanceDisplayController* loot = lootDisplay.Get();
    if (!returnedMaterial || returnedMaterial->Rewards()->empty() || loot == nullptr) return;
    // The display is emptied before the new rewards are set, so entries from an earlier showing
    // don't remain.
    loot->CleanDisplay();
    loot->SetRewardInstance(returnedMaterial.get());
    // The setting is a plain component, so the cast finds the interface; an unset reference or
    // another kind of component just means no reveal.
    if (auto* reveal = dynamic_cast<IRewardReveal*>(revealController.Get())) reveal->PlayRevealEffect();
}

} // namespace quarnis
