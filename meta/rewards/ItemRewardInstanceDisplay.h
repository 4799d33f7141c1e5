#pragma once
// Shows one item reward in a reward list: the item's name and its rarity's name (each in a colour of
// the rarity when asked), its icon, the rarity's frame, the type's small icon, the level above 1 and the
// grade as stars. Every part is optional; other reward kinds are not shown.

#include "equipment/items/ColorType.h"
#include "equipment/screen/StarsDisplay.h"

#include "economy/ui/ABaseRewardInstanceDisplay.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class IRewardInstance;

class ItemRewardInstanceDisplay : public ABaseRewardInstanceDisplay {
public:
    bool UpdateNameColor = false;
    bool UpdateRarityColor = false;
    ColorType NameColor = ColorType::Default;
    ColorType RarityColor = ColorType::Default;
    engine::Ref<engine::RichTextLabel> Name;
    engine::Ref<engine::RichTextLabel> RarityName;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Image> ItemBkg;
    engine::Ref<engine::Image> SlotIcon;
    engine::Ref<engine::Transform> levelPanelRoot;
    engine::Ref<engine::RichTextLabel> levelText;
    engine::Ref<StarsDisplay> gradeDisplay;

    bool CanDisplay(const IRewardInstance* instance) const override;
    void DisplayRewardInstance(const IRewardInstance* instance) override;

    template <class V>
    void Fields(V& v) {
        ABaseRewardInstanceDisplay::Fields(v);
        v("UpdateNameColor", UpdateNameColor);
        v("UpdateRarityColor", UpdateRarityColor);
        v("NameColor", NameColor);
        v("RarityColor", RarityColor);
        v("Name", Name);
        v("RarityName", RarityName);
        v("ItemImage", ItemImage);
        v("ItemBkg", ItemBkg);
        v("SlotIcon", SlotIcon);
        v("levelPanelRoot", levelPanelRoot);
        v("levelText", levelText);
        v("gradeDisplay", gradeDisplay);
    }
};

} // namespace quarnis
