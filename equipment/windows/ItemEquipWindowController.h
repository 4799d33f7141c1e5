/*
 * Declares the item window's designer references, its click handlers and the two values that make
 * up its state. The references are filled through Fields, and the code resolves each one and
 * checks it for null before use, so a template may leave parts out. PrepareToOpenWindow sets the
 * state, OnShow draws it, and the handlers either close the window or change the item and redraw.
 * The attribute and ability sections follow one pattern: a root, a row template and a list of
 * children that survive a redraw.
 */
#pragma once
// The item window: one item in its rarity's colours, its level out of the rarity's maximum, its grade
// stars, its attributes with the gain of the next level, the attributes and abilities a higher rarity
// unlocks, and its abilities. It hands equip and unequip back to the equipment screen as its result,
// buys the next level for the type's material and gold, and opens the enchant or rarity-up window.
// Opened with anything but an EquipItemContext it closes at once, without animation.

#include "equipment/windows/EquipWindowController.h"
#include "equipment/windows/ItemAbilityDisplay.h"
#include "equipment/windows/ItemAttributeDisplay.h"

#include "equipment/screen/EquipItemDisplay.h"

#include "equipment/items/ItemInstance.h"

#include "services/notifications/DynamicNotificationHolder.h"

#include "view/states/ToggleState.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "economy/ui/CurrencyDisplay.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace quarnis {

class ItemEquipWindowController : public EquipWindowController {
public:
    // Designer settings.
    engine::Ref<EquipItemDisplay> itemDisplay;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> levelText;
    // Glow and rays take the rarity's main colour, while the name and rarity texts take its light
    // text colour. All four keep the alpha set in the template.
    engine::Ref<engine::Image> glowImage;
    engine::Ref<engine::Image> raysImage;
    engine::Ref<engine::ParticleSystem> upgradeParticle;
    // Its children are destroyed and rebuilt on each redraw, except those in the persistent list.
    // Anything else placed under it in the template is lost, including a row template that isn't
    // listed.
    engine::Ref<engine::Transform> attributesRoot;
    engine::Ref<ItemAttributeDisplay> attributeDisplayTemplate;
    std::vector<engine::Ref<engine::Transform>> attributesContainerPersistant;
    // Works like the attributes root, but its whole object is also hidden when the item has no
    // current ability.
    engine::Ref<engine::Transform> abilitiesRoot;
    engine::Ref<ItemAbilityDisplay> abilityDisplayTemplate;
    std::vector<engine::Ref<engine::Transform>> abilitiesContainerPersistant;
    // Shown when at least one slot allowed for the item's type is empty.
    engine::Ref<engine::SceneObject> gearOnNotification;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> unEquipButton;
    engine::Ref<engine::Button> enchantButton;
    engine::Ref<engine::Button> upgradeButton;
    // Follows the same condition as the upgrade button's interactable flag, so it shows the
    // available look even when just the gold is missing.
    engine::Ref<ToggleState> upgradeButtonState;
    engine::Ref<CurrencyDisplay> upgradeMaterialsCurrencyDisplay;
    engine::Ref<CurrencyDisplay> upgradeCoinsCurrencyDisplay;
    // May be empty; the enchant tap then opens nothing.
    std::shared_ptr<WindowDefinition> enchantGradeWindow;
    std::shared_ptr<WindowDefinition> enchantRarityWindow;
    engine::Ref<DynamicNotificationHolder> upgradeNotification;
    engine::Ref<DynamicNotificationHolder> enchantNotification;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    // Empty until a context is accepted, and again after one is refused.
    const std::shared_ptr<InventorySystem::ItemInstance>& CurrentItem() const { return _currentItem; }
    bool Equipped() const { return _equipped; }

    void RefreshWindow();
    void OnEquipClicked();
    void OnUnEquipClicked();
    void OnEnchantClicked();
    void OnUpgradeClicked();

    // The strings are the keys each setting is visited under. Renaming one breaks its match with
    // stored data, even if the member keeps its name.
    template <class V>
    void Fields(V& v) {
        EquipWindowController::Fields(v);
        v("itemDisplay", itemDisplay);
        v("itemNameText", itemNameText);
        v("rarityText", rarityText);
        v("levelText", levelText);
        v("glowImage", glowImage);
        v("raysImage", raysImage);
        v("upgradeParticle", upgradeParticle);
        v("attributesRoot", attributesRoot);
        v("attributeDisplayTemplate", attributeDisplayTemplate);
        v("attributesContainerPersistant", attributesContainerPersistant);
        v("abilitiesRoot", abilitiesRoot);
        v("abilityDisplayTemplate", abilityDisplayTemplate);
        v("abilitiesContainerPersistant", abilitiesContainerPersistant);
        v("gearOnNotification", gearOnNotification);
        v("equipButton", equipButton);
        v("unEquipButton", unEquipButton);
        v("enchantButton", enchantButton);
        v("upgradeButton", upgradeButton);
        v("upgradeButtonState", upgradeButtonState);
        v("upgradeMaterialsCurrencyDisplay", upgradeMaterialsCurrencyDisplay);
        v("upgradeCoinsCurrencyDisplay", upgradeCoinsCurrencyDisplay);
        v("enchantGradeWindow", enchantGradeWindow);
        v("enchantRarityWindow", enchantRarityWindow);
        v("upgradeNotification", upgradeNotification);
        v("enchantNotification", enchantNotification);
    }

protected:
    void OnShow() override;

private:
    void RefreshButtons();
    void RefreshAttributes();
    void RefreshAbilities();
    void OnUpgradeWithoutGold();
    // The returned data is ignored, as the redraw reads everything from the item.
    void OnEnchantClosed(const WindowDetail::ReturnDataPtr&) { RefreshWindow(); }
    void ReapplyUpgradeState();
    void OpenGoldShop();

    // Shared with the opener rather than copied, so an upgrade made here is visible to other
    // holders of the same item.
    std::shared_ptr<InventorySystem::ItemInstance> _currentItem;
    // Taken from the context at opening and not updated afterwards; it decides between the equip
    // and unequip buttons.
    bool _equipped = false;
};

} // namespace quarnis
