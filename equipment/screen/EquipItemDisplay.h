#pragma once
// One item cell: the item's icon, its rarity's frame, its type's small icon, its level and grade stars,
// and optional marks (upgrade and gear-on badges, selection sign, highlight corners). Its button calls
// the handler it was bound to last with the item it shows.

#include "equipment/screen/StarsDisplay.h"

#include "equipment/items/ItemInstance.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class EquipItemDisplay : public ParentViewBehaviour {
public:
    using ItemPtr = std::shared_ptr<InventorySystem::ItemInstance>;
    // The item shown and whether the cell is a slot's.
    using ClickHandler = base::runtime::Delegate<void(ItemPtr, bool)>;

    // Designer settings; the marks may be missing.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> slotIcon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<StarsDisplay> gradeDisplay;
    engine::Ref<engine::SceneObject> upgradeNotification;
    engine::Ref<engine::SceneObject> gearOnNotification;
    engine::Ref<engine::SceneObject> selectedSign;
    engine::Ref<engine::SceneObject> highlightCornersRoot;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    const ItemPtr& ItemReference() const { return _item; }

    // Shows the item with every mark off; with `displayNotify` the gear-on badge is updated.
    void SetItem(const ItemPtr& item, bool displayNotify);
    // On for an unequipped item when the empty-slot badge of a slot its type allows is on.
    void UpdateGearOnNotification();
    void SetSelectionActive(bool active) { SetActive(selectedSign, active); }
    void SetUpgradeNotificationActive(bool active) { SetActive(upgradeNotification, active); }
    void SetHighlightCorners(bool active) { SetActive(highlightCornersRoot, active); }
    // Earlier bindings of the button are removed; a tap then calls `handler(item, equipped)`.
    void BindClick(const ClickHandler& handler, bool equipped);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("itemImage", itemImage);
        v("frameImage", frameImage);
        v("slotIcon", slotIcon);
        v("levelText", levelText);
        v("gradeDisplay", gradeDisplay);
        v("upgradeNotification", upgradeNotification);
        v("gearOnNotification", gearOnNotification);
        v("selectedSign", selectedSign);
        v("highlightCornersRoot", highlightCornersRoot);
        v("button", button);
        v("canvasGroup", canvasGroup);
    }

private:
    static void SetActive(const engine::Ref<engine::SceneObject>& mark, bool active) {
        if (engine::SceneObject* object = mark.Get()) object->SetActive(active);
    }
    void OnClicked();

    ItemPtr _item;
    ClickHandler _handler;
    engine::Ref<engine::Button> _boundButton;
    bool _equipped = false;
};

} // namespace quarnis
