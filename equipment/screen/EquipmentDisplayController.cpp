/*
 * Drives the equipment screen: it draws the equipped slots, the sorted items and the material
 * currencies from the inventory and currency services, and turns taps into equip and unequip
 * requests. Change signals lead to RefreshItems or UpdateCurrencies, through the end-of-level
 * queue when there is one. A request plays a flight first, and the flight's callback changes the
 * inventory; where no flight can be made, the change follows at once. Requests find their cells
 * through _equippedDisplays and _currentDisplays, so UpdateEquipped and UpdateInventory must have
 * filled these lists before.
 */
#include "equipment/screen/EquipmentDisplayController.h"

#include "equipment/screen/EquipCells.h"

#include "equipment/windows/CloseEquipWindowEquipRequestContext.h"
#include "equipment/windows/CloseEquipWindowUnEquipRequestContext.h"

#include "equipment/screen/EquipItemContext.h"

#include "equipment/inventory/InventoryManager.h"

#include "services/records/IEndOfLevelQueue.h"

#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyInfoContext.h"

#include "persistence/audio/SoundModel.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/LayoutRebuilder.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipmentDisplayController, "Quarnis.EquipmentDisplayController", "Quarnis", ParentViewBehaviour);

namespace {

using Tweens = platform::tween::Tweens;
using TransformTweens = platform::tween::TransformTweens;
using Ease = platform::tween::Ease;

// Null when the item has no definition or the definition no type. AllowedSlots turns that into an
// empty list, and UpdateInventory into a group that auto-equip passes over.
const ItemTypeDefinition* TypeOf(const InventorySystem::ItemInstance& item) {
    return item.Definition() ? item.Definition()->Type().get() : nullptr;
}

void SetAlpha(EquipItemDisplay* cell, float alpha) {
    if (engine::CanvasGroup* group = cell ? cell->canvasGroup.Get() : nullptr) group->SetAlpha(alpha);
}

// The slots the item's type allows, none without a type.
const std::vector<ItemSlotType>& AllowedSlots(const InventorySystem::ItemInstance& item) {
    // Static, because the method returns a reference, which has to outlive the call for an item
    // without a type as well.
    static const std::vector<ItemSlotType> none;
    const ItemTypeDefinition* type = TypeOf(item);
    return type ? type->AllowedSlots() : none;
}

} // namespace

void EquipmentDisplayController::Awake() {
    ParentViewBehaviour::Awake();
    // The comparers and the services come first: Subscribe adds its inventory listener only when
    // _inventoryManager equals the current service, and UpdateInventory sorts with the current
    // comparer.
    _userComparers = {&ItemInstanceComparers::RarityComparer(), &ItemInstanceComparers::LevelComparer()};
    _gameLevelManager = Service<IEndOfLevelQueue>();
    _inventoryManager = Service<InventoryManager>();
    _currentSortingComparerIndex = 0;
    // Children already under the two roots are removed before the first fill, so that they do not
    // stand among the cells made here.
    if (engine::RectTransform* root = itemCollectionRoot.Get()) TransformExtensions::DestroyChildrenImmediate(*root);
    if (engine::RectTransform* root = materialCollectionRoot.Get())
        TransformExtensions::DestroyChildrenImmediate(*root);
    Subscribe(true);
    // The inventory gets a plain pointer to this screen, which OnDestroy has to take back.
    if (_inventoryManager != nullptr) _inventoryManager->CurrentDisplayController = this;
    if (engine::Button* button = autoEquipButton.Get())
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &EquipmentDisplayController::OnAutoEquipClicked));
    if (engine::Button* button = changeSortingButton.Get())
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &EquipmentDisplayController::OnChangeSortingButtonClicked));
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &EquipmentDisplayController::ApplySortingState), this);
    UpdateEquipped();
    UpdateInventory();
    UpdateCurrencies();
}

void EquipmentDisplayController::OnDestroy() {
    Subscribe(false);
    // The service is asked for again and compared before the stored pointer is followed, since the
    // inventory may be gone by now. The entry is cleared only while it still names this screen, so
    // a screen that registered later keeps its place.
    if (_inventoryManager != nullptr && Service<InventoryManager>() == _inventoryManager &&
        _inventoryManager->CurrentDisplayController == this)
        _inventoryManager->CurrentDisplayController = nullptr;
    // The flights and the fade work on this screen's objects, so they are stopped before the base
    // class tears the screen down.
    for (platform::tween::Tween& flight : _flights) flight.Kill();
    _flights.clear();
    _overlayFade.Kill();
    ParentViewBehaviour::OnDestroy();
}

// Adds or removes the same set of listeners. The callbacks are bound anew on both calls, so a
// removal relies on a callback with the same object and method being equal to the one that was
// added.
void EquipmentDisplayController::Subscribe(bool on) {
    const auto changed = base::signals::Signal<>::Callback::Bind(this, &EquipmentDisplayController::OnEquipmentChanged);
    const auto currency = Wallet::ChangeSignal::Callback::Bind(this, &EquipmentDisplayController::OnCurrencyChanged);
    const auto top = base::signals::Signal<>::Callback::Bind(this, &EquipmentDisplayController::OnScrollToTop);
    const auto toItem =
        base::signals::Signal<ItemPtr>::Callback::Bind(this, &EquipmentDisplayController::OnScrollToItem);
    // Services gone before the screen (at shut-down) are left alone.
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory != nullptr && inventory == _inventoryManager)
        on ? (void)inventory->EquipmentChanged.AddListener(changed)
           : (void)inventory->EquipmentChanged.RemoveListener(changed);
    if (on) {
        // The signal is remembered when the listener is added, so that the removal addresses the
        // same one. At removal it is touched only while a currency service still exists.
        if (ICurrencyManager* currencies = Service<ICurrencyManager>())
            _currencySignal = currencies->SignalOnCurrencyChange();
        if (_currencySignal != nullptr) _currencySignal->AddListener(currency);
    } else if (_currencySignal != nullptr && Service<ICurrencyManager>() != nullptr) {
        _currencySignal->RemoveListener(currency);
        _currencySignal = nullptr;
    }
    if (WindowExtensions* hub = Service<WindowExtensions>()) {
        if (on) {
            hub->ScrollEquipToTop.AddListener(top);
            hub->ScrollEquipToItemSignal.AddListener(toItem);
        } else {
            hub->ScrollEquipToTop.RemoveListener(top);
            hub->ScrollEquipToItemSignal.RemoveListener(toItem);
        }
    }
}

// Null when the setting is empty or its component is not a grid scroller; the callers then go on
// without scrolling.
IGridScroller* EquipmentDisplayController::Scroller() const { return dynamic_cast<IGridScroller*>(autoScroller.Get()); }

// `then` may be empty. Without a scroller it runs at once, so that work waiting for the scroll,
// such as placing the choices in TryEquipItem, is still done.
void EquipmentDisplayController::ScrollToTop(const IGridScroller::Callback& then) {
    if (IGridScroller* scroller = Scroller()) {
        scroller->ScrollToTop(false, then);
    } else if (then) {
        then();
    }
}

void EquipmentDisplayController::OnScrollToTop() { ScrollToTop({}); }

void EquipmentDisplayController::OnScrollToItem(ItemPtr item) {
    EquipItemDisplay* cell = nullptr;
    // An item without a cell in the item collection is ignored, and the view stays where it is.
    if (!item || !TryGetInventoryItemDisplay(*item, cell)) return;
    if (IGridScroller* scroller = Scroller()) scroller->ScrollTo(cell->GetTransform()->Position(), false, {});
}

void EquipmentDisplayController::OnEquipmentChanged() {
    const IEndOfLevelQueue::Action refresh =
        IEndOfLevelQueue::Action::Bind(this, &EquipmentDisplayController::RefreshItems);
    if (IEndOfLevelQueue* queue = Service<IEndOfLevelQueue>()) {
        queue->DoOnEndOfLevel(refresh);
    } else {
        RefreshItems();
    }
}

// Neither argument is read: whichever pocket changed, the material cells are all rebuilt, which
// also adds or drops a currency whose amount has just left or reached 0.
void EquipmentDisplayController::OnCurrencyChanged(ACurrencyPocket*, const ICurrencyChange&) {
    const IEndOfLevelQueue::Action refresh =
        IEndOfLevelQueue::Action::Bind(this, &EquipmentDisplayController::UpdateCurrencies);
    if (IEndOfLevelQueue* queue = Service<IEndOfLevelQueue>()) {
        queue->DoOnEndOfLevel(refresh);
    } else {
        UpdateCurrencies();
    }
}

void EquipmentDisplayController::RefreshItems() {
    UpdateEquipped();
    UpdateInventory();
}

// ---- Lookups ----

bool EquipmentDisplayController::TryGetEquipItemDisplay(const InventorySystem::ItemInstance& item,
                                                        EquipItemDisplay*& display) const {
    // Compares addresses, not contents: the caller has to pass the very instance the cell shows.
    // `display` is null whenever the result is false.
    display = nullptr;
    for (const auto& [slot, cell] : _equippedDisplays)
        if (cell != nullptr && cell->ItemReference().get() == &item) {
            display = cell;
            return true;
        }
    return false;
}

bool EquipmentDisplayController::TryGetInventoryItemDisplay(const InventorySystem::ItemInstance& item,
                                                            EquipItemDisplay*& display) const {
    // The addresses are those UpdateInventory recorded on its last run, so an item added since
    // then is not found before the next refresh.
    display = nullptr;
    for (const auto& [shown, cell] : _currentDisplays)
        if (shown == &item) {
            display = cell;
            return true;
        }
    return false;
}

EquipItemDisplay* EquipmentDisplayController::SlotItemDisplay(ItemSlotType slot) const {
    // Reads the designer's slot list and not _equippedDisplays, so an empty slot is found too;
    // AnimateEquipItem needs its cell as the place to land. A pair without a display is passed
    // over, and a later pair of the same slot may still answer.
    for (const SlotDisplayPair& pair : slotDisplays)
        if (pair.type == slot)
            if (EquipSlotDisplay* display = pair.display.Get()) return display->itemDisplay.Get();
    return nullptr;
}

// ---- Refreshes ----

void EquipmentDisplayController::UpdateEquipped() {
    // The slots are emptied before the inventory's list is applied, because that list need not
    // mention a slot that was filled before. Without an inventory they stay empty.
    for (const SlotDisplayPair& pair : slotDisplays)
        if (EquipSlotDisplay* display = pair.display.Get()) display->SetEmpty();
    _equippedDisplays.clear();
    if (_inventoryManager == nullptr) return;
    const auto click = EquipItemDisplay::ClickHandler::Bind(this, &EquipmentDisplayController::OnItemClicked);
    for (const SlotItemPair& equipped : _inventoryManager->GetAllEquipped()) {
        if (!equipped.Item) continue;
        for (const SlotDisplayPair& pair : slotDisplays) {
            EquipSlotDisplay* display = pair.display.Get();
            // Pairs without a display or a cell are passed over. The first usable pair of the slot
            // takes the item and the break ends the search, so one equipped entry fills one cell.
            if (pair.type != equipped.Slot || display == nullptr || display->itemDisplay.Get() == nullptr) continue;
            display->SetItem(equipped.Item);
            EquipItemDisplay* cell = display->itemDisplay.Get();
            _equippedDisplays.emplace_back(equipped.Slot, cell);
            // The true comes back with the tap to OnItemClicked and goes on into the window's
            // context: this item sits in a slot. The cells of the item collection are bound with
            // false.
            cell->BindClick(click, true);
            break;
        }
    }
}

void EquipmentDisplayController::UpdateInventory() {
    if (_inventoryManager == nullptr) return;
    // The saved list takes the order on screen.
    _inventoryManager->SortInventory(CurrentSortingComparer());
    // Read after SortInventory, so that it comes in the order just applied; the cells below are
    // filled in this order.
    _sortedInventory = _inventoryManager->GetInventory();

    // The groups are emptied but kept, which saves building them again on each refresh. A type
    // whose items are all gone stays as an empty group, and the auto-equip loops run zero times
    // for it.
    for (TypeGroup& group : _sortedItemsByType) group.items.clear();
    for (const ItemPtr& item : _inventoryManager->GetItems(true, nullptr)) {
        if (!item) continue;
        const ItemTypeDefinition* type = TypeOf(*item);
        auto group = std::find_if(_sortedItemsByType.begin(), _sortedItemsByType.end(),
                                  [type](const TypeGroup& g) { return g.type == type; });
        if (group == _sortedItemsByType.end()) group = _sortedItemsByType.insert(_sortedItemsByType.end(), {type, {}});
        group->items.push_back(item);
    }
    // This order decides what auto-equip picks: for a type with two allowed slots, the first two
    // items of its group. The sort is stable, so items the comparer ranks as equal keep the order
    // GetItems gave them, and std::cref avoids copying the comparer.
    for (TypeGroup& group : _sortedItemsByType)
        std::stable_sort(group.items.begin(), group.items.end(), std::cref(ItemInstanceComparers::RarityComparer()));
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &EquipmentDisplayController::ApplyAutoEquipState), this);

    engine::RectTransform* root = itemCollectionRoot.Get();
    // The pool grows only when it is too small, and then past the need. If the reserve were 10, 31
    // items on a pool of 30 would grow it to 41 cells, and the next ten new items would need no
    // further copy.
    if (_inventoryItemDisplayPool.size() < _sortedInventory.size() && itemDisplaySmallTemplate && root != nullptr) {
        const std::size_t target = _sortedInventory.size() + InventoryPoolReserve;
        _inventoryItemDisplayPool.reserve(target);
        while (_inventoryItemDisplayPool.size() < target) {
            EquipItemDisplay* cell = NewEquipCell<EquipItemDisplay>(itemDisplaySmallTemplate, root, this);
            // A template that yields no cell ends the growth, since the next copy would fail in
            // the same way. The loop below then shows as many items as the pool has cells for.
            if (cell == nullptr) break;
            cell->GetSceneObject()->SetActive(false);
            _inventoryItemDisplayPool.emplace_back(cell);
        }
    }
    _currentDisplays.clear();
    _currentDisplays.reserve(_inventoryItemDisplayPool.size());
    const auto click = EquipItemDisplay::ClickHandler::Bind(this, &EquipmentDisplayController::OnItemClicked);
    std::size_t shown = 0;
    for (const ItemPtr& item : _sortedInventory) {
        if (shown >= _inventoryItemDisplayPool.size()) break;
        EquipItemDisplay* cell = _inventoryItemDisplayPool[shown++].Get();
        if (cell == nullptr || !item) continue;
        cell->GetSceneObject()->SetActive(true);
        cell->SetItem(item, true);
        _currentDisplays.emplace_back(item.get(), cell);
        cell->BindClick(click, false);
    }
    // Cells past the last item are hidden, not destroyed, and serve again when the inventory
    // grows.
    for (std::size_t i = shown; i < _inventoryItemDisplayPool.size(); ++i)
        if (EquipItemDisplay* cell = _inventoryItemDisplayPool[i].Get()) cell->GetSceneObject()->SetActive(false);
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &EquipmentDisplayController::RebuildLayout), this);
}

void EquipmentDisplayController::UpdateCurrencies() {
    engine::RectTransform* root = materialCollectionRoot.Get();
    if (root == nullptr) return;
    // Unlike the item cells, these are not pooled: they are made again on each update, so their
    // amounts are always read afresh.
    TransformExtensions::DestroyChildrenImmediate(*root);
    if (currencyDisplayTemplate) {
        for (const std::shared_ptr<CurrencyDefinitionInt>& currency : materialCurrenciesToDisplay) {
            // A currency of which no unit is held gets no cell. UnitsHeld also gives 0 without the
            // currency service or its wallet, and the collection then stays empty.
            if (!currency || EquipCurrencyDisplay::UnitsHeld(currency) < 1) continue;
            EquipCurrencyDisplay* cell = NewEquipCell<EquipCurrencyDisplay>(currencyDisplayTemplate, root, this);
            if (cell == nullptr) break;
            cell->GetSceneObject()->SetActive(true);
            cell->SetCurrency(currency, false);
            if (engine::Button* button = cell->button.Get()) {
                button->OnClick().RemoveAllListeners();
                // The lambda keeps its own copy of the shared pointer, so a tap opens the currency
                // of this cell, however long after the loop it comes.
                button->OnClick().AddListener(
                    engine::PersistentEvent::Listener::FromLambda([this, currency] { OnCurrencyClicked(currency); }));
            }
        }
    }
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &EquipmentDisplayController::RebuildLayout), this);
}

void EquipmentDisplayController::RebuildLayout() {
    engine::ContentSizeFitter* fitter = contentSizeFitter.Get();
    auto* root = fitter ? dynamic_cast<engine::RectTransform*>(fitter->GetTransform()) : nullptr;
    // Twice: the second pass reads the sizes the first one settled.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void EquipmentDisplayController::ApplySortingState() {
    // The state is picked by the comparer's own id and not by its index, so the button's states
    // have to be set up under the ids of the comparers.
    if (AMultiStateBehaviour* state = changeSortingButtonState.Get())
        state->ApplyState(CurrentSortingComparer().UniqueId());
}

void EquipmentDisplayController::ApplyAutoEquipState() {
    // CanAutoEquip reads the groups by type, which is why UpdateInventory schedules this call
    // after it has sorted them.
    if (AToggleableBehaviour* state = autoEquipButtonState.Get()) state->SetState(CanAutoEquip());
}

void EquipmentDisplayController::OnChangeSortingButtonClicked() {
    // Steps round the list: with the two comparers set in Awake, 0 goes to 1 and 1 back to 0. An
    // empty list would mean a division by zero, so Awake must have filled it.
    _currentSortingComparerIndex = (_currentSortingComparerIndex + 1) % static_cast<int>(_userComparers.size());
    ApplySortingState();
    UpdateInventory();
}

// ---- Windows ----

void EquipmentDisplayController::OnItemClicked(ItemPtr item, bool equipped) {
    PlayEquipSound(&SoundModel::ButtonClick);
    IWindowManager* windows = Service<IWindowManager>();
    // The window gets the item together with its slot flag, and its answer arrives in
    // OnEquipWindowClosed. A null record stands both for a missing window service and for a window
    // that was not opened, so one warning serves both.
    const WindowDetail::Ptr record =
        windows ? windows->OpenWindowOnRoot(
                      equipItemWindowDefinition, ObjectValue::Of(EquipItemContext(item, equipped)),
                      WindowDetail::ClosedCallback::Bind(this, &EquipmentDisplayController::OnEquipWindowClosed))
                : nullptr;
    if (record == nullptr) engine::Log::Warning("[EquipmentDisplayController] The item window did not open.", this);
}

void EquipmentDisplayController::OnCurrencyClicked(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
    PlayEquipSound(&SoundModel::ButtonClick);
    // Without a currency window the tap is only the click.
    IWindowManager* windows = Service<IWindowManager>();
    if (!currencyInfoWindowDefinition || windows == nullptr) return;
    // The amount is read again at the tap and not taken from the cell, whose number dates from its
    // last SetCurrency.
    const WindowDetail::Ptr record = windows->OpenWindowOnRoot(
        currencyInfoWindowDefinition,
        ObjectValue::Of(CurrencyInfoContext(currency, EquipCurrencyDisplay::UnitsHeld(currency))));
    if (record == nullptr)
        engine::Log::Warning("[EquipmentDisplayController] The currency information window did not open.", this);
}

void EquipmentDisplayController::OnEquipWindowClosed(const WindowDetail::ReturnDataPtr& returnData) {
    // The type of the result carries the player's decision: one context asks for equipping, the
    // other for unequipping. With no data or another result, closing the window changes nothing
    // here.
    if (!returnData) return;
    if (const auto* equip = returnData->Result().As<CloseEquipWindowEquipRequestContext>()) {
        TryEquipItem(equip->Item);
    } else if (const auto* unequip = returnData->Result().As<CloseEquipWindowUnEquipRequestContext>()) {
        TryUnEquipItem(unequip->Item);
    }
}

// ---- Equipping ----

void EquipmentDisplayController::TryEquipItem(const ItemPtr& item) {
    EquipItemDisplay* cell = nullptr;
    if (!item || _inventoryManager == nullptr || !TryGetInventoryItemDisplay(*item, cell)) return;
    const std::vector<ItemSlotType>& slots = AllowedSlots(*item);
    // Undefined means that no slot has been chosen yet. A single allowed slot is taken even when
    // it is filled, as TryEquipItemToSlot then flies the old item out. With several, the first
    // empty one in the type's order wins: if the first of two is filled, the target is the second;
    // if both are, it stays Undefined and the player has to choose.
    ItemSlotType target = ItemSlotType::Undefined;
    if (slots.size() == 1) {
        target = slots.front();
    } else {
        for (const ItemSlotType slot : slots) {
            ItemPtr equipped;
            if (!_inventoryManager->TryGetEquipped(slot, equipped)) {
                target = slot;
                break;
            }
        }
    }
    if (target != ItemSlotType::Undefined) {
        ScrollToTop({});
        TryEquipItemToSlot(item, cell, target);
        return;
    }
    // Every allowed slot is taken: the player picks the item to replace.
    if (engine::Button* background = selectSlotBackgroundButton.Get()) {
        // The same button serves each opening of the overlay, so the earlier listener goes first;
        // otherwise one tap would close the overlay several times over.
        background->OnClick().RemoveAllListeners();
        background->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &EquipmentDisplayController::CloseSelectSlotOverlay));
    }
    for (const engine::Ref<EquipItemDisplay>& old : _overlayCells)
        if (EquipItemDisplay* overlayCell = old.Get()) engine::Object::Destroy(overlayCell->GetSceneObject());
    _overlayCells.clear();
    // Kept for OnSelectSlotCellClicked, because a tapped choice reports the equipped item and not
    // the one that is to replace it.
    _overlayItem = item;
    if (engine::CanvasGroup* overlay = selectSlotOverlay.Get()) {
        // The fade still running may be the closing one, whose completion deactivates the overlay.
        // Without the kill, an overlay reopened within those 0.2 seconds could vanish again.
        _overlayFade.Kill();
        overlay->GetSceneObject()->SetActive(true);
        overlay->SetAlpha(0.0f);
        overlay->SetBlocksRaycasts(true);
        _overlayFade = platform::tween::CanvasGroupTweens::Fade(overlay, 1.0f, 0.2f);
    }
    if (EquipItemDisplay* selecting = selectSlotItemSelecting.Get()) selecting->SetItem(item, false);
    // The choices are placed after the scroll because they copy the positions of the equipped
    // cells, which scrolling may move. The lambda holds a copy of the slot list, since it may run
    // after this method has returned.
    ScrollToTop([this, slots] {
        engine::RectTransform* root = selectSlotItemDisplayRoot.Get();
        if (root == nullptr) return;
        const auto click =
            EquipItemDisplay::ClickHandler::Bind(this, &EquipmentDisplayController::OnSelectSlotCellClicked);
        for (const ItemSlotType slot : slots) {
            EquipItemDisplay* equippedCell = nullptr;
            for (const auto& [at, shown] : _equippedDisplays)
                if (at == slot) equippedCell = shown;
            // The equipped cells are looked up when the callback runs, so a slot that has become
            // empty in the meantime offers no choice.
            if (equippedCell == nullptr) continue;
            EquipItemDisplay* choice =
                NewLargeCell(root, equippedCell->GetTransform()->Position(), equippedCell->ItemReference());
            if (choice == nullptr) continue;
            choice->SetHighlightCorners(true);
            // The choice shows the equipped item, so the tap reports which item has to give way.
            choice->BindClick(click, true);
            _overlayCells.emplace_back(choice);
        }
    });
}

void EquipmentDisplayController::OnSelectSlotCellClicked(ItemPtr equippedItem, bool) {
    // Copied before the overlay closes, because CloseSelectSlotOverlay resets _overlayItem. The
    // slot is asked from the inventory at the tap: if the equipped item has left its slot or the
    // new one has lost its cell, the overlay closes and nothing is equipped.
    const ItemPtr item = _overlayItem;
    ItemSlotType slot = ItemSlotType::Undefined;
    EquipItemDisplay* cell = nullptr;
    const bool known = item && equippedItem && _inventoryManager != nullptr &&
                       _inventoryManager->IsItemEquipped(*equippedItem, slot) &&
                       TryGetInventoryItemDisplay(*item, cell);
    CloseSelectSlotOverlay();
    if (known) TryEquipItemToSlot(item, cell, slot);
}

bool EquipmentDisplayController::IsAnimating() const {
    // Finished flights stay in the list until the next call of Fly, so the list being filled does
    // not yet mean that something moves.
    return std::any_of(_flights.begin(), _flights.end(), [](const platform::tween::Tween& t) { return t.IsActive(); });
}

bool EquipmentDisplayController::IsOverlayOpen() const {
    const engine::CanvasGroup* overlay = selectSlotOverlay.Get();
    // During its closing fade the overlay is still active but no longer blocks raycasts. Both are
    // tested, so a closing overlay already counts as closed.
    return overlay != nullptr && overlay->GetSceneObject()->ActiveSelf() && overlay->BlocksRaycasts();
}

void EquipmentDisplayController::CloseSelectSlotOverlay() {
    _overlayItem.reset();
    for (const engine::Ref<EquipItemDisplay>& old : _overlayCells)
        if (EquipItemDisplay* cell = old.Get()) engine::Object::Destroy(cell->GetSceneObject());
    _overlayCells.clear();
    engine::CanvasGroup* overlay = selectSlotOverlay.Get();
    if (overlay == nullptr) return;
    // Taps pass at once; the overlay goes once it has faded.
    overlay->SetBlocksRaycasts(false);
    _overlayFade.Kill();
    _overlayFade = platform::tween::CanvasGroupTweens::Fade(overlay, 0.0f, 0.2f);
    // The callback keeps a Ref and asks it again when the fade ends, instead of relying on a
    // pointer taken 0.2 seconds earlier.
    const engine::Ref<engine::CanvasGroup> fading = overlay;
    _overlayFade.OnComplete([fading] {
        if (engine::CanvasGroup* group = fading.Get()) group->GetSceneObject()->SetActive(false);
    });
}

void EquipmentDisplayController::TryEquipItemToSlot(const ItemPtr& item, EquipItemDisplay* display, ItemSlotType slot) {
    (void)display;
    if (!item || _inventoryManager == nullptr) return;
    EquipItemDisplay* occupied = nullptr;
    for (const auto& [at, cell] : _equippedDisplays)
        if (at == slot) occupied = cell;
    // The old item's flight gets no completion: it is only for show, and the inventory is changed
    // once, by SetItemEquipped in the callback of the other flight.
    if (occupied != nullptr) AnimateUnEquipItem(occupied, {});
    InventoryManager* inventory = _inventoryManager;
    // The change comes when the flight lands. By then the inventory may be gone, so its pointer is
    // compared with the current service before it is used; the captured shared pointer keeps the
    // item alive until then.
    AnimateEquipItem(item, slot, [inventory, item, slot] {
        if (Service<InventoryManager>() == inventory) inventory->SetItemEquipped(slot, item);
    });
}

void EquipmentDisplayController::TryUnEquipItem(const ItemPtr& item) {
    EquipItemDisplay* cell = nullptr;
    if (!item || _inventoryManager == nullptr || !TryGetEquipItemDisplay(*item, cell)) return;
    InventoryManager* inventory = _inventoryManager;
    // As with equipping, the inventory changes on arrival and only if it is still the current
    // service.
    AnimateUnEquipItem(cell, [inventory, item] {
        if (Service<InventoryManager>() == inventory) inventory->UnEquipItem(item);
    });
}

// ---- Flights ----

EquipItemDisplay* EquipmentDisplayController::NewLargeCell(engine::Transform* parent, engine::Vector3 position,
                                                           const ItemPtr& item) {
    EquipItemDisplay* cell = NewEquipCell<EquipItemDisplay>(itemDisplayTemplate, parent, this);
    if (cell == nullptr) return nullptr;
    cell->GetSceneObject()->SetActive(true);
    cell->GetTransform()->SetPosition(position);
    cell->SetItem(item, false);
    return cell;
}

void EquipmentDisplayController::Fly(platform::tween::Tween tween) {
    // Flights that have ended are dropped when a new one is added, which keeps the list from
    // growing with each equip.
    std::erase_if(_flights, [](const platform::tween::Tween& t) { return !t.IsActive(); });
    _flights.push_back(tween);
}

void EquipmentDisplayController::AnimateUnEquipItem(EquipItemDisplay* display, Action onCompleted) {
    PlayEquipSound(&SoundModel::ItemUnEquip);
    // Each early exit still runs `onCompleted`, so a missing cell, template or target costs the
    // animation but not the change to the inventory.
    if (display == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    // The slot's own cell disappears while a copy flies in its place. Hiding it leaves its
    // position and item reference readable, and the copy is made from both.
    display->GetSceneObject()->SetActive(false);
    const engine::RectTransform* target = unEquipTargetRoot.Get();
    EquipItemDisplay* flying =
        NewLargeCell(itemExchangeRoot.Get(), display->GetTransform()->Position(), display->ItemReference());
    if (flying == nullptr || target == nullptr) {
        if (flying != nullptr) engine::Object::Destroy(flying->GetSceneObject());
        if (onCompleted) onCompleted();
        return;
    }
    SetAlpha(flying, 0.4f);
    engine::SceneObject* object = flying->GetSceneObject();
    platform::tween::Tween move = TransformTweens::Move(flying->GetTransform(), target->Position(), itemTransitionTime);
    // The inventory is told first and the copy destroyed after that, so the copy stays until the
    // change has been requested.
    move.OnComplete([object, onCompleted] {
        if (onCompleted) onCompleted();
        engine::Object::Destroy(object);
    });
    Fly(move);
}

void EquipmentDisplayController::AnimateEquipItem(const ItemPtr& item, ItemSlotType slot, Action onCompleted) {
    PlayEquipSound(&SoundModel::ItemEquip);
    const engine::RectTransform* from = unEquipTargetRoot.Get();
    const EquipItemDisplay* slotCell = SlotItemDisplay(slot);
    // The flight starts at the same point where unequipped items land.
    EquipItemDisplay* flying = from != nullptr ? NewLargeCell(itemExchangeRoot.Get(), from->Position(), item) : nullptr;
    if (flying == nullptr || slotCell == nullptr) {
        if (flying != nullptr) engine::Object::Destroy(flying->GetSceneObject());
        if (onCompleted) onCompleted();
        return;
    }
    SetAlpha(flying, 0.7f);
    engine::Transform* moving = flying->GetTransform();
    engine::SceneObject* object = flying->GetSceneObject();
    platform::tween::Sequence flight = Tweens::NewSequence();
    flight.Append(TransformTweens::Move(moving, slotCell->GetTransform()->Position(), itemTransitionTime)
                      .SetEase(Ease::InOutSine));
    // The callback stands between the move and the two scale steps: the item is equipped on
    // arrival, after itemTransitionTime, while the copy still swells to 1.3 and shrinks back, 0.15
    // seconds each, before it is destroyed.
    flight.AppendCallback([onCompleted] {
        if (onCompleted) onCompleted();
    });
    flight.Append(TransformTweens::Scale(moving, 1.3f, 0.15f).SetEase(Ease::InOutQuad));
    flight.Append(TransformTweens::Scale(moving, 1.0f, 0.15f).SetEase(Ease::InOutQuad));
    flight.OnComplete([object] { engine::Object::Destroy(object); });
    Fly(flight);
}

// ---- Auto-equip ----

bool EquipmentDisplayController::CanAutoEquip() const {
    if (_inventoryManager == nullptr) return false;
    for (const TypeGroup& group : _sortedItemsByType) {
        if (group.type == nullptr) continue;
        // Only as many items count as there are slots to fill. With 2 slots and 5 items the first
        // 2 of the group are checked, with 2 slots and 1 item just that one; a single unequipped
        // item among them makes the answer true.
        const std::size_t k = std::min(group.type->AllowedSlots().size(), group.items.size());
        for (std::size_t i = 0; i < k; ++i)
            if (!_inventoryManager->IsItemEquipped(*group.items[i])) return true;
    }
    return false;
}

void EquipmentDisplayController::OnAutoEquipClicked() {
    if (_inventoryManager == nullptr) return;
    for (const TypeGroup& group : _sortedItemsByType) {
        if (group.type == nullptr) continue;
        const std::vector<ItemSlotType>& slots = group.type->AllowedSlots();
        // The same count as in CanAutoEquip. The two have to change together, or the button's
        // state would no longer match what a tap on it does.
        const std::size_t k = std::min(slots.size(), group.items.size());
        for (std::size_t i = 0; i < k; ++i) {
            EquipItemDisplay* cell = nullptr;
            // Used below without a null test, which holds because UpdateInventory puts no null
            // item into a group.
            const ItemPtr& item = group.items[i];
            if (TryGetInventoryItemDisplay(*item, cell) && !_inventoryManager->IsItemEquipped(*item))
                TryEquipItemToSlot(item, cell, slots[i]);
        }
    }
}

} // namespace quarnis
