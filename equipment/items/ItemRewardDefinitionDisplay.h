#pragma once
// Shows an item reward definition in a reward preview: the amount range and chance (the base's), then
// one item cell with the type's big icon (the placeholder type's when the type is left open), the
// rarity's frame and a name made of the rarity and the type.

#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace quarnis {

class IRewardDefinition;
class ItemRarityDefinition;
class ItemTypeDefinition;

class ItemRewardDefinitionDisplay : public RandomAmountRewardDefinitionDisplay {
public:
    // A component that is an ISingleItemCell; another component, or none, shows no item.
    engine::Ref<engine::Component> SingleItemController;

    bool CanDisplay(const IRewardDefinition* definition) const override;
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;

    // The term of the shown name: "Equipment/" + the rarity's term without "Rarities/" + the type's term
    // without "Equipment/" (either part empty when it is not given).
    static std::string NameTerm(const ItemRarityDefinition* rarity, const ItemTypeDefinition* type);
    // The definition's chance in percent by its random mode; a mode outside the enumeration is
    // std::out_of_range.
    static float ChancePercent(const IRewardDefinition& definition, float totalWeight);

    template <class V>
    void Fields(V& v) {
        RandomAmountRewardDefinitionDisplay::Fields(v);
        v("SingleItemController", SingleItemController);
    }
};

} // namespace quarnis
