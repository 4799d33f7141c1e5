#pragma once
// The content of the equipment screen: the equipped items in their slot cells, the unequipped ones in a
// pooled grid sorted by rarity or level, and a row of the materials held. Tapping an item opens the item
// window; its result asks to equip or unequip, which the screen animates (the item flies in from or out
// to `unEquipTargetRoot`) and carries out through the equipment service when the flight arrives. A ring
// whose slots are both taken asks in an overlay which ring to replace. Changes made during a run are
// shown once the run has ended.

#include "equipment/screen/EquipCurrencyDisplay.h"
#include "equipment/screen/EquipItemDisplay.h"
#include "equipment/screen/IGridScroller.h"
#include "equipment/screen/SlotDisplayPair.h"

#include "equipment/items/ItemInstanceComparers.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/AMultiStateBehaviour.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/Wallet.h"

#include "persistence/conditions/ItemSlotType.h"

#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class ICurrencyChange;
class IEndOfLevelQueue;
class InventoryManager;

class EquipmentDisplayController : public ParentViewBehaviour {
public:
    using ItemPtr = std::shared_ptr<InventorySystem::ItemInstance>;
    using Action = std::function<void()>;

    static constexpr int InventoryPoolReserve = 20;

    // Designer settings.
    std::vector<SlotDisplayPair> slotDisplays;
    // Templates whose root holds an EquipItemDisplay (large, for flights and the overlay; small, for the
    // grid) and an EquipCurrencyDisplay.
    std::shared_ptr<engine::Template> itemDisplayTemplate;
    std::shared_ptr<engine::Template> itemDisplaySmallTemplate;
    std::shared_ptr<engine::Template> currencyDisplayTemplate;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    // A component that is an IGridScroller.
    engine::Ref<engine::Component> autoScroller;
    engine::Ref<engine::RectTransform> itemCollectionRoot;
    engine::Ref<engine::RectTransform> materialCollectionRoot;
    engine::Ref<engine::RectTransform> itemExchangeRoot;
    engine::Ref<engine::RectTransform> unEquipTargetRoot;
    engine::Ref<engine::CanvasGroup> selectSlotOverlay;
    engine::Ref<engine::Button> selectSlotBackgroundButton;
    engine::Ref<engine::RectTransform> selectSlotItemDisplayRoot;
    engine::Ref<EquipItemDisplay> selectSlotItemSelecting;
    engine::Ref<engine::Button> changeSortingButton;
    engine::Ref<AMultiStateBehaviour> changeSortingButtonState;
    engine::Ref<engine::Button> autoEquipButton;
    engine::Ref<AToggleableBehaviour> autoEquipButtonState;
    std::shared_ptr<WindowDefinition> equipItemWindowDefinition;
    std::shared_ptr<WindowDefinition> currencyInfoWindowDefinition;
    std::vector<std::shared_ptr<CurrencyDefinitionInt>> materialCurrenciesToDisplay;
    float itemTransitionTime = 0.3f;

    const AItemInstanceComparer& CurrentSortingComparer() const {
        return *_userComparers[_currentSortingComparerIndex];
    }
    int CurrentSortingComparerIndex() const { return _currentSortingComparerIndex; }
    const std::vector<ItemPtr>& SortedInventory() const { return _sortedInventory; }
    // The grid cells made so far, shown or not.
    std::size_t PoolSize() const { return _inventoryItemDisplayPool.size(); }

    bool TryGetEquipItemDisplay(const InventorySystem::ItemInstance& item, EquipItemDisplay*& display) const;
    bool TryGetInventoryItemDisplay(const InventorySystem::ItemInstance& item, EquipItemDisplay*& display) const;
    // The slot cell's item cell of the slot, shown or not.
    EquipItemDisplay* SlotItemDisplay(ItemSlotType slot) const;
    // The cells the slot overlay shows now.
    const std::vector<engine::Ref<EquipItemDisplay>>& OverlayCells() const { return _overlayCells; }
    bool IsOverlayOpen() const;
    // While an item flies in or out.
    bool IsAnimating() const;

    void UpdateEquipped();
    void UpdateInventory();
    void UpdateCurrencies();
    void OnItemClicked(ItemPtr item, bool equipped);
    void OnCurrencyClicked(const std::shared_ptr<CurrencyDefinitionInt>& currency);
    void OnEquipWindowClosed(const WindowDetail::ReturnDataPtr& returnData);
    void TryEquipItem(const ItemPtr& item);
    void TryUnEquipItem(const ItemPtr& item);
    void TryEquipItemToSlot(const ItemPtr& item, EquipItemDisplay* display, ItemSlotType slot);
    void OnAutoEquipClicked();
    bool CanAutoEquip() const;
    void OnChangeSortingButtonClicked();
    void AnimateEquipItem(const ItemPtr& item, ItemSlotType slot, Action onCompleted);
    void AnimateUnEquipItem(EquipItemDisplay* display, Action onCompleted);
    void CloseSelectSlotOverlay();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("slotDisplays", slotDisplays);
        v("itemDisplayTemplate", itemDisplayTemplate);
        v("itemDisplaySmallTemplate", itemDisplaySmallTemplate);
        v("currencyDisplayTemplate", currencyDisplayTemplate);
        v("contentSizeFitter", contentSizeFitter);
        v("autoScroller", autoScroller);
        v("itemCollectionRoot", itemCollectionRoot);
        v("materialCollectionRoot", materialCollectionRoot);
        v("itemExchangeRoot", itemExchangeRoot);
        v("unEquipTargetRoot", unEquipTargetRoot);
        v("selectSlotOverlay", selectSlotOverlay);
        v("selectSlotBackgroundButton", selectSlotBackgroundButton);
        v("selectSlotItemDisplayRoot", selectSlotItemDisplayRoot);
        v("selectSlotItemSelecting", selectSlotItemSelecting);
        v("changeSortingButton", changeSortingButton);
        v("changeSortingButtonState", changeSortingButtonState);
        v("autoEquipButton", autoEquipButton);
        v("autoEquipButtonState", autoEquipButtonState);
        v("equipItemWindowDefinition", equipItemWindowDefinition);
        v("currencyInfoWindowDefinition", currencyInfoWindowDefinition);
        v("materialCurrenciesToDisplay", materialCurrenciesToDisplay);
        v("itemTransitionTime", itemTransitionTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct TypeGroup {
        const ItemTypeDefinition* type = nullptr;
        std::vector<ItemPtr> items;
    };

    IGridScroller* Scroller() const;
    void ScrollToTop(const IGridScroller::Callback& then);
    void OnEquipmentChanged();
    void OnCurrencyChanged(ACurrencyPocket*, const ICurrencyChange&);
    void RefreshItems();
    void OnScrollToItem(ItemPtr item);
    void OnScrollToTop();
    void ApplySortingState();
    void ApplyAutoEquipState();
    void RebuildLayout();
    void OnSelectSlotCellClicked(ItemPtr equippedItem, bool);
    // A large cell under `parent` at the world position, showing the item.
    EquipItemDisplay* NewLargeCell(engine::Transform* parent, engine::Vector3 position, const ItemPtr& item);
    void Fly(platform::tween::Tween tween);
    void Subscribe(bool on);

    std::vector<std::pair<const InventorySystem::ItemInstance*, EquipItemDisplay*>> _currentDisplays;
    std::vector<std::pair<ItemSlotType, EquipItemDisplay*>> _equippedDisplays;
    std::vector<engine::Ref<EquipItemDisplay>> _inventoryItemDisplayPool;
    std::vector<engine::Ref<EquipItemDisplay>> _overlayCells;
    std::vector<platform::tween::Tween> _flights;
    IEndOfLevelQueue* _gameLevelManager = nullptr;
    InventoryManager* _inventoryManager = nullptr;
    Wallet::ChangeSignal* _currencySignal = nullptr;
    std::vector<ItemPtr> _sortedInventory;
    std::vector<TypeGroup> _sortedItemsByType;
    ItemPtr _overlayItem;
    platform::tween::Tween _overlayFade;
    int _currentSortingComparerIndex = 0;
    std::array<const AItemInstanceComparer*, 2> _userComparers{};
};

} // namespace quarnis
