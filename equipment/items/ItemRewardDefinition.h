#pragma once
// A reward of new items: every unit of the rolled amount is a level-1, grade-0 item at Rarity, of a
// definition drawn uniformly among those allowing that rarity (of Type only, when OverrideType is set).
// In JSON "ItemRewDef" with "RandomRarity", "Rarity", "RandomType" and "Type" besides the base's.

#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "economy/rewards/ARandomAmountRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class ItemRewardDefinition : public ARandomAmountRewardDefinition {
public:
    // Kept with the definition; the roll does not read it.
    bool OverrideRarity = false;
    std::shared_ptr<ItemRarityDefinition> Rarity;
    bool OverrideType = false;
    std::shared_ptr<ItemTypeDefinition> Type;

    ItemRewardDefinition() = default;
    ItemRewardDefinition(int min, int max, std::shared_ptr<ItemRarityDefinition> rarity,
                         std::shared_ptr<ItemTypeDefinition> type, bool overrideRarity, bool overrideType)
        : ARandomAmountRewardDefinition(min, max), OverrideRarity(overrideRarity), Rarity(std::move(rarity)),
          OverrideType(overrideType), Type(std::move(type)) {}
    // The world flag is not kept.
    ItemRewardDefinition(int min, int max, std::shared_ptr<ItemRarityDefinition> rarity,
                         std::shared_ptr<ItemTypeDefinition> type, bool overrideRarity, bool overrideType,
                         bool /*world*/, RandomMode randomMode, float probability)
        : ARandomAmountRewardDefinition(min, max, randomMode, probability), OverrideRarity(overrideRarity),
          Rarity(std::move(rarity)), OverrideType(overrideType), Type(std::move(type)) {}

    // None, with an error naming the rarity and the type, when no definition qualifies or there is no
    // equipment service.
    std::shared_ptr<IRewardInstance> GetSingleRewardInstance() override;

    template <class V>
    void Fields(V& v) {
        ARandomAmountRewardDefinition::Fields(v);
        v("OverrideRarity", OverrideRarity);
        v("Rarity", Rarity);
        v("OverrideType", OverrideType);
        v("Type", Type);
    }
    template <class V>
    void JsonMembers(V& v) {
        ARandomAmountRewardDefinition::JsonMembers(v);
        v("RandomRarity", OverrideRarity);
        v("Rarity", Rarity);
        v("RandomType", OverrideType);
        v("Type", Type);
    }
};

} // namespace quarnis
