#pragma once
// The reward row of a special offer window: clears the row and spaces it by how many groups the pack
// gives (each currency, the items by rarity, the chests by chest); it creates no displays itself.

#include "meta/offers/ASpecialOfferRewardsDisplay.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <memory>

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

class SpecialOfferRewardsDisplay : public ASpecialOfferRewardsDisplay {
public:
    static constexpr float WideSpacing = 0.0f;
    static constexpr float TightSpacing = -22.0f;
    // From this many groups on the row is tight.
    static constexpr int TightFromGroups = 4;

    engine::Ref<engine::SceneObject> _lootDisplayTemplate;
    engine::Ref<engine::SceneObject> _specialOfferSeparator;
    engine::Ref<engine::Transform> _itemSlotContainer;
    engine::Ref<engine::HorizontalLayoutGroup> _itemLayoutGroup;

    void SetRewardPack(const std::shared_ptr<ISpecialOfferRewardPack>& specialOffer) override;
    // The groups of the last pack set.
    int GroupCount() const { return _groupCount; }

    template <class V>
    void Fields(V& v) {
        ASpecialOfferRewardsDisplay::Fields(v);
        v("_lootDisplayTemplate", _lootDisplayTemplate);
        v("_specialOfferSeparator", _specialOfferSeparator);
        v("_itemSlotContainer", _itemSlotContainer);
        v("_itemLayoutGroup", _itemLayoutGroup);
    }

private:
    int _groupCount = 0;
};

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
