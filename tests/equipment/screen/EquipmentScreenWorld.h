/*
 * Builds an equipment screen in two steps. The constructor registers the currencies and prices,
 * starts the currency service and loads the inventory; BuildScreen then puts the scene objects
 * together by hand, fills the controller's fields and switches the screen on. Tests set amounts
 * with Hold, read the item cells back with ShownGrid and let animations play out with Fly.
 * ShownGrid goes through the controller pointer, which is null until BuildScreen has run.
 */
#pragma once
// The equipment world with gold, two token currencies (worth 1 and 5 tokens a unit) and the item material
// priced for levels 2 and 3 (3 material and 100 gold, then 4 and 200, for weapons and rings), and an equipment screen
// built in code: slot cells for the weapon and both rings, a grid and a material row in a fitted content column, the
// flight roots, the slot-choice overlay and the sort and auto-equip buttons; the cell templates and the item window
// come from the test's assets (tests/fixtures/equipment).

#include "equipment/screen/EquipItemDisplay.h"
#include "equipment/screen/EquipSlotDisplay.h"
#include "equipment/screen/EquipmentDisplayController.h"
#include "equipment/screen/EquipmentNotificationsController.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/equipment/EquipmentWorld.h"

#include "equipment/items/TokenCurrencyDefinition.h"
#include "equipment/items/UpgradePricingDefinition.h"

#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleState.h"
#include "view/windows/WindowDefinition.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyDefinitions.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/DirtyFlag.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <memory>
#include <string>

namespace quarnis::test {

class EquipmentScreenWorld : public EquipmentWorld {
protected:
    // Definitions and prices are complete before StartCurrencies and LoadInventory run, so
    // whatever loads there finds both item types already priced.
    EquipmentScreenWorld() {
        gold = NewCurrency<CurrencyDefinitionInt>("Gold");
        material = NewCurrency<CurrencyDefinitionInt>("QN_WeaponMaterial");
        tokenLow = NewCurrency<TokenCurrencyDefinition>("TokenLow");
        tokenMid = NewCurrency<TokenCurrencyDefinition>("TokenMid");
        // TokenLow is left at the value a new definition has, so a changed default would change
        // the 1 token a unit that tests count on.
        tokenMid->tokenValue = 5;
        auto translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
        translator->Definitions() = {gold, material, tokenLow, tokenMid};
        GlobalData::RegisterData<CurrencyDefinitions>(translator);
        auto pricing = engine::Asset::CreateInstance<UpgradePricingDefinition>();
        pricing->pricing = {{2, 3, 100}, {3, 4, 200}};
        // Both item types point to one pricing object: a test that edits the rows for weapons
        // edits them for rings too.
        for (const auto& type : {weapon, ring}) {
            type->upgradeMaterial = material;
            type->pricingDefinition = pricing;
        }
        // The same four currencies as in the definitions list above; a currency added to one list
        // belongs in the other as well.
        StartCurrencies({gold, material, tokenLow, tokenMid});
        LoadInventory();
    }

    // The amount replaces what was held, it is not added to it.
    void Hold(const std::shared_ptr<ABaseCurrencyDefinition>& currency, int amount) {
        currencies->SetCurrency<int>(currency, amount, DirtyFlag::OnEndOfFrame);
    }

    // Creates the object with a RectTransform in place of a plain transform, which is what makes
    // the cast here and in Rect valid. A null parent makes a root; otherwise the local placement
    // is kept under the new parent.
    static engine::SceneObject* Ui(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        static_cast<engine::RectTransform*>(object->GetTransform())->SetSizeDelta({100, 100});
        return object;
    }
    // The cast is unchecked, so the object has to come from Ui or have been created with a
    // RectTransform in some other way.
    static engine::RectTransform* Rect(engine::SceneObject* object) {
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }

    // A cell with a button, a level text, a canvas group and gear-on and highlight marks.
    static EquipItemDisplay* NewCell(const std::string& name, engine::SceneObject* parent) {
        // The level text and both marks are children of the cell, so they move and disappear
        // together with it.
        engine::SceneObject* object = Ui(name, parent);
        auto* cell = object->AddComponent<EquipItemDisplay>();
        cell->canvasGroup = object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<engine::Image>();
        cell->button = object->AddComponent<engine::Button>();
        cell->levelText = Ui("Level", object)->AddComponent<engine::Text>();
        cell->gearOnNotification = Ui("GearOn", object);
        cell->highlightCornersRoot = Ui("Corners", object);
        return cell;
    }

    // Returns the controller and also keeps it, with the screen root, in the fields. A second call
    // would overwrite both pointers while the first screen stayed in the scene.
    EquipmentDisplayController* BuildScreen() {
        screen = Ui("Screen", nullptr);
        screen->AddComponent<engine::Canvas>();
        // The root stays inactive until the last step, so the controller does not go live while
        // its references are still empty. New fields have to be filled before that final
        // activation.
        screen->SetActive(false);
        controller = screen->AddComponent<EquipmentDisplayController>();
        for (const ItemSlotType slot : {ItemSlotType::Weapon, ItemSlotType::RingLeft, ItemSlotType::RingRight}) {
            engine::SceneObject* slotObject = Ui("Slot", screen);
            auto* display = slotObject->AddComponent<EquipSlotDisplay>();
            display->itemDisplay = NewCell("Equipped", slotObject);
            // The enum's numeric value sets the place: a slot of value n stands at x = 100 * n, so
            // cells 100 wide sit side by side without overlapping.
            Rect(slotObject)->SetAnchoredPosition({100.0f * static_cast<float>(slot), 500});
            controller->slotDisplays.push_back({slot, display});
        }
        engine::SceneObject* content = Ui("Content", screen);
        content->AddComponent<engine::VerticalLayoutGroup>();
        controller->contentSizeFitter = content->AddComponent<engine::ContentSizeFitter>();
        // The content's height follows the preferred heights of the grid and the material row
        // stacked in it, so it changes with the number of cells.
        controller->contentSizeFitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        engine::SceneObject* grid = Ui("Grid", content);
        grid->AddComponent<engine::GridLayoutGroup>()->SetCellSize({50, 50});
        controller->itemCollectionRoot = Rect(grid);
        engine::SceneObject* materials = Ui("Materials", content);
        materials->AddComponent<engine::HorizontalLayoutGroup>();
        controller->materialCollectionRoot = Rect(materials);
        // A child that is in the grid before the controller first fills it. It has no
        // EquipItemDisplay, so ShownGrid passes over it whether or not it is still there.
        Ui("Stale", grid);
        controller->itemExchangeRoot = Rect(Ui("Exchange", screen));
        controller->unEquipTargetRoot = Rect(Ui("Target", screen));
        // Well away from the slots, which stand at height 500, so the end of a flight to this
        // target cannot be confused with a slot's position.
        Rect(controller->unEquipTargetRoot.Get()->GetSceneObject())->SetAnchoredPosition({-300, -300});
        engine::SceneObject* overlay = Ui("Overlay", screen);
        controller->selectSlotOverlay = overlay->AddComponent<engine::CanvasGroup>();
        // Made before the choices and the selecting cell, so it lies behind them and its button
        // gets the clicks that miss them.
        engine::SceneObject* background = Ui("Background", overlay);
        background->AddComponent<engine::Image>();
        controller->selectSlotBackgroundButton = background->AddComponent<engine::Button>();
        controller->selectSlotItemDisplayRoot = Rect(Ui("Choices", overlay));
        controller->selectSlotItemSelecting = NewCell("Selecting", overlay);
        // The overlay is closed by its own flag, so activating the screen root below does not open
        // it.
        overlay->SetActive(false);
        engine::SceneObject* sort = Ui("Sort", screen);
        sort->AddComponent<engine::Image>();
        controller->changeSortingButton = sort->AddComponent<engine::Button>();
        controller->changeSortingButtonState = sort->AddComponent<MultiStatePresetBehaviour>();
        engine::SceneObject* autoEquip = Ui("AutoEquip", screen);
        autoEquip->AddComponent<engine::Image>();
        controller->autoEquipButton = autoEquip->AddComponent<engine::Button>();
        controller->autoEquipButtonState = autoEquip->AddComponent<ToggleState>();
        // The cell templates and the item window of the test's assets.
        controller->itemDisplayTemplate = engine::Resources::Load<engine::Template>("Equipment/ItemCell");
        controller->itemDisplaySmallTemplate = engine::Resources::Load<engine::Template>("Equipment/ItemCellSmall");
        controller->currencyDisplayTemplate = engine::Resources::Load<engine::Template>("Equipment/CurrencyCell");
        controller->materialCurrenciesToDisplay = {material, gold};
        controller->equipItemWindowDefinition = engine::Resources::Load<WindowDefinition>("Windows/ItemEquip");
        screen->SetActive(true);
        return controller;
    }

    // The shown grid cells in order.
    std::vector<EquipItemDisplay*> ShownGrid() const {
        std::vector<EquipItemDisplay*> shown;
        // Children are read in sibling order, which is the order the grid lays them out.
        // ActiveSelf looks at the cell's own flag: a cell hidden in place is left out, while an
        // inactive parent alone hides nothing from this list.
        engine::Transform* root = controller->itemCollectionRoot.Get();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* cell = root->GetChild(i)->GetSceneObject()->GetComponent<EquipItemDisplay>();
                cell != nullptr && cell->GetSceneObject()->ActiveSelf())
                shown.push_back(cell);
        return shown;
    }

    // Long enough for a flight in and its bounce (0.3 + 0.3 s).
    void Fly() { driver.Run(40); }

    std::shared_ptr<CurrencyDefinitionInt> gold, material;
    std::shared_ptr<TokenCurrencyDefinition> tokenLow, tokenMid;
    // Both point to objects owned by the scene, and are valid only between BuildScreen and the
    // destruction of the screen.
    engine::SceneObject* screen = nullptr;
    EquipmentDisplayController* controller = nullptr;
};

} // namespace quarnis::test
