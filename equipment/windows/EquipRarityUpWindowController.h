#pragma once
// The rarity-up window: an item at the maximum grade of its rarity moves up one rarity by merging two
// other unequipped items of that rarity. It shows the item now and as it will be, and two scrap slots
// filled by hand or automatically; confirming hands back both items' invested materials, scraps them,
// raises the rarity and opens the summary, closing when the summary starts closing. A return that
// cannot be fully claimed stops the merge before anything is scrapped.

#include "equipment/windows/EquipWindowController.h"

#include "equipment/screen/EquipItemDisplay.h"

#include "view/states/ToggleState.h"

#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace quarnis {

class EquipRarityUpWindowController : public EquipWindowController {
public:
    using ItemPtr = std::shared_ptr<InventorySystem::ItemInstance>;

    // Designer settings.
    engine::Ref<EquipItemDisplay> currentItemDisplay;
    engine::Ref<EquipItemDisplay> upgradedItemDisplay;
    engine::Ref<EquipItemDisplay> scrapAItemDisplay;
    engine::Ref<EquipItemDisplay> scrapBItemDisplay;
    // A template whose root holds the cell.
    std::shared_ptr<engine::Template> itemDisplayTemplate;
    engine::Ref<engine::Transform> itemsRoot;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<ToggleState> confirmButtonState;
    engine::Ref<engine::Button> autoSelectButton;
    engine::Ref<ToggleState> autoSelectButtonState;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    const ItemPtr& CurrentItem() const { return _currentItem; }
    const ItemPtr& UpgradedItemCopy() const { return _upgradedItemCopy; }
    EquipItemDisplay* ScrapA() const { return _scrapAItem; }
    EquipItemDisplay* ScrapB() const { return _scrapBItem; }
    const std::vector<EquipItemDisplay*>& Candidates() const { return _currentItems; }

    void OnItemClicked(EquipItemDisplay* display);
    void SelectItem(EquipItemDisplay* display);
    void UnselectItem(EquipItemDisplay* display);
    bool HasEmptySlot() const { return _scrapAItem == nullptr || _scrapBItem == nullptr; }
    bool IsSelected(const EquipItemDisplay* display) const {
        return display != nullptr && (display == _scrapAItem || display == _scrapBItem);
    }
    bool CanAutoSelect() const;
    void OnAutoSelect();
    void OnConfirm();

    template <class V>
    void Fields(V& v) {
        EquipWindowController::Fields(v);
        v("currentItemDisplay", currentItemDisplay);
        v("upgradedItemDisplay", upgradedItemDisplay);
        v("scrapAItemDisplay", scrapAItemDisplay);
        v("scrapBItemDisplay", scrapBItemDisplay);
        v("itemDisplayTemplate", itemDisplayTemplate);
        v("itemsRoot", itemsRoot);
        v("confirmButton", confirmButton);
        v("confirmButtonState", confirmButtonState);
        v("autoSelectButton", autoSelectButton);
        v("autoSelectButtonState", autoSelectButtonState);
    }

private:
    void PopulateInventory();
    void UpdateSelected();
    void ApplyEndOfFrameStates();
    void SelectQuietly(EquipItemDisplay* display);

    ItemPtr _currentItem;
    ItemPtr _upgradedItemCopy;
    EquipItemDisplay* _scrapAItem = nullptr;
    EquipItemDisplay* _scrapBItem = nullptr;
    std::vector<EquipItemDisplay*> _currentItems;
};

} // namespace quarnis
