/*
 * Drives the item window from the item held in _currentItem. PrepareToOpenWindow stores the item,
 * OnShow calls RefreshWindow, and that redraws texts, colours, buttons, rows and notification
 * marks from the item's present state. Equip and unequip close the window with a result, while an
 * upgrade pays, changes the item in place and redraws. The enchant window triggers another redraw
 * when it closes. The private refresh steps dereference _currentItem unchecked, so they rely on
 * RefreshWindow having tested it.
 */
#include "equipment/windows/ItemEquipWindowController.h"

#include "equipment/windows/CloseEquipWindowEquipRequestContext.h"
#include "equipment/windows/CloseEquipWindowUnEquipRequestContext.h"

#include "equipment/screen/EquipCells.h"
#include "equipment/screen/EquipItemContext.h"

#include "equipment/inventory/InventoryManager.h"

#include "services/records/EventItemUpgraded.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyAmountInt.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/AGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemEquipWindowController, "Quarnis.ItemEquipWindowController", "Quarnis", EquipWindowController);

namespace {

// The colour with the graphic's own alpha kept.
void Tint(engine::Graphic* graphic, engine::Color color) {
    if (graphic == nullptr) return;
    // The colour is a by-value copy, so the rarity's own colour isn't touched. A glow with alpha
    // 0.4 tinted by an opaque red ends up red at 0.4.
    color.a = graphic->GetColor().a;
    graphic->SetColor(color);
}

// Switches the whole scene object that carries the component; a null component is skipped.
void Show(engine::Component* component, bool shown) {
    if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}

// Resolves the references to the raw pointers DestroyChildrenImmediate takes as its exceptions.
// References that resolve to nothing are dropped, so the list can be shorter than the setting and
// holds no nulls.
std::vector<engine::Transform*> Kept(const std::vector<engine::Ref<engine::Transform>>& persistent) {
    std::vector<engine::Transform*> kept;
    kept.reserve(persistent.size());
    for (const engine::Ref<engine::Transform>& t : persistent)
        if (engine::Transform* transform = t.Get()) kept.push_back(transform);
    return kept;
}

// Makes a separately owned amount from a local one, because the displays and the upgrade event
// take shared pointers while the prices live on the stack.
std::shared_ptr<ICurrencyAmount> Copy(const CurrencyAmountInt& amount) {
    return CurrencyAmount<int>::CreateNew(amount.CurrencyDefinition(), amount.Value());
}

} // namespace

void ItemEquipWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    EquipWindowController::PrepareToOpenWindow(context);
    const EquipItemContext* item = context.As<EquipItemContext>();
    // As gives null for a context of another type, and an EquipItemContext with an empty item is
    // refused as well.
    if (!AcceptContext(item != nullptr && item->Item)) {
        // Dropping the item makes a later RefreshWindow return at its null check instead of
        // drawing an item from an earlier opening.
        _currentItem.reset();
        _equipped = false;
        return;
    }
    _currentItem = item->Item;
    _equipped = item->Equipped;
}

void ItemEquipWindowController::OnShow() {
    EquipWindowController::OnShow();
    RefreshWindow();
}

// Redraws everything and can be called repeatedly: on show, after an upgrade and when the enchant
// window closes. An absent or invalid item leaves the window as it was. The validity test must
// stay ahead of the rarity and definition, which are dereferenced without further checks.
void ItemEquipWindowController::RefreshWindow() {
    const InventorySystem::ItemInstance* item = _currentItem.get();
    if (item == nullptr || !item->IsValid()) return;
    const ItemRarityDefinition& rarity = *item->Rarity();
    if (engine::Text* text = itemNameText.Get()) {
        text->SetText(item->Definition()->NameLocalized().ToString());
        Tint(text, rarity.LightTextColor());
    }
    if (engine::Text* text = rarityText.Get()) {
        text->SetText(rarity.NameLocalized().ToString());
        Tint(text, rarity.LightTextColor());
    }
    Tint(glowImage.Get(), rarity.Color());
    Tint(raysImage.Get(), rarity.Color());
    if (EquipItemDisplay* display = itemDisplay.Get()) display->SetItem(_currentItem, false);
    if (engine::Text* text = levelText.Get())
        text->SetText(std::to_string(item->Level()) + "/" + std::to_string(rarity.MaxLevel()));
    RefreshButtons();
    RefreshAttributes();
    RefreshAbilities();
    if (DynamicNotificationHolder* holder = enchantNotification.Get())
        holder->SetOwnNotificationEnabled(item->IsEnchantPurchaseAvailable());
    if (DynamicNotificationHolder* holder = upgradeNotification.Get())
        holder->SetOwnNotificationEnabled(item->IsUpgradePurchaseAvailable());
}

void ItemEquipWindowController::RefreshButtons() {
    const InventorySystem::ItemInstance& item = *_currentItem;
    // Both buttons are hidden before the fitting one is shown, so equip and unequip don't appear
    // together whichever was visible before.
    Show(equipButton.Get(), false);
    Show(unEquipButton.Get(), false);
    Show(_equipped ? unEquipButton.Get() : equipButton.Get(), true);

    bool slotFree = false;
    InventoryManager* inventory = Service<InventoryManager>();
    const ItemTypeDefinition* type = item.Definition()->Type().get();
    if (inventory != nullptr && type != nullptr) {
        for (const ItemSlotType slot : type->AllowedSlots()) {
            InventoryManager::ItemPtr equipped;
            // One free slot is enough. For a type with two allowed slots, one filled and one
            // empty, the flag ends up true; without an inventory or a type it stays false and the
            // mark is hidden.
            if (!inventory->TryGetEquipped(slot, equipped)) slotFree = true;
        }
    }
    if (engine::SceneObject* mark = gearOnNotification.Get()) mark->SetActive(slotFree);

    using Listener = engine::PersistentEvent::Listener;
    if (engine::Button* button = equipButton.Get()) {
        // Listeners are cleared before binding because this runs on every redraw. Without it, one
        // tap after two redraws would run the handler twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(Listener::Bind(this, &ItemEquipWindowController::OnEquipClicked));
    }
    if (engine::Button* button = unEquipButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(Listener::Bind(this, &ItemEquipWindowController::OnUnEquipClicked));
    }

    CurrencyAmountInt material;
    CurrencyAmountInt gold;
    // The price is that of the level being bought: an item at level 4 asks for the price of level
    // 5. OnUpgradeClicked and OpenGoldShop use the same rule, so all three must change together.
    if (type != nullptr) type->GetPriceForUpgrade(item.Level() + 1, material, gold);
    if (CurrencyDisplay* display = upgradeMaterialsCurrencyDisplay.Get()) display->SetAmount(Copy(material));
    if (CurrencyDisplay* display = upgradeCoinsCurrencyDisplay.Get()) display->SetAmount(Copy(gold));

    // Gold is left out on purpose of this condition: missing material or an item that can't be
    // upgraded disables the button, but missing gold keeps it active and routes the tap to the
    // shop. With the material held and the gold short, canBuy is true and OnUpgradeWithoutGold is
    // bound.
    const bool canBuy = item.CanUpgrade() && HoldsEquipPrice(material);
    if (engine::Button* button = upgradeButton.Get()) {
        button->OnClick().RemoveAllListeners();
        if (canBuy)
            button->OnClick().AddListener(HoldsEquipPrice(gold)
                                              ? Listener::Bind(this, &ItemEquipWindowController::OnUpgradeClicked)
                                              : Listener::Bind(this, &ItemEquipWindowController::OnUpgradeWithoutGold));
        button->SetInteractable(canBuy);
    }
    if (ToggleState* state = upgradeButtonState.Get()) state->SetState(canBuy);
    // The toggle's state is applied once more at the end of the frame through ReapplyUpgradeState.
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &ItemEquipWindowController::ReapplyUpgradeState), this);

    if (engine::Button* button = enchantButton.Get()) {
        const bool canEnchant = item.CanEnchant();
        // An item that can't be enchanted loses the button altogether, unlike the upgrade button,
        // which stays visible but disabled.
        Show(button, canEnchant);
        button->OnClick().RemoveAllListeners();
        if (canEnchant)
            button->OnClick().AddListener(Listener::Bind(this, &ItemEquipWindowController::OnEnchantClicked));
    }
}

void ItemEquipWindowController::ReapplyUpgradeState() {
    if (ToggleState* state = upgradeButtonState.Get()) state->UpdateState();
}

void ItemEquipWindowController::RefreshAttributes() {
    engine::Transform* root = attributesRoot.Get();
    if (root == nullptr) return;
    const std::vector<engine::Transform*> kept = Kept(attributesContainerPersistant);
    // The old rows go before the template is checked, so without a template the section ends up
    // empty rather than showing rows of an earlier state.
    TransformExtensions::DestroyChildrenImmediate(*root, &kept);
    const ItemAttributeDisplay* original = attributeDisplayTemplate.Get();
    if (original == nullptr) return;
    const InventorySystem::ItemInstance& item = *_currentItem;
    const int grade = item.Grade();
    // Rows compare against the current grade and the next level, so at level 4 they show the gain
    // level 5 brings.
    const int level = item.Level() + 1;
    for (const std::shared_ptr<AItemAttribute>& attribute : item.GetCurrentAttributes()) {
        ItemAttributeDisplay* row = engine::Instantiate(original, root);
        // A copy is activated explicitly, so the template itself may be kept inactive in the
        // scene.
        row->GetSceneObject()->SetActive(true);
        row->SetAttribute(item, attribute, grade, level);
        row->SetUnlocked();
    }
    // Locked rows are added after the unlocked ones and therefore follow them under the root.
    for (const std::shared_ptr<AItemAttribute>& attribute : item.GetNextUnlockAttributes()) {
        ItemAttributeDisplay* row = engine::Instantiate(original, root);
        row->GetSceneObject()->SetActive(true);
        row->SetAttribute(item, attribute, grade, level);
        // A null attribute passes a null rarity, which locks the row without naming what unlocks
        // it.
        row->SetLocked(attribute ? attribute->UnlockedSinceRarity() : nullptr);
    }
}

void ItemEquipWindowController::RefreshAbilities() {
    engine::Transform* root = abilitiesRoot.Get();
    if (root == nullptr) return;
    const std::vector<engine::Transform*> kept = Kept(abilitiesContainerPersistant);
    TransformExtensions::DestroyChildrenImmediate(*root, &kept);
    const InventorySystem::ItemInstance& item = *_currentItem;
    const ItemDefinition::AbilityList current = item.GetCurrentAbilities();
    // Without a current ability the section goes, higher rarities' abilities with it.
    root->GetSceneObject()->SetActive(!current.empty());
    const ItemAbilityDisplay* original = abilityDisplayTemplate.Get();
    // The section's visibility is already set above, so returning here leaves it hidden, or shown
    // without new rows when just the template is missing.
    if (current.empty() || original == nullptr) return;
    for (const ItemAbility* ability : current) {
        ItemAbilityDisplay* row = engine::Instantiate(original, root);
        row->GetSceneObject()->SetActive(true);
        row->SetAbility(item, ability);
        row->SetUnlocked();
    }
    for (const ItemAbility* ability : item.GetNextUnlockAbilities()) {
        ItemAbilityDisplay* row = engine::Instantiate(original, root);
        row->GetSceneObject()->SetActive(true);
        row->SetAbility(item, ability);
        row->SetLocked(ability ? ability->UnlockedSinceRarity() : nullptr);
    }
}

// The window doesn't equip anything itself. It closes with the request as its result, and whoever
// opened it has to act on that; unequip works the same way.
void ItemEquipWindowController::OnEquipClicked() {
    if (!_currentItem) return;
    CloseWindow(ObjectValue::Of(CloseEquipWindowEquipRequestContext{_currentItem}));
}

void ItemEquipWindowController::OnUnEquipClicked() {
    if (!_currentItem) return;
    CloseWindow(ObjectValue::Of(CloseEquipWindowUnEquipRequestContext{_currentItem}));
}

void ItemEquipWindowController::OnEnchantClicked() {
    // The click sounds before the checks, so a tap that opens nothing is still heard.
    PlayEquipSound(&SoundModel::ButtonClick);
    if (!_currentItem) return;
    IWindowManager* windows = Service<IWindowManager>();
    if (windows == nullptr) return;
    // An item at its maximum grade goes to the rarity window, any other to the grade window.
    const std::shared_ptr<WindowDefinition>& definition =
        _currentItem->IsMaxGrade() ? enchantRarityWindow : enchantGradeWindow;
    // Until the enchant windows ship the tap is only the click.
    if (!definition) return;
    // The closing callback redraws this window, because the shared item may have changed in the
    // meantime.
    const WindowDetail::Ptr record = windows->OpenWindowOnRoot(
        definition, ObjectValue::Of(EquipItemContext(_currentItem)),
        WindowDetail::ClosedCallback::Bind(this, &ItemEquipWindowController::OnEnchantClosed));
    if (record == nullptr) engine::Log::Warning("[ItemEquipWindowController] The enchant window did not open.", this);
}

// Asks for the next level's price just to learn which currency the shop should open with; the
// amounts are not used.
void ItemEquipWindowController::OpenGoldShop() {
    CurrencyAmountInt material;
    CurrencyAmountInt gold;
    if (const ItemTypeDefinition* type = _currentItem ? _currentItem->Definition()->Type().get() : nullptr)
        type->GetPriceForUpgrade(_currentItem->Level() + 1, material, gold);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !catalogue) return;
    windows->OpenWindowOnRoot(catalogue->Shop(), ObjectValue::Of(gold.CurrencyDefinition()));
}

void ItemEquipWindowController::OnUpgradeWithoutGold() { OpenGoldShop(); }

void ItemEquipWindowController::OnUpgradeClicked() {
    PlayEquipSound(&SoundModel::ButtonClick);
    // Price and balances are read again here instead of being carried over from the last redraw,
    // since they may have changed while the window was open.
    if (!_currentItem || !_currentItem->IsValid()) return;
    const ItemTypeDefinition* type = _currentItem->Definition()->Type().get();
    if (type == nullptr) return;
    CurrencyAmountInt material;
    CurrencyAmountInt gold;
    type->GetPriceForUpgrade(_currentItem->Level() + 1, material, gold);
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // Gold is tested before material, so a shortage of gold leads to the shop even if the material
    // is short too.
    if (!HoldsEquipPrice(gold)) {
        OpenGoldShop();
        return;
    }
    // Never partly paid: without the material nothing is spent.
    if (!HoldsEquipPrice(material) || !_currentItem->CanUpgrade()) return;
    currencies->SpendCurrency(&gold, DirtyFlag::OnEndOfFrame);
    currencies->SpendCurrency(&material, DirtyFlag::OnEndOfFrame);
    // The copy must be taken before Upgrade, which changes the shared item in place. Otherwise the
    // event's before and after would show the same state.
    const std::shared_ptr<InventorySystem::ItemInstance> before = _currentItem->GetCopy();
    _currentItem->Upgrade();
    if (EventAggregator* events = Game::EventAggregator())
        events->Trigger(
            EventItemUpgraded("Upgrade", UpgradeType::LevelUp, before, _currentItem, 0, {Copy(gold), Copy(material)}));
    if (engine::ParticleSystem* particle = upgradeParticle.Get()) {
        // Stopped first so that a second upgrade in quick succession starts the effect again.
        particle->Stop();
        particle->Play();
    }
    // Brings the new level, the following price and the button's state up to date with the reduced
    // balances.
    RefreshWindow();
}

} // namespace quarnis
