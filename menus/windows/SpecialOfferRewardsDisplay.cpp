/*
 * Empties the reward row, counts the groups in the new pack and sets the row's spacing from that
 * count. The count is kept even when no layout group is set, so GroupCount stays usable.
 */
#include "menus/windows/SpecialOfferRewardsDisplay.h"

#include "meta/chests/AChest.h"
#include "meta/chests/ChestRewardInstance.h"

#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"

#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/RewardUtils.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"

#include <set>
#include <typeindex>
#include <vector>

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

ENGINE_REGISTER_TYPE(SpecialOfferRewardsDisplay,
                     "Quarnis.Entities.UI.Menu.SpecialOfferWindow.SpecialOfferRewardsDisplay", "Quarnis",
                     ASpecialOfferRewardsDisplay);

void SpecialOfferRewardsDisplay::SetRewardPack(const std::shared_ptr<ISpecialOfferRewardPack>& specialOffer) {
    if (engine::Transform* container = _itemSlotContainer.Get()) {
        // Runs from the last child to the first because detaching shrinks the list; counting
        // upwards would skip children. Detaching first takes the child out of the row before it is
        // destroyed.
        for (std::size_t i = container->ChildCount(); i-- > 0;) {
            engine::Transform* child = container->GetChild(i);
            child->SetParent(nullptr);
            engine::Object::Destroy(child->GetSceneObject());
        }
    }
    const std::shared_ptr<IRewardInstance> reward = specialOffer ? specialOffer->RewardInstance() : nullptr;
    const auto currencies = RewardUtils::ExtractRewardInstanceType<CurrencyIntRewardInstance>(reward, nullptr);
    const auto items = RewardUtils::FilteredExtractRewardInstanceType<ItemRewardInstance>(
        reward, nullptr, std::vector<std::type_index>{typeid(ChestRewardInstance)});
    const auto chests = RewardUtils::ExtractRewardInstanceType<ChestRewardInstance>(reward, nullptr);
    // Sets of addresses merge repeats: three items sharing one rarity definition make one group.
    // Items without a definition or rarity share the null entry, which also counts as a group.
    std::set<const ItemRarityDefinition*> rarities;
    if (items)
        for (const auto& item : *items) rarities.insert(item->Item() ? item->Item()->Rarity().get() : nullptr);
    std::set<const AChest*> chestKinds;
    if (chests)
        for (const auto& chest : *chests) chestKinds.insert(chest->ChestDefinition().get());
    // Two currencies, items of one rarity and two chests of one kind give 2 + 1 + 1 = 4, which is
    // tight at -22; three groups would still get the wide spacing of 0.
    _groupCount = static_cast<int>((currencies ? currencies->size() : 0) + rarities.size() + chestKinds.size());
    if (engine::HorizontalLayoutGroup* row = _itemLayoutGroup.Get())
        row->SetSpacing(_groupCount < TightFromGroups ? WideSpacing : TightSpacing);
}

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
