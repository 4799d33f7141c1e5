/*
 * Runs a merge that raises one item's rarity at the cost of two others of the same rarity.
 * Preparing the window stores the item, builds a preview copy and fills the candidate list with
 * cells; clicks and auto-select then put cells into two scrap slots. The slots point at cells
 * owned by the list, so they are emptied before the list is rebuilt. Selection changes redraw the
 * slots at once and leave the button states to an end-of-frame callback. Confirming claims the
 * returned materials first, and only then destroys the scraps and raises the rarity.
 */
#include "equipment/windows/EquipRarityUpWindowController.h"

#include "equipment/windows/NewRarityContext.h"

#include "equipment/screen/EquipCells.h"
#include "equipment/screen/EquipItemContext.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "services/records/EventItemUpgraded.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/AGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipRarityUpWindowController, "Quarnis.EquipRarityUpWindowController", "Quarnis",
                     EquipWindowController);

namespace {

using Listener = engine::PersistentEvent::Listener;

// A null item hides the whole display object, which is how an empty scrap slot looks; a display
// that is not set is skipped.
void ShowIn(EquipItemDisplay* display, const EquipRarityUpWindowController::ItemPtr& item) {
    if (display == nullptr) return;
    display->GetSceneObject()->SetActive(item != nullptr);
    if (item) display->SetItem(item, false);
}

// Grade, level, then the type asset's name, all ascending.
bool CandidateOrder(const EquipRarityUpWindowController::ItemPtr& a, const EquipRarityUpWindowController::ItemPtr& b) {
    // Level counts only between equal grades, and the name only between equal levels: grade 0
    // level 9 comes before grade 1 level 1. Auto-select walks the list in this order, so it takes
    // the lowest grades first.
    if (a->Grade() != b->Grade()) return a->Grade() < b->Grade();
    if (a->Level() != b->Level()) return a->Level() < b->Level();
    return ItemTypeName(*a) < ItemTypeName(*b);
}

// Items with nothing invested add no entry. If neither scrap has any, the reward stays empty and
// OnConfirm skips the claim.
void AddMaterial(MultiRewardInstance& reward, const CurrencyAmountInt& invested) {
    if (invested.CurrencyDefinition() && invested.Value() > 0)
        CurrencyRewardsExtensionMethods::SimplifyAndAdd(reward, std::make_shared<CurrencyIntRewardInstance>(invested));
}

} // namespace

void EquipRarityUpWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    EquipWindowController::PrepareToOpenWindow(context);
    const EquipItemContext* item = context.As<EquipItemContext>();
    // Reset before the context is checked, so a refused context leaves no selection or candidates
    // from an earlier opening.
    _scrapAItem = nullptr;
    _scrapBItem = nullptr;
    _currentItems.clear();
    if (!AcceptContext(item != nullptr && item->Item && item->Item->IsValid())) {
        _currentItem.reset();
        _upgradedItemCopy.reset();
        return;
    }
    _currentItem = item->Item;
    // The preview works on a copy, so changing grade and rarity here leaves the real item
    // untouched. With no next rarity, or no inventory service, the copy keeps its present rarity
    // and shows only the grade reset.
    _upgradedItemCopy = _currentItem->GetCopy();
    _upgradedItemCopy->SetGrade(0);
    if (InventoryManager* inventory = Service<InventoryManager>())
        if (auto next = inventory->GetNextRarity(_currentItem->Rarity())) _upgradedItemCopy->SetRarity(next);
    ShowIn(currentItemDisplay.Get(), _currentItem);
    ShowIn(upgradedItemDisplay.Get(), _upgradedItemCopy);
    PopulateInventory();
    UpdateSelected();
    if (engine::Button* button = autoSelectButton.Get()) {
        const Listener autoSelect = Listener::Bind(this, &EquipRarityUpWindowController::OnAutoSelect);
        // Removing the listener first keeps it registered once when the window is prepared again;
        // a second registration would run the handler twice per click.
        button->OnClick().RemoveListener(autoSelect);
        button->OnClick().AddListener(autoSelect);
    }
    if (engine::Button* button = confirmButton.Get()) {
        const Listener confirm = Listener::Bind(this, &EquipRarityUpWindowController::OnConfirm);
        button->OnClick().RemoveListener(confirm);
        button->OnClick().AddListener(confirm);
    }
    // The window may be gone by the end of the frame, so the callback goes through a Ref and
    // checks it.
    AGame::AddEOFCallback(AGame::Callback::FromLambda([self = engine::Ref<EquipRarityUpWindowController>(this)] {
                              if (auto* window = self.Get())
                                  if (ToggleState* state = window->confirmButtonState.Get()) state->SetState(false);
                          }),
                          this);
}

void EquipRarityUpWindowController::PopulateInventory() {
    _currentItems.clear();
    engine::Transform* root = itemsRoot.Get();
    InventoryManager* inventory = Service<InventoryManager>();
    if (root == nullptr || inventory == nullptr) return;
    TransformExtensions::DestroyChildrenImmediate(*root);
    std::vector<ItemPtr> items = inventory->GetItemsOfRarity(_currentItem->Rarity(), false);
    // The item being raised has the rarity asked for too, so it must be dropped here or it could
    // be chosen as its own scrap.
    std::erase_if(items, [this](const ItemPtr& item) { return !item || !item->IsValid() || item == _currentItem; });
    std::stable_sort(items.begin(), items.end(), CandidateOrder);
    for (const ItemPtr& item : items) {
        auto* display = NewEquipCell<EquipItemDisplay>(itemDisplayTemplate, root, this);
        if (display == nullptr) continue;
        display->SetItem(item, false);
        // The handler keeps the cell itself, since selection is tracked by cell and not by item.
        display->BindClick(EquipItemDisplay::ClickHandler::FromLambda(
                               [this, display](const ItemPtr&, bool) { OnItemClicked(display); }),
                           false);
        _currentItems.push_back(display);
    }
}

void EquipRarityUpWindowController::OnItemClicked(EquipItemDisplay* display) {
    PlayEquipSound(&SoundModel::ButtonClick);
    if (IsSelected(display))
        UnselectItem(display);
    else
        SelectItem(display);
}

// Fills slot A before B and ignores a third cell. With X in A and Y in B, unselecting X leaves Y
// in B, and the next choice goes into A. It does not refresh the window, so callers follow it with
// UpdateSelected.
void EquipRarityUpWindowController::SelectQuietly(EquipItemDisplay* display) {
    if (display == nullptr || IsSelected(display)) return;
    if (_scrapAItem == nullptr)
        _scrapAItem = display;
    else if (_scrapBItem == nullptr)
        _scrapBItem = display;
    else
        return;
    display->SetSelectionActive(true);
}

void EquipRarityUpWindowController::SelectItem(EquipItemDisplay* display) {
    SelectQuietly(display);
    UpdateSelected();
}

void EquipRarityUpWindowController::UnselectItem(EquipItemDisplay* display) {
    if (display == nullptr) return;
    if (display == _scrapAItem)
        _scrapAItem = nullptr;
    else if (display == _scrapBItem)
        _scrapBItem = nullptr;
    display->SetSelectionActive(false);
    UpdateSelected();
}

void EquipRarityUpWindowController::UpdateSelected() {
    ShowIn(scrapAItemDisplay.Get(), _scrapAItem != nullptr ? _scrapAItem->ItemReference() : nullptr);
    ShowIn(scrapBItemDisplay.Get(), _scrapBItem != nullptr ? _scrapBItem->ItemReference() : nullptr);
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &EquipRarityUpWindowController::ApplyEndOfFrameStates), this);
}

void EquipRarityUpWindowController::ApplyEndOfFrameStates() {
    // Only the slots are checked here; OnConfirm also asks the item whether its rarity can be
    // raised.
    const bool canMerge = !HasEmptySlot();
    if (ToggleState* state = confirmButtonState.Get()) state->SetState(canMerge);
    if (engine::Button* button = confirmButton.Get()) button->SetInteractable(canMerge);
    if (ToggleState* state = autoSelectButtonState.Get()) state->SetState(CanAutoSelect());
}

bool EquipRarityUpWindowController::CanAutoSelect() const {
    // An empty slot is not enough: with a single candidate already selected, B is still free but
    // nothing is left to fill it, so the result is false.
    if (!HasEmptySlot() || _currentItems.empty()) return false;
    return std::any_of(_currentItems.begin(), _currentItems.end(),
                       [this](const EquipItemDisplay* display) { return !IsSelected(display); });
}

void EquipRarityUpWindowController::OnAutoSelect() {
    // Cells already selected are passed over, so a choice made by hand stays and only the free
    // slots are filled. One refresh after the loop covers all the additions.
    for (EquipItemDisplay* display : _currentItems) {
        if (!HasEmptySlot()) break;
        SelectQuietly(display);
    }
    UpdateSelected();
}

void EquipRarityUpWindowController::OnConfirm() {
    if (!_currentItem || HasEmptySlot() || !_currentItem->CanEnchantRarity()) return;
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return;
    // Held as shared pointers, so both items stay alive in this method while the inventory
    // destroys them.
    const ItemPtr a = _scrapAItem->ItemReference();
    const ItemPtr b = _scrapBItem->ItemReference();
    if (!a || !b) return;
    auto reward = std::make_shared<MultiRewardInstance>();
    AddMaterial(*reward, a->GetInvestedMaterials());
    AddMaterial(*reward, b->GetInvestedMaterials());
    const std::shared_ptr<IRewardInstance> returned = reward;
    if (!reward->Rewards()->empty()) {
        // A return that cannot be fully claimed would be listed as given: nothing is merged then.
        IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
        // The checks run left to right, so the claim is tried only after the claimer has confirmed
        // that everything fits. It must come before DestroyItem, because a failure here returns
        // with both scraps intact.
        if (claimer == nullptr || !claimer->CanBeFullyClaimed(returned) || !claimer->TryClaimSilently(returned, true)) {
            engine::Log::Error("[EquipRarityUpWindowController] The merge was not made: the materials it gives back "
                               "cannot be fully claimed.",
                               this);
            return;
        }
    }
    PlayEquipSound(&SoundModel::RarityUp);
    inventory->DestroyItem(a);
    inventory->DestroyItem(b);
    // Copied before EnchantRarity changes the item in place; otherwise the event would carry the
    // new state as both before and after.
    const ItemPtr before = _currentItem->GetCopy();
    _currentItem->EnchantRarity();
    if (EventAggregator* events = Game::EventAggregator())
        events->Trigger(EventItemUpgraded("RarityEnhance", UpgradeType::RarityEnhance, before, _currentItem, 2, {}));

    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    const WindowDetail::Ptr record =
        windows != nullptr && catalogue && catalogue->EquipRarityUpSummary()
            ? windows->OpenWindowOnRoot(catalogue->EquipRarityUpSummary(),
                                        ObjectValue::Of(NewRarityContext(_currentItem, reward)))
            : nullptr;
    // Without a summary to wait for the window closes now.
    if (record == nullptr) {
        CloseWindow();
        return;
    }
    // The summary's record can outlive this window, so its closing callback holds a Ref and does
    // nothing once the window is gone.
    const engine::Ref<EquipRarityUpWindowController> self = this;
    record->OnClosing.Add(
        WindowDetail::ClosingCallback::FromLambda([self](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr&) {
            if (EquipRarityUpWindowController* window = self.Get()) window->CloseWindow();
        }));
}

} // namespace quarnis
