#pragma once
// One equipment slot: its type's big icon, and the item cell that shows what is equipped there.

#include "equipment/screen/EquipItemDisplay.h"

#include "equipment/items/ItemTypeDefinition.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>

namespace quarnis {

class EquipSlotDisplay : public AViewBehaviour {
public:
    std::shared_ptr<ItemTypeDefinition> typeDefinition;
    engine::Ref<engine::Image> slotIcon;
    engine::Ref<EquipItemDisplay> itemDisplay;

    // Hides the item cell.
    void SetEmpty();
    // Shows the item cell with the item, without the gear-on badge.
    void SetItem(const EquipItemDisplay::ItemPtr& item);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("typeDefinition", typeDefinition);
        v("slotIcon", slotIcon);
        v("itemDisplay", itemDisplay);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
